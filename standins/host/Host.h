#pragma once

#include "libs/platform/ComPtr.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ovarin::standin {

namespace cad {
class World;
}

/// A CAD host that keeps its drawings in memory. README.md beside this file describes the JSON that it
/// takes and gives. A set-up that it cannot accept raises a `std::exception` that says why.
class Host {
public:
    /// A plain host with one empty metric drawing.
    Host();
    explicit Host(const nlohmann::json& setUp);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    /// Disconnects the sinks. Objects that are still referenced stay usable.
    ~Host();

    // Objects, handed out without a host call.

    ComPtr<IDispatch> application() const;
    /// The active document; empty when there is none.
    ComPtr<IDispatch> document() const;
    /// An entity of the active document's model space; -1 is the last.
    ComPtr<IDispatch> entity(int index) const;

    // What there is to see.

    /// The active document as `SaveAs` would write it; null when there is none.
    nlohmann::json drawing() const;
    /// Everything but the drawings' contents: "Documents", "Menus", "Toolbars", "Commands", "Messages" and so on.
    nlohmann::json state() const;
    /// The texts given to `SendCommand`, one for each call.
    const std::vector<std::string>& commands() const;
    /// The texts given to `Prompt`, one for each call.
    const std::vector<std::string>& messages() const;
    /// The objects to which somebody outside the host holds a reference.
    std::size_t liveObjects() const;

    // What the user does.

    /// Queues the answer to a pick: {"point": [x, y, z]}, {"angle": radians}, {"entity": index},
    /// {"selection": [index, ...]} or "cancel". Indexes are those of `entity`. A pick without an answer is cancelled.
    /// `whileOpen` runs inside the pick, before it is answered; an escape sent meanwhile cancels it.
    void pick(const nlohmann::json& answer, std::function<void()> whileOpen = {});
    /// Drops the answers that no pick has taken.
    void clearPicks();
    /// Changes a system variable of the active document, such as "WSCURRENT", and tells the sinks.
    void setVariable(const std::string& name, const nlohmann::json& value);
    /// Tells the sinks that a command has ended.
    void endCommand(const std::string& name);
    /// Releases the sinks that are still connected, as must happen before their library is unloaded.
    void disconnectSinks();
    /// Closes the active drawing unsaved and gives back its memory, with that of all that was typed, shown and asked.
    void discardDrawing();

    // Calls: every `Invoke`, `Advise` and `Unadvise`. Looking a name up is no call.

    std::size_t callCount() const;
    std::size_t nameLookups() const;
    /// Starts the log anew. Until then nothing is logged.
    void startLog();
    /// The logged calls as {"Call": "Block.AddLine", "Arguments": [...]}. A property that is written is "Line.Layer=".
    nlohmann::json log() const;
    /// The "Call" texts of the log alone.
    std::vector<std::string> loggedCalls() const;

    // Faults. A call that is made to fail has no effect.

    /// Makes the call with this number fail; the next call is number 1.
    void failCall(std::size_t number, HRESULT code = E_FAIL);
    /// Makes that call and all later ones fail.
    void failCallsFrom(std::size_t number, HRESULT code = E_FAIL);
    /// Makes a member fail: "Layer" on every class, "Line.Layer" on one, "Layer=" only when it is written.
    /// Only its use with the number `occurrence` fails, counted from 1 and from now; with 0, every use.
    void failMember(const std::string& name, std::size_t occurrence = 0, HRESULT code = E_FAIL);
    void stopFailing();
    /// How many calls have been made to fail.
    std::size_t faultsFired() const;

    /// The insides, for an edition that adds to this host.
    cad::World& world() const;

private:
    std::shared_ptr<cad::World> world_;
};

} // namespace ovarin::standin
