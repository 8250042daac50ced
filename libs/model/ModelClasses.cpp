// Which class answers for which node key. The table is in force from the loading of the library to its unloading.

#include "libs/model/core/metaObjectInterfaceHlpC.h"
#include "libs/model/options/ExtendedAttributes.h"
#include "libs/model/storage/metaObjectCRCC.h"

#include <array>

namespace ovarin {
namespace {

std::array classes{
    registration<mExtAttrBaseC, mExtAttrVarC>(3),
    registration<mExtAttrBaseC, mExtAttrStrC>(3),
    registration<mExtAttrBaseC, mExtAttrValC>(3),
    registration<metaObjectCustomStorageC, metaObjectRefC>(3),
    registration<metaObjectCustomStorageC, metaObjectCRCC>(3),
};

} // namespace
} // namespace ovarin
