#include "tests/support/Trees.h"

#include "libs/TRovCore/loader/library/Loader.h"
#include "libs/platform/Text.h"
#include "libs/platform/Thread.h"
#include "tests/support/Scratch.h"

#include <stdexcept>

namespace ovarin::test {

metaTreePtrT parseTree(std::string_view utf8)
{
    const auto file = writeFile("tree-" + std::to_string(platform::currentThreadId()) + ".tr2", utf8);
    const metaTreePtrT root = metaTreeApi::load(platform::fromPath(file));
    std::filesystem::remove(file);
    if (!root)
        throw std::invalid_argument("Not a tree: " + std::string(utf8));
    return root;
}

std::string print(metaTreePtrT node, TreeScope scope)
{
    return platform::toUtf8(metaTreeApi::serialize(node, scope, TreeLayout::compact));
}

std::string print(const metaObjectC& object, TreeScope scope)
{
    return print(object.getHandle(), scope);
}

std::string oneLine(std::string_view utf8)
{
    return print(tree(utf8), TreeScope::withSiblings);
}

std::int64_t liveTreeNodes()
{
    ExportCache count = nullptr;
    if (!mzComGetModuleProc(kMetaTreeLibrary, "ovarinLiveTreeNodes", &count))
        throw std::runtime_error("The stand-in tree library was not found");
    return reinterpret_cast<std::int64_t (*)()>(count.load())();
}

} // namespace ovarin::test
