#pragma once

#include <array>

namespace ovarin::standin::cad {

using Vector = std::array<double, 3>;

/// `base` plus `factor` times `step`.
Vector along(const Vector& base, const Vector& step, double factor = 1.0);

/// Where the coordinates of a block lie in those around it.
struct Placement {
    Vector origin{0, 0, 0};
    std::array<Vector, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    /// Scales about `basePoint`, turns about the z axis, and takes `basePoint` to `point`.
    static Placement of(const Vector& basePoint, const Vector& point, const Vector& scale, double rotation);

    Vector turn(const Vector& direction) const;
    Vector place(const Vector& point) const { return along(origin, turn(point)); }
    Placement place(const Placement& inner) const;
};

/// A growing box along the world's axes.
class Extents {
public:
    void add(const Vector& point);
    /// The curve `centre` + `first` cos t + `second` sin t, for t rising from `start` to `end` within one turn.
    void addArc(const Vector& centre, const Vector& first, const Vector& second, double start, double end);

    bool isEmpty() const { return empty_; }
    const Vector& lowest() const { return lowest_; }
    const Vector& highest() const { return highest_; }

private:
    bool empty_ = true;
    Vector lowest_{};
    Vector highest_{};
};

} // namespace ovarin::standin::cad
