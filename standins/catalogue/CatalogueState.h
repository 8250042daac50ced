#pragma once

#include "standins/catalogue/CallGate.h"
#include "standins/catalogue/Delivery.h"
#include "standins/catalogue/Values.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace ovarin::standin {

class CatalogueObject;

/// A slot of the plug-in that is connected to one of the framework's signals.
struct Slot {
    std::string signal;
    Dispatch receiver;
    std::string method;
};

/// What the catalogue's objects share. Each of them keeps it alive, so they may outlive the `Catalogue`.
///
/// The operations are safe on any thread. The public data is changed only on the host's.
class CatalogueState : public std::enable_shared_from_this<CatalogueState> {
public:
    CatalogueState();

    /// Throws when there is no such setting.
    const nlohmann::json& setting(const std::string& name) const { return settings.at(name); }
    bool isMissing(const std::string& name) const;

    /// Appends to one of the report's lists.
    void note(const std::string& list, nlohmann::json entry);
    nlohmann::json notes() const;
    void clearNotes();

    void addObject(const CatalogueObject* object);
    void removeObject(const CatalogueObject* object);
    std::vector<std::string> classesInUse() const;

    const std::thread::id hostThread = std::this_thread::get_id();
    CallGate calls;
    nlohmann::json settings;

    nlohmann::json applicationInfo;
    Dispatch application;
    std::vector<Slot> slots;
    /// Those that are registered, oldest first.
    std::vector<Dispatch> connections;
    std::optional<Delivery> lastCheckin;

private:
    mutable std::mutex mutex_;
    nlohmann::json notes_;
    std::set<const CatalogueObject*> objects_;
};

/// Every setting, with its default.
nlohmann::json defaultCatalogueSettings();

} // namespace ovarin::standin
