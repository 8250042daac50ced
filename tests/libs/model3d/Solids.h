// 3D documents as text. Two short forms stand for a "MAT" node: (AT x y z) is an unturned frame with that origin, and
// (FRAME x-axis y-axis normal origin) gives all twelve numbers.
#pragma once

#include "libs/model3d/documents/m3dPartC.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

namespace ovarin::test {

/// Takes (x, y, z) to (10 - y, 20 + x, 30 + z).
inline constexpr Matrix4x4 kTurn{{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1}};

/// Takes (x, y, z) to (-x, y, z).
inline constexpr Matrix4x4 kMirror{{-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

metaTreePtrT parseSolid(const std::string& text);

template <class T = m3dGeomOpBaseC>
T solid(const std::string& text)
{
    return T(parseSolid(text), Ownership::own);
}

/// A part with these features, followed by whatever else it is to hold.
m3dPartC partWith(const std::string& items, const std::string& more = "");

/// The tree on one line, with its numbers rounded to five places.
std::string rounded(const metaObjectC& object);

/// Whether the tree reads like the text, once both are rounded.
testing::AssertionResult reads(const metaObjectC& object, const std::string& text);

/// The names of the children, separated by commas.
std::string namesIn(const metaObjectC& list);

/// One entry "(x y z) (x y z) diameter" for each axis, rounded.
using AxisTexts = std::vector<std::string>;
AxisTexts describe(const m3dFeatureAxisListT& axes);
m3dFeatureAxisListT allAxesOf(const m3dDocumentC& document);

// The texts of common features. `more` is appended to the children.

/// A sketch with one circle of radius 1 about (2, 0).
std::string disc(const std::string& name, const std::string& more = "(AT 0 0 0)");

std::string extrusion(const std::string& name, const std::string& sketch, const std::string& param = "5 0 0",
                      const std::string& more = "");

/// A drilling whose history is a disc "S" and a cut "C" of depth 5.
std::string drilling(const std::string& name);

/// A pattern in the XY plane whose base point is (2, 0, 0); `more` goes into its sketch.
std::string pattern(const std::string& name, const std::string& base, const std::string& points,
                    const std::string& more = "");

/// One level of detail that leaves out these quoted names.
std::string excluding(const std::string& names);
std::string excludedBy(const m3dPartC& part);

} // namespace ovarin::test
