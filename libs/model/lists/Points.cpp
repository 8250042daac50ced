/*
 * Converts between lists of numbers and points or matrices, and applies scalings and
 * transformations to whole lists of points. Reading goes through `readExactly` and writing through
 * `setValues`, so a point that already has the right count of numbers keeps its nodes.
 */
#include "libs/model/lists/Points.h"

namespace ovarin {

vectorC2d metaObjPoint2dC::get(bool* ok) const
{
    std::array<double, 2> values{};
    readExactly(values, ok);
    return {values[0], values[1]};
}

void metaObjPoint2dC::set(vectorC2d point) const
{
    setValues(std::array{point.x, point.y});
}

vectorC3d metaObjPoint3dC::get(bool* ok) const
{
    std::array<double, 3> values{};
    readExactly(values, ok);
    return {values[0], values[1], values[2]};
}

void metaObjPoint3dC::set(vectorC3d point) const
{
    setValues(std::array{point.x, point.y, point.z});
}

Matrix4x4 metaObjMatrix4x4C::get(bool* ok) const
{
    // `readExactly` leaves its target alone when the length is wrong, so the initial value is the
    // fallback.
    Matrix4x4 matrix = Matrix4x4::identity();
    readExactly(matrix, ok);
    return matrix;
}

mObjPoint2dC metaObjListPoint2dContainerC::getPointAt(std::int32_t index) const
{
    return mObjPoint2dC(itemByKeyAtCreate(mObjPoint2dC::classKey(), index));
}

mObjPoint2dC metaObjListPoint2dContainerC::appendPoint(vectorC2d point) const
{
    // The new item is still empty, so `set` creates its number nodes.
    mObjPoint2dC item = appendPoint();
    item.set(point);
    return item;
}

void metaObjListPoint2dContainerC::scaleAll(double factor) const
{
    for (const mObjPoint2dC& point : children<mObjPoint2dC>())
        point.scale(factor);
}

void metaObjListPoint2dContainerC::transformAll(const Matrix3x3& matrix) const
{
    // Each point is read, transformed and written back. A child of the wrong length reads as the
    // origin, so the image of the origin is what gets written.
    for (const mObjPoint2dC& point : children<mObjPoint2dC>())
        point.transform(matrix);
}

void metaObjListPoint3dContainerC::scaleAll(double factor) const
{
    for (const mObjPoint3dC& point : children<mObjPoint3dC>())
        point.scale(factor);
}

void metaObjListPoint3dContainerC::transformAll(const Matrix4x4& matrix) const
{
    for (const mObjPoint3dC& point : children<mObjPoint3dC>())
        point.transform(matrix);
}

} // namespace ovarin
