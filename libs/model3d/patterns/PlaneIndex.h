#pragma once

#include "libs/model3d/features/FeatureIndex.h"
#include "libs/model3d/features/Planes.h"

#include <array>
#include <map>
#include <unordered_map>

namespace ovarin {

/// Finds the first plane that a frame lies in, among many, without comparing the frame with each of them.
///
/// A plane holds the frame when the frame's origin lies within 1e-8 of it and the normals agree within 1e-8 in each
/// component: the same direction, not merely parallel. Planes are grouped by their normals, and within a group sorted
/// by their distance from the world's origin, so that a search looks only at the planes near the frame.
class PlaneIndex {
public:
    /// The planes are told apart by `place`; the first plane is the one of the lowest place.
    void add(const m3dPlaneC& plane, FeaturePlace place);

    /// The plane of the lowest place below `limit` that holds the frame, or no node.
    m3dPlaneC findFirst(const Matrix4x4& frame, FeaturePlace limit = kNoLimit) const;

    static constexpr FeaturePlace kNoLimit{INT64_MAX, INT64_MAX};

private:
    struct Entry {
        FeaturePlace place;
        metaTreePtrT node;
        vectorC3d origin;
        vectorC3d normal;
    };
    struct Group {
        std::multimap<double, Entry> byOffset;
        /// The largest |origin| times |normal| in the group, which bounds the rounding of its offsets.
        double largest = 0.0;
    };
    using Cell = std::array<double, 3>;
    struct CellHash {
        std::size_t operator()(const Cell& cell) const;
    };

    static bool holds(const Entry& plane, vectorC3d origin, vectorC3d normal);
    static void keepFirst(const Entry& entry, vectorC3d origin, vectorC3d normal, FeaturePlace limit,
                          const Entry*& first);

    std::unordered_map<Cell, Group, CellHash> groups_;
    /// Planes whose offset cannot be computed; they are compared one by one.
    std::vector<Entry> strays_;
};

} // namespace ovarin
