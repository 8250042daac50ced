// Document trees as text, such as (LINE (POINT 0 0) (POINT 10 0)); standins/tree/TreeText.h has the format.
// Both ways take the nodes as they stand: no custom storage runs.
#pragma once

#include "libs/model/core/metaObjectC.h"

#include <string>
#include <string_view>

namespace ovarin::test {

/// A new unattached tree, which belongs to the caller. Throws std::invalid_argument when the text is malformed.
metaTreePtrT parseTree(std::string_view utf8);

/// The owner of a new tree.
template <class T = metaObjectC>
T tree(std::string_view utf8)
{
    return T(parseTree(utf8), Ownership::own);
}

/// The node and its subtree on one line with single blanks; empty for no node.
std::string print(metaTreePtrT node, TreeScope scope = TreeScope::nodeOnly);
std::string print(const metaObjectC& object, TreeScope scope = TreeScope::nodeOnly);

/// A tree's text as `print` writes it, for an expected value that is laid out over several lines.
std::string oneLine(std::string_view utf8);

/// How many nodes exist in this process.
std::int64_t liveTreeNodes();

} // namespace ovarin::test
