// The catalogue's own use of the tree library. It shares no code with the plug-in's document model.
#pragma once

#include "libs/TRovMetaApi/IMetaTreeApi.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace ovarin::standin {

using TreeNode = IMetaTreeApi::Node;

std::vector<TreeNode> childrenOf(TreeNode parent);
/// Null when `parent` has no child with that key.
TreeNode findChild(TreeNode parent, const std::string& key);
TreeNode appendChild(TreeNode parent, const std::string& key);
TreeNode findOrAppendChild(TreeNode parent, const std::string& key);
/// Appends `(key "text")`.
void appendField(TreeNode parent, const std::string& key, const std::string& text);

/// What the root of a tree file holds. Keyed children make an object, and a single value is that value; the lists of a
/// check-in document are arrays whatever their length. Throws when the file holds no tree.
nlohmann::json readTreeAsJson(const std::string& file);

} // namespace ovarin::standin
