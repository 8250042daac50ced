#include "libs/model/storage/metaObjectRefC.h"

#include "libs/model/core/NodeSearch.h"
#include "libs/model/core/TreeWalk.h"

#include <array>
#include <bit>

namespace ovarin {
namespace {

static_assert(std::endian::native == std::endian::little, "A reference stores its lowest byte first");

template <class Number>
using BytesOf = std::array<std::uint8_t, sizeof(Number)>;

/// 0 when the bytes cannot be read.
template <class Number>
Number read(const metaObjectRefC& reference)
{
    BytesOf<Number> bytes{};
    reference.getRefTargetPtr().getBytes(bytes);
    return std::bit_cast<Number>(bytes);
}

template <class Number>
void write(const metaObjectRefC& reference, Number number)
{
    reference.getRefTargetPtr().setBytes(std::bit_cast<BytesOf<Number>>(number));
}

/// The nodes below a "REFTRGPTR" are counted but cannot be targets: writing that reference releases them.
void withdrawReferenceBytes(metaNodeIndexC& positions, const StorageWalk& walk)
{
    const auto withdraw = [&](metaTreePtrT node) {
        positions.withdraw(node);
        return Walk::intoChildren;
    };
    walkTree(walk.root, walk.scope, [&](metaTreePtrT node) {
        if (!node.isKind(mRefTargetPtrC::classKey()))
            return Walk::intoChildren;
        walkTree(node.firstChild(), TreeScope::withSiblings, withdraw);
        return Walk::pastChildren;
    });
}

metaNodeIndexC& positionsIn(StorageWalk& walk)
{
    if (!walk.positions) {
        metaNodeIndexC& positions = walk.positions.emplace();
        positions.setRoot(walk.root, walk.scope);
        positions.rebuild();
        withdrawReferenceBytes(positions, walk);
    }
    return *walk.positions;
}

} // namespace

void metaObjectRefC::setTarget(metaTreePtrT target) const
{
    write<std::uintptr_t>(*this, target.id());
}

metaTreePtrT metaObjectRefC::getTarget() const
{
    return metaNodeFindById(getHandle(), read<std::uintptr_t>(*this));
}

std::uint32_t metaObjectRefC::getStoredNumber() const
{
    return read<std::uint32_t>(*this);
}

bool metaObjectRefC::prepareSave(StorageWalk& walk) const
{
    // Written anew, even an unset reference has as many nodes as it will have in the file, so the positions agree.
    write(*this, read<std::uintptr_t>(*this));
    walk.positions.reset();
    return true;
}

metaTreePtrT metaObjectRefC::copyForSave(StorageWalk& walk) const
{
    metaNodeIndexC& positions = positionsIn(walk);
    metaObjectC copy(clone(), Ownership::own);

    // The copy is not walked again, and further references may stand in it.
    walkTree(copy.getHandle(), TreeScope::nodeOnly, [&](metaTreePtrT node) {
        if (node.isKind(classKey())) {
            const metaObjectRefC reference(node);
            write<std::uint32_t>(reference, positions.numberOfId(read<std::uintptr_t>(reference)));
        }
        return Walk::intoChildren;
    });
    return copy.disown();
}

bool metaObjectRefC::prepareLoad(StorageWalk& walk) const
{
    walk.positions.reset();
    return true;
}

bool metaObjectRefC::resolveLoad(StorageWalk& walk) const
{
    // The nodes are counted before the number is read, since reading creates what a reference lacks.
    metaNodeIndexC& positions = positionsIn(walk);
    setTarget(positions.byNumber(getStoredNumber()));
    return true;
}

} // namespace ovarin
