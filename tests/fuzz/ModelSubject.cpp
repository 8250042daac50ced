// A document that is loaded, put through the operations of the model, saved and loaded again.

#include "libs/platform/Text.h"
#include "tests/fuzz/Operations.h"
#include "tests/fuzz/Subject.h"
#include "tests/support/Scratch.h"
#include "tests/support/Trees.h"

namespace ovarin::test {
namespace {

std::string fileFormOf(const metaObjectC& root)
{
    mzComStringC text;
    root.serializeToText(text);
    return platform::toUtf8(text.toU16String());
}

void operateAndStore(const mzComStringC& file, std::size_t variant)
{
    const metaObjectC root = metaObjectC::loadFromFile(file);
    operateOnDrawing(root, variant);
    operateOnSolid(root, variant);
    if (!root.isValid())
        return;

    require(root.saveToFile(file) != 0, "the document cannot be saved");
    // The operations may have nested it more deeply than a file can be.
    const metaObjectC reloaded = metaObjectC::loadFromFile(file);
    if (!reloaded.isValid())
        return;

    // A checksum may be aimed at the bytes of a reference, which name a node in memory and so differ between loads.
    const std::string saved = fileFormOf(root);
    require(fileFormOf(reloaded) == saved || saved.find("(MOCRC") != std::string::npos,
            "saving and loading changes the document");
}

} // namespace

std::size_t variantCount()
{
    return kOperationVariants;
}

std::vector<std::filesystem::path> documentExtensions()
{
    return {".tr2", ".tr3"};
}

void exercise(const std::string& document, std::size_t variant)
{
    const std::int64_t nodesBefore = liveTreeNodes();
    operateAndStore(platform::fromPath(writeFile("document", document)), variant);
    require(liveTreeNodes() == nodesBefore, "nodes are left over");
}

} // namespace ovarin::test
