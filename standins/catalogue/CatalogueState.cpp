/*
 * Keeps the data that the catalogue's objects share: settings, the report's lists and the set of
 * living objects. The constructor loads the default settings and creates the empty lists through
 * `clearNotes`. One mutex guards both the lists and the set, and `notes` hands out a copy.
 */
#include "standins/catalogue/CatalogueState.h"

#include "standins/catalogue/CatalogueObject.h"

#include <algorithm>

namespace ovarin::standin {

using nlohmann::json;

CatalogueState::CatalogueState()
    : settings(defaultCatalogueSettings()),
      applicationInfo({{"name", ""}, {"version", ""}, {"started", false}, {"dialogParent", 0}})
{
    clearNotes();
}

bool CatalogueState::isMissing(const std::string& name) const
{
    const json& missing = setting("missing");
    return std::find(missing.begin(), missing.end(), name) != missing.end();
}

void CatalogueState::note(const std::string& list, json entry)
{
    const std::scoped_lock lock(mutex_);
    // `at` throws for a list that `clearNotes` has not created, so a new kind of note must be
    // added there first.
    notes_.at(list).push_back(std::move(entry));
}

json CatalogueState::notes() const
{
    const std::scoped_lock lock(mutex_);
    return notes_;
}

void CatalogueState::clearNotes()
{
    const std::scoped_lock lock(mutex_);
    for (const char* list : {"messages", "errors", "requests", "exports", "checkins"})
        notes_[list] = json::array();
}

void CatalogueState::addObject(const CatalogueObject* object)
{
    const std::scoped_lock lock(mutex_);
    objects_.insert(object);
}

void CatalogueState::removeObject(const CatalogueObject* object)
{
    const std::scoped_lock lock(mutex_);
    objects_.erase(object);
}

std::vector<std::string> CatalogueState::classesInUse() const
{
    // Objects leave the set under this same lock, so none can vanish while it is being read.
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> classes;
    for (const CatalogueObject* object : objects_) {
        if (object->isInUse())
            classes.push_back(object->className());
    }
    // The set is ordered by address, so sorting by name makes the result repeatable.
    std::sort(classes.begin(), classes.end());
    return classes;
}

} // namespace ovarin::standin
