#include "libs/model3d/patterns/PlaneIndex.h"

#include <cmath>
#include <functional>

namespace ovarin {
namespace {

constexpr double kSamePlaneTolerance = 1e-8;

/// The width of a group of normals in each component. Any width above the tolerance lets a search look at the
/// neighbouring group only near a border.
constexpr double kCellWidth = 1e-6;

/// Far more than the rounding of a few products and sums of doubles, relative to their size.
constexpr double kRounding = 1e-12;

bool isNegligible(double difference)
{
    return std::abs(difference) < kSamePlaneTolerance;
}

bool isFinite(vectorC3d v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

double cellOf(double component)
{
    // Adding 0 turns -0 into 0, which the key must not tell apart.
    return std::floor(component / kCellWidth) + 0.0;
}

double sumOfMagnitudes(vectorC3d v)
{
    return std::abs(v.x) + std::abs(v.y) + std::abs(v.z);
}

double largestMagnitude(vectorC3d v)
{
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace

std::size_t PlaneIndex::CellHash::operator()(const Cell& cell) const
{
    std::size_t hash = 0;
    for (const double component : cell)
        hash = hash * 1000003 ^ std::hash<double>()(component);
    return hash;
}

void PlaneIndex::add(const m3dPlaneC& plane, FeaturePlace place)
{
    const Matrix4x4 frame = plane.getMatrix();
    const Entry entry{place, plane.getHandle(), frame.origin(), frame.normal()};
    // Such a plane holds no frame: some difference or product with it is not a number or infinite.
    if (!isFinite(entry.origin) || !isFinite(entry.normal))
        return;

    const double offset = dot(entry.origin, entry.normal);
    const double size = sumOfMagnitudes(entry.origin) * largestMagnitude(entry.normal);
    if (!std::isfinite(offset) || !std::isfinite(size)) {
        strays_.push_back(entry);
        return;
    }
    Group& group = groups_[{cellOf(entry.normal.x), cellOf(entry.normal.y), cellOf(entry.normal.z)}];
    group.byOffset.emplace(offset, entry);
    group.largest = std::max(group.largest, size);
}

m3dPlaneC PlaneIndex::findFirst(const Matrix4x4& frame, FeaturePlace limit) const
{
    const vectorC3d origin = frame.origin();
    const vectorC3d normal = frame.normal();
    if (!isFinite(origin) || !isFinite(normal))
        return {};

    const Entry* first = nullptr;
    for (const Entry& stray : strays_)
        keepFirst(stray, origin, normal, limit, first);

    // A plane that holds the frame has a normal within the tolerance, so it lies in one of these groups, and an offset
    // within the tolerance, widened by how far the origin turns with the normal, and by rounding.
    const double offset = dot(origin, normal);
    const double reach = kSamePlaneTolerance * (1.0 + sumOfMagnitudes(origin)) +
                         kRounding * sumOfMagnitudes(origin) * (largestMagnitude(normal) + kSamePlaneTolerance);
    const auto cells = [&](double component) {
        return std::array{cellOf(component - 2 * kSamePlaneTolerance), cellOf(component + 2 * kSamePlaneTolerance)};
    };
    const auto xs = cells(normal.x);
    const auto ys = cells(normal.y);
    const auto zs = cells(normal.z);
    for (double x = xs[0]; x <= xs[1]; ++x) {
        for (double y = ys[0]; y <= ys[1]; ++y) {
            for (double z = zs[0]; z <= zs[1]; ++z) {
                const auto found = groups_.find({x, y, z});
                if (found == groups_.end())
                    continue;
                const Group& group = found->second;
                const double width = reach + kRounding * group.largest;
                const bool bounded = std::isfinite(offset) && std::isfinite(width);
                const auto begin = bounded ? group.byOffset.lower_bound(offset - width) : group.byOffset.begin();
                const auto end = bounded ? group.byOffset.upper_bound(offset + width) : group.byOffset.end();
                for (auto entry = begin; entry != end; ++entry)
                    keepFirst(entry->second, origin, normal, limit, first);
                // A cell beyond the range of doubles has no neighbour, and the loop would not end.
                if (z + 1 == z)
                    break;
            }
            if (y + 1 == y)
                break;
        }
        if (x + 1 == x)
            break;
    }
    return m3dPlaneC(first ? first->node : metaTreePtrT());
}

bool PlaneIndex::holds(const Entry& plane, vectorC3d origin, vectorC3d normal)
{
    const vectorC3d tilt = plane.normal - normal;
    return isNegligible(tilt.x) && isNegligible(tilt.y) && isNegligible(tilt.z) &&
           isNegligible(dot(plane.origin - origin, plane.normal));
}

void PlaneIndex::keepFirst(const Entry& entry, vectorC3d origin, vectorC3d normal, FeaturePlace limit,
                           const Entry*& first)
{
    if (entry.place < limit && (!first || entry.place < first->place) && holds(entry, origin, normal))
        first = &entry;
}

} // namespace ovarin
