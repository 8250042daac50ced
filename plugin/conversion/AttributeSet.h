#pragma once

#include "plugin/conversion/Converter.h"

#include <optional>

namespace ovarin {

/// The attribute definitions that identify a part, in the order in which they stand one below the other.
struct AttributeSet {
    /// As the creation options describe it, with the part identifier in the given pieces.
    static AttributeSet of(const mDocumentCreationOptionsC& options, KeyValueList identifier);

    /// Writes the set downwards from `start`, and creates its two layers. E_FAIL at the first failure.
    HRESULT writeTo(const IAcadBlockPtr& block, vectorC2d start, EntityList& outResults) const;

    /// The only one that may be seen.
    std::optional<KeyValuePairS> display;
    bool displayVisible = true;
    KeyValueList identifier;
    KeyValueList defaults;
    double height = 0.0;
};

} // namespace ovarin
