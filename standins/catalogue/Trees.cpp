#include "standins/catalogue/Trees.h"

#include "libs/TRovCore/loader/library/Loader.h"
#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ovarin::standin {
namespace {

using nlohmann::json;

constexpr std::array kListKeys{"VARIABLES", "CURVARSET", "USEDFILES", "WANTFILES", "BITMAPS", "VIEWNAMES"};

IMetaTreeApi& trees()
{
    static ExportCache cache;
    IMetaTreeApi* api = nullptr;
    if (mzComGetModuleProc(kMetaTreeLibrary, kMetaTreeExport, &cache))
        reinterpret_cast<GetMetaTreeApiFunction>(cache.load())(&api);
    if (api == nullptr)
        throw std::runtime_error("the tree library is missing");
    return *api;
}

/// Calls an operation whose last parameter receives its result.
template <class Result, class Argument>
Result ask(void (IMetaTreeApi::*operation)(Argument, Result&) noexcept, Argument argument)
{
    Result result{};
    (trees().*operation)(argument, result);
    return result;
}

TreeNode makeFrom(void (IMetaTreeApi::*operation)(metaTextS, TreeNode&) noexcept, const std::string& text)
{
    const std::u16string wide = platform::fromUtf8(text);
    return ask(operation, metaTextS{wide.data(), wide.size()});
}

std::string utf8Of(metaTextS text)
{
    return platform::toUtf8({text.data, text.length});
}

std::string keyOf(TreeNode node)
{
    return utf8Of(ask(&IMetaTreeApi::getKey, node));
}

json contentOf(TreeNode node)
{
    if (ask(&IMetaTreeApi::isText, node))
        return utf8Of(ask(&IMetaTreeApi::getText, node));
    if (ask(&IMetaTreeApi::isNumber, node))
        return ask(&IMetaTreeApi::getNumber, node);

    const bool isList = std::find(kListKeys.begin(), kListKeys.end(), keyOf(node)) != kListKeys.end();
    json content = isList ? json::array() : json();
    for (TreeNode child : childrenOf(node)) {
        if (isList)
            content.push_back(contentOf(child));
        else if (ask(&IMetaTreeApi::isKeyed, child))
            content[keyOf(child)] = contentOf(child);
        else
            return contentOf(child);
    }
    return content;
}

} // namespace

std::vector<TreeNode> childrenOf(TreeNode parent)
{
    std::vector<TreeNode> children;
    for (TreeNode child = ask(&IMetaTreeApi::firstChild, parent); child != nullptr;
         child = ask(&IMetaTreeApi::nextSibling, child))
        children.push_back(child);
    return children;
}

TreeNode findChild(TreeNode parent, const std::string& key)
{
    const std::vector<TreeNode> children = childrenOf(parent);
    const auto found =
        std::find_if(children.begin(), children.end(), [&](TreeNode each) { return keyOf(each) == key; });
    return found != children.end() ? *found : nullptr;
}

TreeNode appendChild(TreeNode parent, const std::string& key)
{
    if (!ask(&IMetaTreeApi::isKeyed, parent))
        throw std::runtime_error("the node takes no children");
    TreeNode child = makeFrom(&IMetaTreeApi::createKeyed, key);
    trees().appendChild(parent, child);
    return child;
}

TreeNode findOrAppendChild(TreeNode parent, const std::string& key)
{
    TreeNode child = findChild(parent, key);
    return child != nullptr ? child : appendChild(parent, key);
}

void appendField(TreeNode parent, const std::string& key, const std::string& text)
{
    TreeNode field = appendChild(parent, key);
    trees().appendChild(field, makeFrom(&IMetaTreeApi::createText, text));
}

json readTreeAsJson(const std::string& file)
{
    TreeNode root = makeFrom(&IMetaTreeApi::load, file);
    if (root == nullptr)
        throw std::runtime_error("no tree in " + file);
    const ScopeExit release([root] { trees().release(root); });
    return contentOf(root);
}

} // namespace ovarin::standin
