#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

#include <vector>

namespace ovarin {

/// The name and the value of one attribute.
struct KeyValuePairS {
    mzComStringC key;
    mzComStringC value;

    bool operator==(const KeyValuePairS&) const = default;
};

/// Attributes in the order of their document.
using KeyValueList = std::vector<KeyValuePairS>;

} // namespace ovarin
