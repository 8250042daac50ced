// The text form of a tree, as it stands in a file in UTF-8:
//
//     (KEY child ...)   a keyed node; a key that is not made of letters, digits and "_" is quoted like a text
//     "..."             a text, with the escapes of JSON
//     1.5  -2e30  nan   a number; it is written with as many digits as it takes to read it back exactly
//     _                 an empty node
#pragma once

#include "standins/tree/Node.h"

#include <string_view>

namespace ovarin::standin {

inline constexpr int kDeepestNesting = 200;

/// Nodes that stand side by side at the top become a chain. Null for a text that is empty, cut off, malformed or
/// nested too deeply.
OwnedChain parseTree(std::u16string_view text);

/// The compact layout is one line with single blanks.
std::u16string printTree(const TreeNode& node, TreeScope scope, TreeLayout layout);

} // namespace ovarin::standin
