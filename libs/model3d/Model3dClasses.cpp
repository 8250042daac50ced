// Which class answers for which node key of a 3D document. No command names these classes: this table is the only way
// to them, and is in force from the loading of the library to its unloading.

#include "libs/model/core/metaObjectInterfaceHlpC.h"
#include "libs/model3d/documents/m3dAsmC.h"
#include "libs/model3d/documents/m3dPartC.h"
#include "libs/model3d/features/Bodies.h"
#include "libs/model3d/features/Planes.h"
#include "libs/model3d/features/m3dFeatDrillingC.h"
#include "libs/model3d/features/m3dFeatSweepC.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"

#include <array>

namespace ovarin {
namespace {

// Each entry pairs a class with a base class through which its nodes are dispatched, so one class
// can stand here more than once: m3dPartC is listed under m3dDocumentC and again under
// m3dGeomOpBaseC, m3dPlaneC under m3dFeatGenC and m3dGeomOpBaseC. The entry under m3dGeomOpBaseC
// lets scale and transform, called on a plain handle of that class, reach the override for the
// node; without it they change nothing and answer false. m3dMembersC has no entry, as it declares
// no key and is a view of the assembly's node. The array type is deduced, so the entries must
// share one type.
std::array classes{
    // Documents
    registration<m3dDocumentC, m3dAsmC>(5),
    registration<m3dDocumentC, m3dPartC>(5),
    registration<m3dGeomOpBaseC, m3dAsmC>(5),
    registration<m3dGeomOpBaseC, m3dPartC>(5),
    registration<m3dGeomOpBaseC, m3dMemberC>(5),
    registration<m3dGeomOpBaseC, m3dMatesC>(5),
    registration<m3dGeomOpBaseC, m3dMateTransZC>(5),
    registration<m3dGeomOpBaseC, m3dConnectionsC>(4),
    registration<m3dGeomOpBaseC, m3dConnPointC>(4),
    registration<m3dGeomOpBaseC, m3dToolDocumentsC>(4),
    registration<m3dGeomOpBaseC, m3dToolDocumentC>(5),
    registration<m3dGeomOpBaseC, m3dBoundingBoxC>(4),

    // Features
    registration<m3dFeatGenC, m3dFeatBaseC>(6),
    registration<m3dFeatGenC, m3dFeatCutC>(6),
    registration<m3dFeatGenC, m3dFeatSweepC>(5),
    registration<m3dFeatGenC, m3dPlaneC>(5),
    registration<m3dFeatGenC, m3dFeatPatternC>(5),
    registration<m3dFeatGenC, m3dSketchC>(5),
    registration<m3dFeatGenC, m3dFeatDrillingC>(5),
    registration<m3dGeomOpBaseC, m3dPartItemsC>(6),
    registration<m3dGeomOpBaseC, m3dFeatBaseC>(6),
    registration<m3dGeomOpBaseC, m3dFeatCutC>(6),
    registration<m3dGeomOpBaseC, m3dFeatSweepC>(5),
    registration<m3dGeomOpBaseC, m3dPlaneC>(5),
    registration<m3dGeomOpBaseC, m3dFeatPatternC>(5),
    registration<m3dGeomOpBaseC, m3dFeatPatternSketchC>(5),
    registration<m3dGeomOpBaseC, m3dFeatPatternBaseFeatC>(4),
    registration<m3dGeomOpBaseC, m3dSketchC>(5),
    registration<m3dGeomOpBaseC, m3dFeatDrillingC>(5),

    // Sketches
    registration<m3dGeomOpBaseC, m3dSketchOnC>(4),
    registration<m3dGeomOpBaseC, m3dCosmeticDrawsC>(4),
    registration<m3dGeomOpBaseC, m3dCosSketchC>(5),
    registration<mBaseShape2dC, m3dCenterLineC>(5),

    // Annotations
    registration<m3dGeomOpBaseC, m3dAnnotationSetsC>(4),
    registration<m3dGeomOpBaseC, m3dAnnotationSetThreadC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationSetFaceC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationSetEdgeC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationSetPointC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationThreadC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationFaceC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationEdgeC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationPointC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationThreadSpecificationContainerC>(4),
    registration<m3dGeomOpBaseC, m3dAnnotationCylinderThreadSpecificationC>(5),
    registration<m3dGeomOpBaseC, m3dAnnotationConicThreadSpecificationC>(5),
};

} // namespace
} // namespace ovarin
