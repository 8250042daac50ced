// Which class answers for which node key. The table is in force from the loading of the library to its unloading.

#include "libs/model/core/metaObjectInterfaceHlpC.h"
#include "libs/model/drawing/m2dDrawingC.h"
#include "libs/model/drawing/m2dTextC.h"
#include "libs/model/options/ExtendedAttributes.h"
#include "libs/model/shapes/mBasePoint2dC.h"
#include "libs/model/storage/metaObjectCRCC.h"

#include <array>

namespace ovarin {
namespace {

std::array classes{
    registration<m2dDocumentC, m2dDrawingC>(4),
    registration<m2dDocumentC, m2dFigureC>(4),
    registration<mBaseShape2dC, m2dTextC>(3),
    registration<mExtAttrBaseC, mExtAttrVarC>(3),
    registration<mExtAttrBaseC, mExtAttrStrC>(3),
    registration<mExtAttrBaseC, mExtAttrValC>(3),
    registration<metaObjectCustomStorageC, metaObjectRefC>(3),
    registration<metaObjectCustomStorageC, metaObjectCRCC>(3),
    registration<mBaseShape2dC, mBaseCircle2dC>(3),
    registration<mBaseShape2dC, mBaseLine2dC>(3),
    registration<mBaseShape2dC, mBaseArc2dC>(3),
    registration<mBaseShape2dC, mBaseIntCrv2dC>(3),
    registration<mBaseShape2dC, mBaseEllipse2dC>(4),
    registration<mBaseShape2dC, mBaseEllipseArc2dC>(4),
    registration<mBaseShape2dC, mBasePoint2dC>(3),
};

} // namespace
} // namespace ovarin
