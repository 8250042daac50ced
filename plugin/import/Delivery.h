// What every strategy does with a delivered tree file before it builds anything, and how it reports an exception.
#pragma once

#include "libs/model/core/metaObjectC.h"
#include "libs/platform/ole.h"
#include "plugin/support/TranslateText.h"

namespace ovarin {

/// Has the catalogue fill in the creation options. Throws the text for the user when it does not, as it does not for a
/// wrapper without a node.
void requireCreationOptions(const metaObjectC& document);

/// The owner of the file's tree, with its creation options filled in. `Root` is `m2dDocumentC` or `pShellHeaderC`; the
/// key is not checked. Throws the text for the user when the file cannot be read or gets no options.
template <class Root>
Root loadDelivery(const mzComStringC& fileName)
{
    auto root = metaObjectC::loadFromFile<Root>(fileName);
    requireCreationOptions(root);
    return root;
}

/// The result of `body`. Whatever that throws is replaced by the translation of `failureText`, which the user is shown.
template <class Body>
HRESULT withFailureText(const char16_t* failureText, const Body& body)
{
    try {
        return body();
    } catch (...) {
        throw TranslateText(failureText);
    }
}

} // namespace ovarin
