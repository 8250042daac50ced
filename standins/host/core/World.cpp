/*
 * Creates and finds the objects of a host, and keeps the World alive while any of them is held
 * outside. An object's identifier is its position in a deque plus a fixed start, so finding one is
 * plain arithmetic, and objects can be freed from the newest end alone. Calls of objectTaken and
 * objectLetGo must pair up, since their count decides when the World lets go of itself.
 */
#include "standins/host/core/World.h"

#include "libs/platform/Guard.h"

#include <limits>

namespace ovarin::standin::cad {
namespace {

/// High enough to catch a caller that keeps only 32 bits of a 64-bit identifier.
constexpr std::intptr_t kFirstId = std::numeric_limits<std::intptr_t>::max() / 2;
constexpr std::int32_t kFirstShortId = std::numeric_limits<std::int32_t>::max() / 2;

} // namespace

Object& World::create(const ObjectClass& type, Object* owner, const Json& values)
{
    Object& object = objects_.emplace_back(*this, type, owner, kFirstId + static_cast<std::intptr_t>(objects_.size()));
    // A refusal below throws, and this takes the half-made object out again.
    ScopeExit undo([&] { objects_.pop_back(); });
    std::size_t used = 0;
    for (const Member& member : type.members) {
        if (!member.check) {
            continue;
        }
        if (const auto given = values.find(member.name); given != values.end()) {
            object.properties[member.name] = member.check(object, *given);
            ++used;
        } else if (!member.initial) {
            refuse(type.name + " needs " + member.name);
        } else if (!member.initial->is_null()) {
            object.properties[member.name] = *member.initial;
        }
    }
    // Each key that matched a member was counted, so a difference means a key that the type does
    // not know.
    if (used != values.size()) {
        refuse(type.name + " has not all of these properties: " + values.dump());
    }
    undo.dismiss();
    return object;
}

Object* World::find(std::int64_t id)
{
    const bool known = id >= kFirstId && std::cmp_less(id - kFirstId, objects_.size());
    return known ? &objects_[static_cast<std::size_t>(id - kFirstId)] : nullptr;
}

Object* World::findByShortId(std::int64_t shortId)
{
    // The range is checked first, as the subtraction could overflow for a number far outside 32
    // bits.
    return std::in_range<std::int32_t>(shortId) ? find(kFirstId + (shortId - kFirstShortId)) : nullptr;
}

std::int32_t World::shortIdOf(const Object& object)
{
    return kFirstShortId + static_cast<std::int32_t>(object.id - kFirstId);
}

void World::freeGoneObjects()
{
    while (objects_.back().isGone() && !objects_.back().isHeld()) {
        objects_.pop_back();
    }
}

void World::objectTaken()
{
    if (liveObjects_++ == 0) {
        self_ = shared_from_this();
    }
}

void World::objectLetGo()
{
    if (--liveObjects_ == 0) {
        // The World may end together with this local pointer, after the last use of its members.
        const std::shared_ptr<World> perhapsTheLast = std::move(self_);
    }
}

} // namespace ovarin::standin::cad
