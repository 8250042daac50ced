/*
 * Reads where a block reference stands and inserts references, both to finished blocks and to
 * blocks still being filled. NewBlock::begin inserts the empty block at once, which gives its
 * caller a reference to measure by; reinsertBlock exchanges that reference when the block has its
 * contents.
 */
#include "plugin/import/Placement.h"

#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/PluginConfiguration.h"

namespace ovarin {

Placement placementOf(const IAcadBlockReferencePtr& reference)
{
    return {reference.GetInsertionPoint().to<vectorC3d>(), reference.GetRotation()};
}

HRESULT insertBlock(const IAcadBlockPtr& parent, const mzComStringC& name, const Placement& placement,
                    IAcadBlockReferencePtr& result)
{
    const vectorC3d& scale = placement.scale;
    return parent.InsertBlock(placement.position, name, scale.x, scale.y, scale.z, placement.rotation,
                              PluginConfiguration::GetBlockPassword(), result);
}

HRESULT reinsertBlock(const IAcadBlockPtr& parent, const mzComStringC& name, const Placement& placement,
                      IAcadBlockReferencePtr& reference)
{
    // The old reference goes first, and a refused deletion ends it there, so that the parent does
    // not end up with two. When the insertion fails, the old one is already gone.
    return FAILED(reference.Delete()) || FAILED(insertBlock(parent, name, placement, reference)) ? E_FAIL : S_OK;
}

HRESULT NewBlock::begin(const IAcadDocumentPtr& document, const mzComStringC& wishedName, const IAcadBlockPtr& parent,
                        const Placement& placement)
{
    const IAcadBlocksPtr blocks = document.GetBlocks();
    name = AutoCadUtilities::GetUniqueBlockName(blocks, wishedName);
    return FAILED(blocks.Add({}, name, definition)) ? E_FAIL : insertBlock(parent, name, placement, reference);
}

bool isNothingOrBlockReference(const IDispatchPtr& target)
{
    IAcadBlockReferencePtr reference;
    return !target || SUCCEEDED(target.query(reference));
}

} // namespace ovarin
