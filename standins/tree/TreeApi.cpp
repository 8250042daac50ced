// The stand-in for the catalogue's tree library. A call that breaks the contract of the interface ends the process.

#include "libs/platform/Export.h"
#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"
#include "standins/tree/TreeText.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ovarin::standin {
namespace {

using Kind = TreeNode::Kind;

void require(bool condition, const char* otherwise)
{
    if (!condition) {
        std::fprintf(stderr, "TRovMetaApi: %s\n", otherwise);
        std::abort();
    }
}

TreeNode& live(TreeNode* node)
{
    require(node != nullptr, "no node was given");
    require(node->self == node, "a released node was used");
    return *node;
}

TreeNode& keyed(TreeNode* node)
{
    require(live(node).kind == Kind::keyed, "only a keyed node takes children");
    return *node;
}

TreeNode& parentOf(TreeNode* node)
{
    require(live(node).parent != nullptr, "only a child has siblings to insert next to");
    return *node->parent;
}

OwnedChain takeOver(TreeNode* chain)
{
    require(!live(chain).parent && !chain->previous, "the node belongs to another");
    return OwnedChain(chain);
}

std::u16string_view toView(metaTextS text)
{
    return {text.data, text.length};
}

metaTextS toText(std::u16string_view text)
{
    return {text.data(), text.size()};
}

OwnedChain loadFile(std::u16string_view name)
{
    const std::ifstream file(platform::toPath(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::u16string text = platform::fromUtf8(bytes.view());
    const bool isUtf8 = platform::toUtf8(text) == bytes.view();
    return isUtf8 ? parseTree(text) : nullptr;
}

bool saveFile(std::u16string_view name, std::u16string_view text)
{
    std::ofstream file(platform::toPath(name), std::ios::binary);
    file << platform::toUtf8(text);
    file.close();
    return !file.fail();
}

class TreeApi final : public IMetaTreeApi {
public:
    void changeCounter(std::uint32_t& counter) noexcept override { counter = changes_; }

    void load(metaTextS file, Node& root) noexcept override
    {
        guarded([&] { root = loadFile(toView(file)).release(); });
    }

    void save(Node node, metaTextS file, TreeScope scope, TreeLayout layout, std::int32_t& result) noexcept override
    {
        guarded([&] { result = saveFile(toView(file), printTree(live(node), scope, layout)) ? 1 : 0; });
    }

    void serialize(Node node, TreeScope scope, TreeLayout layout, IMetaTextBuffer& buffer) noexcept override
    {
        guarded([&] { buffer.append(toText(printTree(live(node), scope, layout))); });
    }

    void appendNodeText(Node node, IMetaTextBuffer& buffer) noexcept override
    {
        buffer.append(toText(live(node).characters));
    }

    void copyWithoutChildren(Node node, Node& copy) noexcept override
    {
        create(copy, live(node).kind, toText(node->characters), node->number);
    }

    void createKeyValue(metaTextS key, Node& node) noexcept override { create(node, Kind::keyed, key); }
    void createInteger(std::int32_t value, Node& node) noexcept override { create(node, Kind::number, {}, value); }
    void createDouble(double value, Node& node) noexcept override { create(node, Kind::number, {}, value); }
    void createText(metaTextS text, Node& node) noexcept override { create(node, Kind::text, text); }
    void createEmpty(Node& node) noexcept override { create(node, Kind::empty, {}); }

    void release(Node node) noexcept override
    {
        takeOver(node).reset();
        ++changes_;
    }

    void isKeyed(Node node, bool& result) noexcept override { result = live(node).kind == Kind::keyed; }
    void isText(Node node, bool& result) noexcept override { result = live(node).kind == Kind::text; }
    void isNumber(Node node, bool& result) noexcept override { result = live(node).kind == Kind::number; }

    void getKey(Node node, metaTextS& key) noexcept override { readCharacters(node, Kind::keyed, key); }
    void getText(Node node, metaTextS& text) noexcept override { readCharacters(node, Kind::text, text); }
    void getNumber(Node node, double& value) noexcept override { value = live(node).number; }

    void setKeyValue(Node node, metaTextS key) noexcept override { overwrite(node, Kind::keyed, key); }
    void setInteger(Node node, std::int32_t value) noexcept override { overwrite(node, Kind::number, {}, value); }
    void setDouble(Node node, double value) noexcept override { overwrite(node, Kind::number, {}, value); }
    void setText(Node node, metaTextS text) noexcept override { overwrite(node, Kind::text, text); }

    void copyKey(Node source, Node target) noexcept override
    {
        if (live(source).kind == Kind::keyed)
            setKeyValue(target, toText(source->characters));
    }

    void findMatchingChild(Node parent, Node pattern, TreeScope scope, Node& child) noexcept override
    {
        for (Node candidate = live(parent).firstChild; candidate; candidate = candidate->next) {
            for (Node field = candidate->firstChild; field; field = field->next) {
                if (equalNodes(*field, live(pattern), scope)) {
                    child = candidate;
                    return;
                }
            }
        }
    }

    void nodeId(Node node, std::uintptr_t& id) noexcept override { id = live(node).id; }

    void copyWithSiblings(Node node, Node& copy) noexcept override
    {
        guarded([&] { copy = copyNodes(live(node), TreeScope::withSiblings).release(); });
    }

    void copySubtree(Node node, Node& copy) noexcept override
    {
        guarded([&] { copy = copyNodes(live(node), TreeScope::nodeOnly).release(); });
    }

    void parent(Node node, Node& result) noexcept override { result = live(node).parent; }
    void nextSibling(Node node, Node& result) noexcept override { result = live(node).next; }
    void firstChild(Node node, Node& result) noexcept override { result = live(node).firstChild; }

    void compare(Node first, Node second, TreeScope scope, bool& equal) noexcept override
    {
        equal = equalNodes(live(first), live(second), scope);
    }

    void detach(Node node, Node& detached) noexcept override
    {
        detachNode(live(node));
        detached = node;
        ++changes_;
    }

    void countSiblings(Node node, std::int32_t& count) noexcept override
    {
        for (node = &live(node); node; node = node->next)
            ++count;
    }

    void removeChildren(Node node) noexcept override
    {
        releaseChildren(live(node));
        ++changes_;
    }

    void addValue(Node holder, Node value) noexcept override { attach(keyed(holder), nullptr, value); }

    void linkSibling(Node last, Node next) noexcept override
    {
        require(!live(last).parent && !last->next, "the node is not the last of an unattached chain");
        last->next = takeOver(next).release();
        next->previous = last;
        ++changes_;
    }

    void insertAfter(Node sibling, Node chain) noexcept override { attach(parentOf(sibling), sibling, chain); }

    void insertBefore(Node sibling, Node chain) noexcept override
    {
        attach(parentOf(sibling), live(sibling).previous, chain);
    }

    void appendChild(Node parent, Node chain) noexcept override
    {
        attach(keyed(parent), live(parent).lastChild, chain);
    }

    void createKeyed(metaTextS key, Node& node) noexcept override { create(node, Kind::keyed, key); }

    void stepSiblings(Node node, std::int32_t steps, Node& result) noexcept override
    {
        for (result = &live(node); result && steps > 0; --steps)
            result = result->next;
    }

    void identity(Node node, std::uint32_t& number) noexcept override
    {
        number = static_cast<std::uint32_t>(live(node).id);
    }

private:
    static void create(Node& node, Kind kind, metaTextS characters, double number = 0.0)
    {
        guarded([&] { node = makeNode(kind, std::u16string(toView(characters)), number).release(); });
    }

    static void readCharacters(Node node, Kind kind, metaTextS& characters)
    {
        if (live(node).kind == kind)
            characters = toText(node->characters);
    }

    void overwrite(Node node, Kind kind, metaTextS characters, double number = 0.0)
    {
        if (!guarded([&] { live(node).characters = toView(characters); }))
            return;
        node->kind = kind;
        node->number = number;
        if (kind != Kind::keyed)
            releaseChildren(*node);
        ++changes_;
    }

    void attach(TreeNode& parent, Node previous, Node chain)
    {
        attachChain(parent, previous, takeOver(chain));
        ++changes_;
    }

    std::atomic<std::uint32_t> changes_ = 0;
};

constinit TreeApi treeApi;

} // namespace

OVARIN_EXPORT void getIMetaTreeApi(IMetaTreeApi** api)
{
    *api = &treeApi;
}

/// For tests only; the catalogue's library has no such export.
OVARIN_EXPORT std::int64_t ovarinLiveTreeNodes()
{
    return liveNodeCount();
}

} // namespace ovarin::standin
