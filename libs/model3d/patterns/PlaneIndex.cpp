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

/// Mixes the hashes of a cell's three components; a prime, so that cells that differ in one component seldom collide.
constexpr std::size_t kHashMultiplier = 1000003;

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

/// The groups of normals whose components lie within the tolerance of a component: one, or two near a border.
struct Nearby {
    std::array<double, 2> cells;
    std::size_t count;
};

Nearby nearbyCells(double component)
{
    const double low = cellOf(component - 2 * kSamePlaneTolerance);
    const double high = cellOf(component + 2 * kSamePlaneTolerance);
    return {{low, high}, low == high ? 1U : 2U};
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
        hash = hash * kHashMultiplier ^ std::hash<double>()(component);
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
    const Nearby xs = nearbyCells(normal.x);
    const Nearby ys = nearbyCells(normal.y);
    const Nearby zs = nearbyCells(normal.z);
    for (std::size_t i = 0; i < xs.count; ++i) {
        for (std::size_t j = 0; j < ys.count; ++j) {
            for (std::size_t k = 0; k < zs.count; ++k) {
                const auto found = groups_.find({xs.cells[i], ys.cells[j], zs.cells[k]});
                if (found == groups_.end())
                    continue;
                const Group& group = found->second;
                const double width = reach + kRounding * group.largest;
                const bool bounded = std::isfinite(offset) && std::isfinite(width);
                const auto begin = bounded ? group.byOffset.lower_bound(offset - width) : group.byOffset.begin();
                const auto end = bounded ? group.byOffset.upper_bound(offset + width) : group.byOffset.end();
                for (auto entry = begin; entry != end; ++entry)
                    keepFirst(entry->second, origin, normal, limit, first);
            }
        }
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
