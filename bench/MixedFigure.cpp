/*
 * Describes each kind of entity once, in the table kinds(), as document text and as the late-bound
 * host call that draws the same thing. mixedFigureText and drawMixedFigure both read that table
 * and both repeat each kind perGroup times per group of twenty, so the two figures match in number
 * and shape. Their order differs: the text is gathered by list, the drawing goes kind by kind. A
 * change to an entity's text needs the same change in its call.
 */
#include "bench/MixedFigure.h"

#include "libs/host/LateBinding.h"
#include "libs/platform/ComError.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <vector>

namespace ovarin::bench {
namespace {

// The perGroup counts in kinds() add up to this: 8 + 3 + 2 + 1 + 1 + 1 + 2 + 1 + 1 = 20. Whole
// groups only are made, so 59 entities would give 40.
constexpr std::int64_t kEntitiesPerGroup = 20;

/// A bare `Invoke`, for objects of one class.
class Call {
public:
    template <class... Arguments>
    Call(WORD access, const char16_t* member, Arguments... arguments)
        : access_(access), member_(member), arguments_{Variant(arguments)...}
    {}

    // The first object supplies the member's identifier, which is then used for each later object
    // without another lookup.
    Variant on(IDispatch& object)
    {
        if (id_ == DISPID_UNKNOWN)
            prepare(object);
        // COM wants the new value of a property passed as an argument named DISPID_PROPERTYPUT. A
        // put yields no value, so no place for a result is given.
        const bool isPut = access_ == DISPATCH_PROPERTYPUT;
        DISPID newValue = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{lastFirst_.data(), isPut ? &newValue : nullptr, static_cast<UINT>(lastFirst_.size()),
                              isPut ? 1U : 0U};
        Variant result;
        throwIfFailed(object.Invoke(id_, IID_NULL, LOCALE_USER_DEFAULT, access_, &parameters,
                                    isPut ? nullptr : result.put(), nullptr, nullptr));
        return result;
    }

private:
    // IDispatch takes arguments in reverse, so each goes in at the front: a, b, c is stored as c,
    // b, a. The VARIANTs are shallow copies that rely on arguments_ staying alive, so a Call is
    // copied only before its first use.
    void prepare(IDispatch& object)
    {
        throwIfFailed(detail::lookUp(object, member_, id_));
        for (const Variant& argument : arguments_)
            lastFirst_.insert(lastFirst_.begin(), argument.get());
    }

    WORD access_;
    const char16_t* member_;
    std::vector<Variant> arguments_;
    DISPID id_ = DISPID_UNKNOWN;
    std::vector<VARIANT> lastFirst_;
};

template <class... Arguments>
Call method(const char16_t* member, Arguments... arguments)
{
    return {DISPATCH_METHOD, member, arguments...};
}

template <class Value>
Call put(const char16_t* member, Value value)
{
    return {DISPATCH_PROPERTYPUT, member, value};
}

Variant numbers(std::initializer_list<double> values)
{
    return Variant::arrayOf(std::span<const double>(values));
}

Variant point(double x, double y)
{
    return numbers({x, y, 0.0});
}

enum class List { items, hatchLines, connectionPoints, dimensions };

struct Kind {
    int perGroup;
    List list;
    std::string text;
    Call add;
    const char16_t* layer = u"ZRK_SOLID";
    // Set on every new entity after it is added; drawMixedFigure appends the layer to them.
    std::vector<Call> properties = {};
};

// Text and call must describe one shape. The arc through (5,0), (0,5) and (-5,0) is the half
// circle of radius 5 about the origin, from 0 to pi. The ellipse with radii 4 and 2 becomes the
// axis (4,0) and the ratio 0.5. The dimension's text point at 5 lies 2 beyond the radius 3, hence
// the leader length 2.
std::vector<Kind> kinds()
{
    const std::string line = "(LINE (POINT 0 0) (POINT 10 5))";
    const Call addLine = method(u"AddLine", point(0, 0), point(10, 5));
    const std::int32_t byLayer = acad::acByLayer;
    const std::int32_t weightByLayer = acad::acLnWtByLayer;
    return {
        {8, List::items, line, addLine},
        {3, List::items, "(ARC (POINT 5 0) (POINT 0 5) (POINT -5 0))",
         method(u"AddArc", point(0, 0), 5.0, 0.0, std::numbers::pi)},
        {2, List::items, "(CIRCLE (POINT 1 2) (RAD 3))", method(u"AddCircle", point(1, 2), 3.0)},
        {1, List::items, "(ELLIPSE (POINT 1 2) (RAD1 4) (RAD2 2) (ANGLE 0))",
         method(u"AddEllipse", point(1, 2), point(4, 0), 0.5)},
        {1, List::items, "(ICRV2D (POINT 0 0) (POINT 1 1) (POINT 2 0))",
         method(u"AddLightWeightPolyline", numbers({0, 0, 1, 1, 2, 0}))},
        {1, List::items, "(TEXT (TEXT \"M8\") (POINT 1 2) (TEXTBH 2))", method(u"AddText", u"M8", point(1, 2), 2.0)},
        {2, List::hatchLines, line, addLine, u"ZRK_HATCH"},
        {1, List::connectionPoints, "(CONNPOINT2D (POINT3D 1 2 0))", method(u"AddPoint", point(1, 2)),
         u"ZRK_CONNECTION_POINTS"},
        {1,
         List::dimensions,
         "(DIMR (POINT 5 0) (DIMREFS (DIMREF (POINT 0 0) (DIMRAD 3))))",
         method(u"AddDimRadial", point(0, 0), point(3, 0), 2.0),
         u"ZRK_DIMENSIONS",
         {put(u"DimensionLinetype", u"BYLAYER"), put(u"DimensionLineColor", byLayer),
          put(u"DimensionLineWeight", weightByLayer), put(u"TextColor", byLayer)}},
    };
}

} // namespace

std::string mixedFigureText(std::int64_t entities)
{
    const std::vector<Kind> all = kinds();
    std::map<List, std::string> lists;
    for (std::int64_t group = 0; group < entities / kEntitiesPerGroup; ++group) {
        // Comes before the items of each group and is not counted as an entity, as it has no host
        // call of its own.
        lists[List::items] += "(SHAPEATTR (SHAPETYP 0) (SHAPEWIDTH 1) (COSMETIC 0))";
        for (const Kind& kind : all) {
            for (int i = 0; i < kind.perGroup; ++i)
                lists[kind.list] += kind.text;
        }
    }
    const auto node = [](const std::string& key, const std::string& content) { return "(" + key + content + ")"; };
    const std::string hatches = node("M2DHATCHES", node("M2DHATCH", node("M2DHATCHLINES", lists[List::hatchLines])));
    return node("FIGURE", node("FIGURITEMS", lists[List::items]) + hatches +
                              node("CONNPOINTS2D", lists[List::connectionPoints]) +
                              node("DIMS", lists[List::dimensions]));
}

void drawMixedFigure(const IAcadDocumentPtr& document, std::int64_t entities)
{
    IAcadBlockPtr block;
    throwIfFailed(document.GetBlocks().Add({}, "Figure", block));

    for (Kind& kind : kinds()) {
        IAcadLayerPtr layer;
        throwIfFailed(document.GetLayers().Add(kind.layer, layer));
        kind.properties.push_back(put(u"Layer", kind.layer));

        // Evaluated from the left: 1,000 entities are 50 groups, which makes 400 lines.
        for (std::int64_t i = 0; i < entities / kEntitiesPerGroup * kind.perGroup; ++i) {
            // The Variant lives for one pass of the loop, so no entity is held once its properties
            // are set.
            const Variant entity = kind.add.on(*block.dispatch());
            for (Call& property : kind.properties)
                property.on(*entity.get().pdispVal);
        }
    }

    IAcadBlockReferencePtr reference;
    throwIfFailed(document.GetModelSpace().InsertBlock({}, "Figure", 1.0, 1.0, 1.0, 0.0, "", reference));
}

} // namespace ovarin::bench
