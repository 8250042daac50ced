#pragma once

#include "libs/model/drawing/FigureItems.h"

namespace ovarin {

/// A boundary of a hatch. It refers to items of the figure; nothing here reads it.
class m2dHatchLoopC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"M2DHATCHLOOP"; }
};

class m2dHatchLoopsC : public m2dBaseObjC, public metaObjKeyContainerTemplateC<m2dHatchLoopC> {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"M2DHATCHLOOPS"; }
};

class m2dHatchLinesC : public m2dBaseObjC, public metaObjKeyContainerTemplateC<m2dLineC> {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"M2DHATCHLINES"; }
};

/// A hatched area, which comes with its lines ready to draw.
class m2dHatchC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"M2DHATCH"; }

    m2dHatchLinesC getHatchLines() const { return child<m2dHatchLinesC>(); }
    m2dHatchLoopsC getHatchLoops() const { return child<m2dHatchLoopsC>(); }

    /// From one line to the next.
    double getDistance(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"DISTANCE").get(ok); }
    void setDistance(double distance) const { child<metaObjDoubleC>(u"DISTANCE").set(distance); }

    /// Scales the lines and their distance.
    void scale(double factor) const;
};

class m2dHatchesC : public m2dBaseObjC, public metaObjKeyContainerTemplateC<m2dHatchC> {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"M2DHATCHES"; }

    void scaleAll(double factor) const;
};

} // namespace ovarin
