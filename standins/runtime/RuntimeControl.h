#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace ovarin::standin {

/// One line that a module has handed to the log service.
struct LogLine {
    std::string channel;
    std::uint32_t level = 0;
    std::string file;
    std::string signature;
    std::uint32_t line = 0;
    std::u16string text;
};

/// What is alive inside the runtime, for all modules together.
struct LiveCounts {
    std::size_t strings = 0;
    std::size_t variants = 0;
    std::size_t arrays = 0;
    std::size_t paths = 0;
    /// References to the engine, and living marshallers and forwarders.
    std::size_t objects = 0;
    /// Modules, connections, class factories and resource bundles that have not been withdrawn.
    std::size_t registrations = 0;

    std::size_t total() const { return strings + variants + arrays + paths + objects + registrations; }

    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

/// The ways in which the runtime can be told to misbehave.
enum class Fault {
    EngineExport,    ///< mzComGetEngineRemote fails
    EngineInterface, ///< the engine does not answer "mzIComEngine"
    Connect,         ///< `connect` fails
    Registries,      ///< the engine answers neither the resource nor the translation registry
    Marshaller,      ///< no system marshaller can be created
    Forwarder,       ///< the marshaller gives no forwarding object
    PathService2,    ///< the path service does not answer "mzIPathService2"
    VariantService,  ///< the export gives nothing; felt only by a module that has not fetched the service yet
    ArrayService,    ///< likewise
};

/// The engine notes the calls it receives ("registerModule", "connect 1", "setMode 1", ...) on this channel, at level
/// 0.
inline constexpr const char* kEngineChannel = "standin.engine";

/// The back door of the stand-in TRovCore, for test programs and the stand-in catalogue. Get it from
/// RuntimeAccess.h. Every operation may be called from any thread; no callback may throw.
///
/// The runtime is strict: a stale or foreign handle ends the process with a message.
class RuntimeControl {
public:
    static constexpr const char* kExportName = "getStandinControl";
    /// The level of a channel that was given none: above every line.
    static constexpr std::int32_t kSilent = 100000;

    /// What the running-object table gives for `name`. Null withdraws it.
    virtual void setRunningObject(const char* name, mzIUnknown* object) = 0;
    /// How the engine creates the class `name`. An empty function withdraws it; an empty result is a failure.
    virtual void setClass(const char* name, std::function<mzComPtrC()> create) = 0;
    /// The engine's framework object: it answers "mzIComFramework" and the message interfaces it has. Null for none.
    virtual void setFramework(mzIUnknown* framework) = 0;
    /// A variable that the resolver knows as $NAME, before it asks the process environment.
    virtual void setVariable(std::u16string_view name, std::u16string_view value) = 0;
    /// The code of the language to translate into; "de" at first.
    virtual void setLanguage(std::string_view code) = 0;
    virtual void setFault(Fault fault, bool active) = 0;

    /// For every module's channel of that name, registered now or later.
    virtual void setChannelLevel(const char* channel, std::int32_t level) = 0;
    /// Receives every line, on the thread that writes it, one at a time. An empty function discards them.
    virtual void setLogSink(std::function<void(const LogLine&)> sink) = 0;

    /// Runs the marshalled calls that wait for the calling thread, after waiting up to `patience` for the first.
    /// Returns how many ran. A call that nobody pumps within 30 seconds fails.
    virtual std::size_t pumpCalls(std::chrono::milliseconds patience) = 0;

    virtual bool isEngineRunning() = 0;
    virtual LiveCounts liveCounts() = 0;

    /// Takes back everything that was set here.
    virtual void reset() = 0;

protected:
    ~RuntimeControl() = default;
};

} // namespace ovarin::standin
