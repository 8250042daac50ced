/*
 * Gathers a part's attributes from the creation options and writes them into a block as one
 * column. The lists share a running y, so each starts where the previous one stopped, with the
 * display attribute first.
 */
#include "plugin/conversion/AttributeSet.h"

#include "plugin/conversion/LayerManager.h"
#include "plugin/support/PluginConfiguration.h"
#include "plugin/support/TRovUtilities.h"

namespace ovarin {

AttributeSet AttributeSet::of(const mDocumentCreationOptionsC& options, KeyValueList identifier)
{
    AttributeSet set;
    if (PluginConfiguration::DoAttributeDisplay(options)) {
        set.display = KeyValuePairS{PluginConfiguration::GetAttributeTag(options),
                                    PluginConfiguration::GetAttributeDisplay(options)};
    }
    set.identifier = std::move(identifier);
    TRovUtilities::ReadAttributes(options, "DEFAULTATTR", set.defaults);
    set.height = PluginConfiguration::GetAttributeHeight(options);
    return set;
}

HRESULT AttributeSet::writeTo(const IAcadBlockPtr& block, vectorC2d start, EntityList& outResults) const
{
    const mzComStringC displayLayer = ensureLayer(FixedLayer::attribute);
    const mzComStringC definitionLayer = ensureLayer(FixedLayer::attributeDefinition);

    double y = start.y;
    const auto write = [&](const KeyValueList& list, const mzComStringC& layer, bool visible) {
        return SUCCEEDED(Converter::ConvertAttributes(list, block, start.x, y, height, layer, visible, outResults));
    };
    // Short-circuiting skips the remaining lists after a failure, while entities already made stay
    // in the block. A missing display attribute counts as written. Identifier and defaults are
    // always passed as invisible, so `displayVisible` affects the display attribute only.
    const bool written = (!display || write({*display}, displayLayer, displayVisible)) &&
                         write(identifier, definitionLayer, false) && write(defaults, definitionLayer, false);
    return written ? S_OK : E_FAIL;
}

} // namespace ovarin
