#include "plugin/import/NativeDrawing.h"

#include "plugin/import/Placement.h"
#include "plugin/import/PoolCopy.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/PluginConfiguration.h"

namespace ovarin {

HRESULT insertNativeDrawing(const IAcadDocumentPtr& document, const pShellDocCheckoutC& checkout,
                            const vectorC3d& position, IAcadBlockReferencePtr& result)
{
    const mzComStringC blockName = AutoCadUtilities::GetUniqueBlockName(
        document.GetBlocks(), PluginConfiguration::GetFileName(checkout.getCreationOptions()));

    // The host names the block after the file, so it is given a copy with the name that the block is to have.
    PoolCopy copy(PluginConfiguration::GetNativeCheckoutPool());
    if (!copy.make(checkout.getWantFiles().getAt(0), blockName + ".dwg"))
        return E_FAIL;
    return FAILED(insertBlock(document.GetModelSpace(), copy.file(), {position}, result)) ? E_FAIL : S_OK;
}

} // namespace ovarin
