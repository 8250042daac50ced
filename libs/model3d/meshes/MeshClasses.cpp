// Which class answers for which node key of a mesh document.

#include "libs/model/core/metaObjectInterfaceHlpC.h"
#include "libs/model3d/meshes/mMeshAsmC.h"
#include "libs/model3d/meshes/mMeshPartC.h"

#include <array>

namespace ovarin {
namespace {

std::array classes{
    registration<mMeshDocC, mMeshPartC>(4),
    registration<mMeshDocC, mMeshAsmC>(4),
};

} // namespace
} // namespace ovarin
