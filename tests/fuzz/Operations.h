// Every operation of the document model on a document that may hold anything. The results are not looked at.
#pragma once

#include "libs/model/core/metaObjectC.h"

namespace ovarin::test {

/// Each takes the root for a document of its kind, whatever the key. `variant` chooses matrices, factors and modes.
void operateOnDrawing(const metaObjectC& root, std::size_t variant);
void operateOnSolid(const metaObjectC& root, std::size_t variant);

inline constexpr std::size_t kOperationVariants = 4;

} // namespace ovarin::test
