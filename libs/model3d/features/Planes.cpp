/*
 * Reads and writes the parameters by which one plane derives from another, and keeps them up as
 * planes are scaled, moved or renamed. The type decides how the parameter list is read: as an
 * offset, as a rotation, or not at all for an absolute plane. A change reads the list into a
 * struct, alters a field and hands the whole to `setOffset` or `setRotation`, which set the type
 * before they write the list.
 */
#include "libs/model3d/features/Planes.h"

#include "libs/model/core/NodeChain.h"

#include <algorithm>

namespace ovarin {
namespace {

constexpr std::int32_t kOffsetItems = 3;

/// In the order of `PlaneAxis`.
constexpr std::array<NodeKey, 3> kAxisKeys{u"PA_X", u"PA_Y", u"PA_Z"};

} // namespace

bool m3dOffsetPlaneParamC::read(PlaneOffset& offset) const
{
    if (count() != kOffsetItems)
        return false;
    offset = {itemAt(0).getNumber() != 0.0, itemAt(1).getNumber(), itemAt(2).getString()};
    return true;
}

void m3dOffsetPlaneParamC::write(const PlaneOffset& offset) const
{
    const std::int32_t flag = offset.flag ? 1 : 0;
    // A list of three items is overwritten in place; any other count is cleared and built anew, so
    // that `read` finds the three it asks for.
    if (count() == kOffsetItems) {
        metaObjIntNodeC(itemAt(0)).set(flag);
        metaObjDoubleNodeC(itemAt(1)).set(offset.distance);
        metaObjStrNodeC(itemAt(2)).set(offset.reference);
        return;
    }

    NodeChain items;
    items.add(metaTreeApi::createIntegerNode(flag));
    items.add(metaTreeApi::createNumberNode(offset.distance));
    items.add(metaTreeApi::createTextNode(offset.reference));
    clear();
    items.appendTo(getHandle());
}

bool m3dRotPlaneParamC::read(PlaneRotation& rotation) const
{
    if (!itemAt(0).isNumber())
        return false;
    // Fields are filled as the checks pass, so an unknown axis key still leaves the angle and the
    // reference set.
    rotation.angle = itemAt(0).getNumber();

    if (!itemAt(1).isText())
        return false;
    rotation.reference = itemAt(1).getString();

    const auto key = std::find_if(kAxisKeys.begin(), kAxisKeys.end(), [&](NodeKey k) { return itemAt(2).isKind(k); });
    if (key == kAxisKeys.end())
        return false;
    // The position of the key is the enum value: PA_Y at index 1 gives `PlaneAxis::y`.
    rotation.axis = static_cast<PlaneAxis>(key - kAxisKeys.begin());
    return true;
}

void m3dRotPlaneParamC::write(const PlaneRotation& rotation) const
{
    const auto axis = static_cast<std::size_t>(rotation.axis);
    NodeChain items;
    items.add(metaTreeApi::createNumberNode(rotation.angle));
    items.add(metaTreeApi::createTextNode(rotation.reference));
    items.add(metaTreeApi::createKeyValueNode(axis < kAxisKeys.size() ? kAxisKeys[axis] : u""));
    clear();
    items.appendTo(getHandle());
}

bool m3dPlaneC::scale(double factor) const
{
    m3dFeatGenC::scale(factor);
    // The frame's origin and the offset distance must grow by the same factor to agree: with
    // factor 2, a distance of 12.5 becomes 25. An angle does not depend on scale, so a rotated
    // plane needs only its frame changed.
    scaleMatrixTranslation(getMatrixObj(), factor);

    const auto plane = as<m3dOffsetPlaneC>();
    if (PlaneOffset offset; isOffsetPlane() && plane.getParam().read(offset)) {
        offset.distance *= factor;
        plane.setOffset(offset);
    }
    return true;
}

bool m3dPlaneC::transform(const Matrix4x4& matrix) const
{
    m3dFeatGenC::transform(matrix);
    // The plane referred to is not moved along, so the stored offset or turn need no longer hold;
    // as an absolute plane, this one rests on its frame alone.
    setType(kAbsolute);
    setMatrix(rightHanded(getMatrix() * matrix));
    return isValid();
}

bool m3dPlaneC::getReferencedFeatures(FeatureNames& names) const
{
    if (isOffsetPlane()) {
        PlaneOffset offset;
        as<m3dOffsetPlaneC>().getParam().read(offset);
        names.append(offset.reference);
    } else if (isRotPlane()) {
        PlaneRotation rotation;
        as<m3dRotPlaneC>().getParam().read(rotation);
        names.append(rotation.reference);
    }
    return true;
}

std::int32_t m3dPlaneC::renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const
{
    std::int32_t renamed = 0;
    if (isOffsetPlane()) {
        const auto plane = as<m3dOffsetPlaneC>();
        if (PlaneOffset offset; plane.getParam().read(offset) && offset.reference == oldName) {
            plane.setOffset({offset.flag, offset.distance, newName});
            renamed = 1;
        }
    } else if (isRotPlane()) {
        const auto plane = as<m3dRotPlaneC>();
        if (PlaneRotation rotation; plane.getParam().read(rotation) && rotation.reference == oldName) {
            plane.setRotation({rotation.angle, newName, rotation.axis});
            renamed = 1;
        }
    }
    return renamed + renameInHistory(oldName, newName);
}

m3dAbsPlaneC::m3dAbsPlaneC(const mzComStringC& name, const Matrix4x4& frame, Ownership ownership)
    : metaObjectC(metaTreeApi::createKeyedNode(classKey()), ownership)
{
    setName(name);
    setMatrix(frame);
    setType(kAbsolute);
}

void m3dOffsetPlaneC::setOffset(const PlaneOffset& offset) const
{
    setType(kOffset);
    getParam().write(offset);
}

void m3dRotPlaneC::setRotation(const PlaneRotation& rotation) const
{
    setType(kRotated);
    getParam().write(rotation);
}

} // namespace ovarin
