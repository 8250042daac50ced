/*
 * Takes snapshots of what the host holds and sorts the differences between them into losses and
 * intended changes. The comparison walks the snapshot from before the command, so new things are
 * noticed only inside items that should have stayed the same. Objects are compared member by
 * member, and lists by pairing off items wherever they stand.
 */
#include "tests/robustness/Belongings.h"

#include "standins/host/Host.h"
#include "standins/scenario/Expectation.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ovarin::test {
namespace {

using nlohmann::json;

/// Equal but for rounding: a part that was moved and moved back is where it was.
bool isSame(const json& a, const json& b)
{
    // Asked both ways round, so that neither side may hold something that the other lacks.
    return a == b || (standin::differences(a, b).empty() && standin::differences(b, a).empty());
}

/// Removes the first match, so that of two equal parts each needs its own. Returns whether there was one.
bool take(json& list, const json& item, bool (*matches)(const json&, const json&))
{
    // An exact match goes first, so that a merely similar item is not used up while another may
    // need it.
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        found = std::find_if(list.begin(), list.end(), [&](const json& each) { return matches(each, item); });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

// Takes `intended` and `now` by value, because matched items are removed from them. With before
// [P, Q], intended [P, R] and now [Q, R], P is lost as "/0" and Q is still there. With now [P], Q
// is given up as "/1".
void compareLists(const std::string& path, const json& before, json intended, json now, Changes& changes)
{
    for (std::size_t i = 0; i < before.size(); ++i) {
        const json& item = before[i];
        const bool leftAlone = take(intended, item, isSame);
        const bool kept = leftAlone || take(intended, item, extends);
        // An item that should stay the same may not even grow; for others, additions are allowed.
        if (!take(now, item, leftAlone ? isSame : extends))
            (kept ? changes.lost : changes.givenUp).push_back(path + "/" + std::to_string(i));
    }
}

const json& memberOf(const json& object, const std::string& key)
{
    // Static, because a reference to it is returned. A missing member thus compares as null.
    static const json absent;
    return object.contains(key) ? object.at(key) : absent;
}

void compare(const std::string& path, const json& before, const json& intended, const json& now, Changes& changes)
{
    if (before.is_object()) {
        for (const auto& member : before.items()) {
            const std::string& key = member.key();
            compare(path + ("/" + key), member.value(), memberOf(intended, key), memberOf(now, key), changes);
        }
    } else if (before.is_array()) {
        compareLists(path, before, intended, now, changes);
    } else if (!isSame(before, now)) {
        (isSame(before, intended) ? changes.lost : changes.givenUp).push_back(path);
    }
}

} // namespace

json belongingsIn(const standin::Host& host)
{
    json belongings = host.drawing();
    const json state = host.state();
    for (const char* key : {"Documents", "Menus", "Toolbars", "BackgroundColor", "Zooms", "OpenPrompt"})
        belongings[key] = state.at(key);
    return belongings;
}

bool extends(const json& grown, const json& original)
{
    if (!original.is_structured() || original.type() != grown.type())
        return isSame(grown, original);
    if (original.is_object()) {
        const auto members = original.items();
        return std::all_of(members.begin(), members.end(), [&](const auto& member) {
            return grown.contains(member.key()) && extends(grown.at(member.key()), member.value());
        });
    }
    // The original items must appear in their order, with others in between: [1, 3] is found in
    // [1, 2, 3], but [3, 1] is not, as nothing follows the 3. An empty original always fits.
    auto wanted = original.begin();
    for (const json& item : grown) {
        if (wanted != original.end() && extends(item, *wanted))
            ++wanted;
    }
    return wanted == original.end();
}

Changes changesOf(const json& before, const json& intended, const json& now)
{
    Changes changes;
    compare("", before, intended, now, changes);
    return changes;
}

} // namespace ovarin::test
