#pragma once

#include "libs/model3d/annotations/Annotations.h"
#include "libs/model3d/core/GeometryLists.h"

namespace ovarin {

/// A set of any kind. No set checks that its annotations are of its own kind.
class m3dAnnotationSetC : public metaObjListObjectCommonBaseTemplateC<m3dAnnotationC>, public virtual m3dGeomOpBaseC {
public:
    using metaObjListObjectCommonBaseTemplateC::metaObjListObjectCommonBaseTemplateC;
};

class m3dAnnotationSetThreadC : public GeometryList<m3dAnnotationC, m3dAnnotationSetC> {
public:
    using GeometryList::GeometryList;
    static constexpr NodeKey classKey() { return u"ANNOTATIONSETTHREAD"; }
};

class m3dAnnotationSetFaceC : public GeometryList<m3dAnnotationC, m3dAnnotationSetC> {
public:
    using GeometryList::GeometryList;
    static constexpr NodeKey classKey() { return u"ANNOTATIONSETFACE"; }
};

class m3dAnnotationSetEdgeC : public GeometryList<m3dAnnotationC, m3dAnnotationSetC> {
public:
    using GeometryList::GeometryList;
    static constexpr NodeKey classKey() { return u"ANNOTATIONSETEDGE"; }
};

class m3dAnnotationSetPointC : public GeometryList<m3dAnnotationC, m3dAnnotationSetC> {
public:
    using GeometryList::GeometryList;
    static constexpr NodeKey classKey() { return u"ANNOTATIONSETPOINT"; }
};

/// All annotations of a part or of a feature.
class m3dAnnotationSetsC : public GeometryList<m3dAnnotationSetC> {
public:
    using GeometryList::GeometryList;
    static constexpr NodeKey classKey() { return u"ANNOTATIONSETS"; }
};

} // namespace ovarin
