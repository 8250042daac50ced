#pragma once

#include "libs/model/drawing/m2dBaseObjC.h"
#include "libs/model/shapes/mBaseShape2dC.h"

namespace ovarin {

/// A text at the anchor `getPoint`. It has no angle, and no points: it adds nothing to a bounding box.
class m2dTextC : public m2dShapeBaseC, public mBaseShape2dC {
public:
    using m2dShapeBaseC::m2dShapeBaseC;
    static constexpr NodeKey classKey() { return u"TEXT"; }

    /// It may hold line feeds.
    mzComStringC getText(bool* ok = nullptr) const { return child<metaObjStrC>(u"TEXT").get(ok); }

    double getHeight(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"HEIGHT").get(ok); }
    void setHeight(double height) const { child<metaObjDoubleC>(u"HEIGHT").set(height); }

    /// The height and the width of a character.
    double getTextBH(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"TEXTBH").get(ok); }
    void setTextBH(double height) const { child<metaObjDoubleC>(u"TEXTBH").set(height); }
    double getTextBW(bool* ok = nullptr) const { return child<metaObjDoubleC>(kTextBW).get(ok); }

    /// Codes, counted from 1, for where the anchor lies on the text.
    std::int32_t getTextRelPos(bool* ok = nullptr) const { return child<metaObjIntC>(u"TEXTRELPOS").get(ok); }
    std::int32_t getTextAlign(bool* ok = nullptr) const { return child<metaObjIntC>(u"TEXTALIGN").get(ok); }

    bool transform(const Matrix3x3& matrix) const override;
    bool scale(double factor) const override;

private:
    static constexpr NodeKey kTextBW = u"TEXTBW";
};

} // namespace ovarin
