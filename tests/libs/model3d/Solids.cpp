/*
 * Turns short texts into 3D document trees, and trees back into texts that tests can compare.
 * Builders such as disc and extrusion only join strings. Nothing is parsed until the result
 * reaches parseSolid, which replaces the short frame forms at every depth, so builders can use
 * them freely in their defaults. On the way back, numbers go through roundOff before they are
 * printed, so that harmless floating-point noise does not fail a comparison.
 */
#include "tests/libs/model3d/Solids.h"

#include "libs/model/core/TreeWalk.h"

#include <sstream>

namespace ovarin::test {
namespace {

double roundOff(double value)
{
    constexpr double kSteps = 1e5;
    // For example, -0.000004 scales to -0.4 and rounds to -0, which would print unlike the 0 of an
    // expected text.
    return std::round(value * kSteps) / kSteps + 0.0; // the sum turns -0 into 0
}

// Changes the node in place. The kind is tested before the key is replaced, because afterwards
// nothing tells the two short forms apart. A FRAME's numbers fill rows of three, and the fourth
// column 0, 0, 0, 1 is put in here: the origin, n[9] to n[11], ends up as the start of the last
// row.
void spellOutFrame(const mObjMatrix4x4C& node)
{
    const std::vector<double> n = node.getValues();
    if (node.isKind(u"AT"))
        node.set(Matrix4x4::translation({n.at(0), n.at(1), n.at(2)}));
    else
        node.set({{n[0], n[1], n[2], 0, n[3], n[4], n[5], 0, n[6], n[7], n[8], 0, n[9], n[10], n.at(11), 1}});
    node.getHandle().setKey(mObjMatrix4x4C::classKey());
}

std::string nameField(const std::string& name)
{
    return "(NAME \"" + name + "\")";
}

} // namespace

metaTreePtrT parseSolid(const std::string& text)
{
    const metaTreePtrT root = parseTree(text);
    walkTree(root, TreeScope::nodeOnly, [](metaTreePtrT node) {
        if (node.isKind(u"AT") || node.isKind(u"FRAME"))
            spellOutFrame(mObjMatrix4x4C(node));
        return Walk::intoChildren;
    });
    // The returned tree still needs an owner; solid() becomes one by wrapping it with
    // Ownership::own.
    return root;
}

m3dPartC partWith(const std::string& items, const std::string& more)
{
    return solid<m3dPartC>("(PART (ITEMS " + items + ")" + more + ")");
}

std::string rounded(const metaObjectC& object)
{
    // The rounding overwrites numbers in the tree, so it works on a copy and the caller's object
    // keeps its full precision.
    const metaObjectC copy = copyOf(object);
    walkTree(copy.getHandle(), TreeScope::nodeOnly, [](metaTreePtrT node) {
        if (node.isNumber())
            node.setNumber(roundOff(node.getNumber()));
        return Walk::intoChildren;
    });
    return print(copy);
}

// The expected text takes the same way through parser, rounding and printer as the object. Its
// spacing and its spelling of numbers therefore do not matter, and it may use the short frame
// forms.
testing::AssertionResult reads(const metaObjectC& object, const std::string& text)
{
    const std::string actual = rounded(object);
    const std::string expected = rounded(solid(text));
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\n  actual: " << actual << "\nexpected: " << expected;
}

std::string namesIn(const metaObjectC& list)
{
    std::string names;
    for (const m3dFeatGenC& item : list.children<m3dFeatGenC>())
        names += (names.empty() ? "" : ",") + item.getName().toStdString();
    return names;
}

AxisTexts describe(const m3dFeatureAxisListT& axes)
{
    AxisTexts texts;
    for (const m3dFeatureAxisS& axis : axes) {
        std::ostringstream text;
        // The default of six digits would shorten 12345.67891 to 12345.7 and hide differences that
        // roundOff keeps. An axis from the origin to (0, 0, 5) with diameter 2 reads "(0 0 0) (0 0
        // 5) 2".
        text.precision(10);
        for (const vectorC3d p : {axis.start, axis.end})
            text << '(' << roundOff(p.x) << ' ' << roundOff(p.y) << ' ' << roundOff(p.z) << ") ";
        text << roundOff(axis.diameter);
        texts.push_back(text.str());
    }
    return texts;
}

m3dFeatureAxisListT allAxesOf(const m3dDocumentC& document)
{
    m3dFeatureAxisListT axes;
    // With the identity as the outer transformation, the axes come out in the document's own
    // coordinates.
    document.getFeatureAxes(Matrix4x4::identity(), axes, AxisFilter::all);
    return axes;
}

std::string disc(const std::string& name, const std::string& more)
{
    return "(SKETCH " + nameField(name) + "(LOOP (CIRCLE (POINT 2 0) (RAD 1)))" + more + ")";
}

std::string extrusion(const std::string& name, const std::string& sketch, const std::string& param,
                      const std::string& more)
{
    return "(BASE " + nameField(name) + "(TYP (EXTRUDE)) (USED \"" + sketch + "\") (PARAM " + param + ")" + more + ")";
}

std::string drilling(const std::string& name)
{
    // The start point (2, 0, 0) is the centre of the circle that disc draws, so the drilling and
    // its history agree. The cut finds its sketch by the name "S"; rename both together.
    return "(DRILLING " + nameField(name) + "(STARTPOINT 2 0 0) (DIRECTION 0 0 1) (ORIENTATION 1 0 0) (HISTORY " +
           disc("S") + R"((CUT (NAME "C") (TYP (EXTRUDE)) (USED "S") (PARAM 5 0 0)))))";
}

std::string pattern(const std::string& name, const std::string& base, const std::string& points,
                    const std::string& more)
{
    return "(FEATPATTERN " + nameField(name) + "(FPBASEFEAT " + nameField(base) + "(POINT3D 2 0 0))" +
           "(FPSKETCH (AT 0 0 0) (FPSKETCHPOINTS " + points + ")" + more + "))";
}

std::string excluding(const std::string& names)
{
    return "(PARTLOD (PARTLODENTS (PARTLODENT (PARTLODEXCFEATLST " + names + "))))";
}

std::string excludedBy(const m3dPartC& part)
{
    std::string names;
    // Reads the first entry alone, which is enough for a part made with excluding, as that writes
    // a single one.
    for (const mzComStringC& name : part.getDetailLevel().getEntries().getAt(0).getExcludedFeatures().getAll())
        names += (names.empty() ? "" : ",") + name.toStdString();
    return names;
}

} // namespace ovarin::test
