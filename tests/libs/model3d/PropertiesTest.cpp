// What must hold for any document, tried on parts and assemblies that are drawn by lot.

#include "tests/libs/model3d/Solids.h"

#include <algorithm>
#include <random>

namespace ovarin {
namespace {

using namespace test;

class Properties : public testing::TestWithParam<unsigned> {
protected:
    /// A multiple of 1/4 in [-10, 10]. The standard distributions differ from one library to the next.
    double number() { return static_cast<double>(random_() % 81) / 4.0 - 10.0; }
    double positive() { return std::abs(number()) + 0.5; }
    bool chance() { return random_() % 2 == 0; }

    Matrix4x4 rigidMotion()
    {
        const Matrix4x4 turn = rotationMatrixAboutAxis({number(), number(), positive()}, 17.0 * number());
        return turn * Matrix4x4::translation({number(), number(), number()});
    }

    std::string numbers(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += " " + std::to_string(number());
        return text;
    }

    std::string point() { return "(POINT" + numbers(2) + ")"; }

    std::string frame()
    {
        const auto matrix = metaObjectC::create<mObjMatrix4x4C>();
        matrix.set(rigidMotion());
        return print(matrix);
    }

    std::string sketch(const std::string& name)
    {
        return "(SKETCH (NAME \"" + name + "\")" + frame() + "(SKETCHON (FACE (POINT3D" + numbers(3) + ") (VEC3D" +
               numbers(3) + "))) (LOOP (CIRCLE " + point() + "(RAD " + std::to_string(positive()) + "))))";
    }

    std::string patternOf(const std::string& base)
    {
        return "(FEATPATTERN (NAME \"Of" + base + "\") (FPBASEFEAT (NAME \"" + base + "\") (POINT3D" + numbers(3) +
               "))" + "(FPSKETCH " + frame() + "(FPSKETCHPOINTS " + point() + point() + ")" +
               (chance() ? "(FPSKETCHROTCP" + numbers(2) + ")" : "") + "))";
    }

    std::string part()
    {
        const auto extent = [&] { return std::to_string(positive()) + (chance() ? " 0 1" : " 1 0"); };
        std::string items = sketch("S") + sketch("T") + extrusion("A", "S", extent()) +
                            extrusion("B", chance() ? "S" : "T", extent()) + patternOf("A");
        items += R"((DRILLING (NAME "D") (DIRECTION 0 0 1) (DEPTH 4) (HISTORY )" + sketch("DS") +
                 extrusion("DB", "DS") + "))" + patternOf("D");
        if (chance())
            items += R"((SWEEP (NAME "W") (SWEEPSKLIST "S" "T" "S")))" + patternOf("W");
        return "(PART (ITEMS " + items + ") (CONNECT (CONNPOINT " + frame() + ")) (BBOX3D (POINTS3D (POINT3D" +
               numbers(3) + "))))";
    }

    std::string document(int levels)
    {
        if (levels == 0 || chance())
            return part();
        return "(ASSEMBLY (MEMBER " + frame() + document(levels - 1) + ") (MEMBER " + frame() + part() + "))";
    }

    /// With the fields that a first scale or transform would add.
    m3dDocumentC anyDocument()
    {
        auto result = solid<m3dDocumentC>(document(2));
        result.scale(2.0);
        result.transform(kMirror);
        result.transform(kMirror);
        return result;
    }

private:
    std::mt19937 random_{GetParam()};
};

/// Measuring an angle by its cosine costs half the digits.
constexpr double kTolerance = 1e-4;

/// Whether two trees differ in nothing but the last digits of their numbers.
bool nearlyEqual(metaTreePtrT a, metaTreePtrT b)
{
    for (; a && b; a = a.nextSibling(), b = b.nextSibling()) {
        if (a.getKey() != b.getKey() || a.getString() != b.getString() ||
            !(std::abs(a.getNumber() - b.getNumber()) < kTolerance) || !nearlyEqual(a.firstChild(), b.firstChild()))
            return false;
    }
    return !a && !b;
}

/// In any order.
testing::AssertionResult sameAxes(const m3dFeatureAxisListT& actual, const m3dFeatureAxisListT& expected)
{
    const auto same = [](const m3dFeatureAxisS& a, const m3dFeatureAxisS& b) {
        return length(a.start - b.start) + length(a.end - b.end) + std::abs(a.diameter - b.diameter) < kTolerance;
    };
    if (!expected.empty() && std::is_permutation(actual.begin(), actual.end(), expected.begin(), expected.end(), same))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(describe(actual)) << " instead of "
                                       << testing::PrintToString(describe(expected));
}

TEST_P(Properties, TheInverseRestoresTheDocument)
{
    const m3dDocumentC original = anyDocument();
    const m3dDocumentC changed = copyOf(original);

    const double factor = positive() + 1.0;
    changed.scale(factor);
    EXPECT_FALSE(nearlyEqual(changed.getHandle(), original.getHandle()));
    changed.scale(1.0 / factor);
    EXPECT_TRUE(nearlyEqual(changed.getHandle(), original.getHandle()));

    for (const Matrix4x4& motion : {rigidMotion(), kMirror * rigidMotion()}) {
        changed.transform(motion);
        EXPECT_FALSE(nearlyEqual(changed.getHandle(), original.getHandle()));
        changed.transform(invertRigidMatrix(motion));
        EXPECT_TRUE(nearlyEqual(changed.getHandle(), original.getHandle()));
    }
}

TEST_P(Properties, AxesFollowTheDocument)
{
    const m3dDocumentC document = anyDocument();
    m3dFeatureAxisListT expected = allAxesOf(document);

    for (const Matrix4x4& motion : {rigidMotion(), kMirror * rigidMotion()}) {
        document.transform(motion);
        for (m3dFeatureAxisS& axis : expected)
            transformAxisPoints(axis, motion);
        EXPECT_TRUE(sameAxes(allAxesOf(document), expected));
    }

    document.setUnitBase(4.0, Embedded::include);
    for (m3dFeatureAxisS& axis : expected)
        axis = {.start = axis.start / 4.0, .end = axis.end / 4.0, .diameter = axis.diameter / 4.0};
    EXPECT_TRUE(sameAxes(allAxesOf(document), expected));
}

TEST_P(Properties, ARewriteKeepsTheAxesAndChangesNothingTheSecondTime)
{
    const std::int64_t nodes = liveTreeNodes();
    {
        const m3dDocumentC document = anyDocument();
        const m3dFeatureAxisListT axes = allAxesOf(document);
        std::array rewrites{&m3dDocumentC::expandPatterns, &m3dDocumentC::normalizeBodyFeatures,
                            &m3dDocumentC::normalizeSweeps};
        std::rotate(rewrites.begin(), rewrites.begin() + GetParam() % rewrites.size(), rewrites.end());

        for (const auto rewrite : rewrites) {
            (document.*rewrite)(Embedded::include);
            const std::string once = print(document);
            (document.*rewrite)(Embedded::include);
            EXPECT_EQ(print(document), once);
            EXPECT_TRUE(sameAxes(allAxesOf(document), axes));
        }
        EXPECT_EQ(print(document).find("FEATPATTERN"), std::string::npos);
    }
    EXPECT_EQ(liveTreeNodes(), nodes);
}

INSTANTIATE_TEST_SUITE_P(Seed, Properties, testing::Range(0U, 6U));

} // namespace
} // namespace ovarin
