/*
 * Finds and adds options in a page's item list, and keeps registered pages in one shared list that
 * registration appends to.
 */
#include "plugin/catalogue/options/OptionPages.h"

#include "libs/TRovCore/loader/base/LazySingleton.h"

namespace ovarin {
namespace {

using Pages = LazySingleton<pageMemC<mDllIfaceOptionPageC>, ExitPriority::optionPages>;

} // namespace

void mDllIfaceOptItemC::replaceNumber(NodeKey key, double value) const
{
    // Dropping the old child first puts the value into a fresh double node, whatever stood under
    // the key before.
    removeChild(key);
    child<metaObjDoubleC>(key).set(value);
}

mDllIfaceOptItemC mDllIfaceOptionPageC::findItem(const mzComStringC& key) const
{
    for (const mDllIfaceOptItemC& item : getItems()) {
        if (item.getId().compare(key, mzCase::Insensitive) == 0)
            return item;
    }
    return {};
}

mDllIfaceOptItemC mDllIfaceOptionPageC::addItem(const mzComStringC& key) const
{
    // A match in another letter case comes back as it stands, so its identifier keeps its first
    // spelling.
    if (mDllIfaceOptItemC existing = findItem(key); existing.getHandle())
        return existing;
    mDllIfaceOptItemC item = getItems().add();
    item.setId(key);
    return item;
}

void RegisterOptionPage(const mDllIfaceOptionPageC& page)
{
    Pages::instance().append(page);
}

const pageMemC<mDllIfaceOptionPageC>& registeredOptionPages()
{
    return Pages::instance();
}

} // namespace ovarin
