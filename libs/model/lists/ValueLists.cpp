/*
 * Reads and writes the children of a node as texts or numbers. Replacing numbers has two paths:
 * equal counts are overwritten in place, other counts are cleared and rebuilt. Additions need a
 * node that is keyed and do nothing otherwise.
 */
#include "libs/model/lists/ValueLists.h"

#include "libs/model/core/NodeChain.h"

namespace ovarin {

void metaObjListStrContainerC::add(const mzComStringC& text) const
{
    if (isKeyed())
        appendChild(metaTreeApi::createTextNode(text));
}

void metaObjListStrContainerC::assign(const pageMemC<mzComStringC>& texts) const
{
    // The old items go even when the node is not keyed and `add` then appends nothing.
    clear();
    for (const mzComStringC& text : texts)
        add(text);
}

mzComStringC metaObjListStrContainerC::getAt(std::int32_t index, bool* ok) const
{
    return itemAtChecked(index, ok).getString();
}

void metaObjListStrContainerC::setAt(std::int32_t index, const mzComStringC& text, bool* ok) const
{
    itemAtChecked(index, ok).setString(text);
}

pageMemC<mzComStringC> metaObjListStrContainerC::getAll() const
{
    pageMemC<mzComStringC> texts;
    for (const metaTreePtrT item : children())
        texts.append(item.getString());
    return texts;
}

std::vector<double> metaObjListValContainerT<double>::getValues() const
{
    std::vector<double> values(static_cast<std::size_t>(childCount()));
    // The vector was sized from the child count, so the length test in `readExactly` holds and
    // needs no `ok`.
    readExactly(values, nullptr);
    return values;
}

void metaObjListValContainerT<double>::setValues(std::span<const double> values) const
{
    // Setting three values on (POINT 1 2) clears it and builds three nodes; setting two changes
    // the numbers in the present nodes.
    if (std::cmp_not_equal(childCount(), values.size())) {
        clear();
        assignValues(values);
        return;
    }
    // The iterator has no end test of its own; the equal counts established above keep it in
    // range.
    auto value = values.begin();
    for (const metaTreePtrT item : children())
        item.setNumber(*value++);
}

void metaObjListValContainerT<double>::assignValues(std::span<const double> values) const
{
    if (!isKeyed())
        return;
    // The nodes are gathered first and handed to the parent together in one call.
    NodeChain numbers;
    for (const double value : values)
        numbers.add(metaTreeApi::createNumberNode(value));
    numbers.appendTo(getHandle());
}

void metaObjListValContainerT<double>::scale(double factor) const
{
    for (const metaObjDoubleNodeC& item : children<metaObjDoubleNodeC>())
        item.set(item.get() * factor);
}

void metaObjListValContainerT<double>::readExactly(std::span<double> values, bool* ok) const
{
    if (!detail::report(ok, std::cmp_equal(childCount(), values.size())))
        return;
    auto value = values.begin();
    for (const metaTreePtrT item : children())
        *value++ = item.getNumber();
}

} // namespace ovarin
