/*
 * Has the creation options of a loaded tree set up, and throws the user's text when there is no
 * node or the setup fails.
 */
#include "plugin/import/Delivery.h"

#include "libs/TRovCadXchg/CreationOptions.h"

namespace ovarin {

void requireCreationOptions(const metaObjectC& document)
{
    const metaTreePtrT node = document.getTreePtr();
    if (!node || !TRovCadXchg::setupMetaCreationOptions(node))
        throw TranslateText("CreationOptions konnten nicht erstellt werden.");
}

} // namespace ovarin
