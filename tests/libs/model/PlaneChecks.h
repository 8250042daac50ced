// Comparisons of points and trees that allow for rounding, and the transformations that the 2D tests share.
#pragma once

#include "libs/model/math/Matrix3x3.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

namespace ovarin::test {

constexpr Matrix3x3 kQuarterTurn{{0, 1, 0, -1, 0, 0, 0, 0, 1}};
constexpr Matrix3x3 kMirrorY{{1, 0, 0, 0, -1, 0, 0, 0, 1}};

constexpr Matrix3x3 translation(double x, double y)
{
    return {{1, 0, 0, 0, 1, 0, x, y, 1}};
}

inline testing::AssertionResult isAt(vectorC2d actual, vectorC2d expected, double tolerance = 1e-9)
{
    if (length(actual - expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at (" << actual.x << ", " << actual.y << ")";
}

template <class Bounded>
testing::AssertionResult hasBox(const Bounded& object, vectorC2d expectedMin, vectorC2d expectedMax)
{
    vectorC2d min;
    vectorC2d max;
    if (!object.getBoundingBox(min, max))
        return testing::AssertionFailure() << "it has no box";
    if (auto result = isAt(min, expectedMin); !result)
        return result << ", the lower corner";
    return isAt(max, expectedMax) << ", the upper corner";
}

inline void roundNumbers(const metaObjectC& object)
{
    const metaTreePtrT node = object.getHandle();
    if (node.isNumber())
        node.setNumber(std::round(node.getNumber() * 1e4) / 1e4 + 0.0); // the sum turns -0 into 0
    for (const metaObjectC& child : object.children<metaObjectC>())
        roundNumbers(child);
}

/// The tree's text with its numbers rounded to four decimals.
inline std::string printRounded(const metaObjectC& object)
{
    const metaObjectC copy(object.clone(), Ownership::own);
    roundNumbers(copy);
    return print(copy);
}

} // namespace ovarin::test
