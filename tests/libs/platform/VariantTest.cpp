/*
 * Checks the owning wrappers for COM strings, interface pointers and variants. Ownership is made
 * visible by an object that counts its references: each test that uses it compares the count while
 * owners live, and expects 0 after their scope has closed. The variant tests also cover which
 * conversions are refused and how tables and references are laid out.
 */
#include "libs/platform/Variant.h"
#include "libs/platform/Bstr.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace ovarin {
namespace {

/// Lives on the stack and only counts.
struct Counted final : IDispatch {
    // Starts at 0 rather than 1, as there is no creator's reference; the count is exactly what the
    // owners under test hold.
    ULONG references = 0;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IDispatch ? ComPtr<IDispatch>(this).detach() : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Nothing is deleted at 0, because the object lives on the stack.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
};

TEST(Bstr, KeepsItsLengthAcrossAZeroAndEndsInOne)
{
    const std::u16string text(u"ä\0b", 3);
    const Bstr owner(text);
    EXPECT_EQ(owner.view(), text);
    EXPECT_TRUE(owner.get()[3] == 0);
    EXPECT_TRUE(Bstr().view().empty());
}

TEST(ComPtr, HoldsOneReferenceForEachOwner)
{
    Counted object;
    {
        ComPtr<IDispatch> first(&object);
        const ComPtr<IUnknown> copy = first;
        ComPtr<IDispatch> queried = std::move(first);
        // One reference belongs to copy and one to queried; the move handed over the reference of
        // first without adding another.
        EXPECT_EQ(object.references, 2U);
        EXPECT_EQ(copy.query(IID_IDispatch, queried), S_OK);
        // The query adds a reference, but the one that queried held before has to be given back,
        // so the count stays at 2.
        EXPECT_EQ(object.references, 2U);
        EXPECT_EQ(copy.query(IID_IConnectionPoint, queried), E_NOINTERFACE);
        // A failed query must also clear its target, or a caller could go on using the old
        // interface.
        EXPECT_FALSE(queried);
        EXPECT_EQ(ComPtr<IUnknown>().query(IID_IDispatch, queried), E_POINTER);
    }
    EXPECT_EQ(object.references, 0U);
}

TEST(Variant, CopiesNestedArraysDeeplyAndFreesAllOfThem)
{
    Counted object;
    {
        const std::array<ComPtr<IDispatch>, 2> objects{&object, nullptr};
        Variant original = Variant::arrayOf(
            std::array{Variant(u"text"), Variant::arrayOf(std::array{1.5, 2.5}), Variant::arrayOf(objects)});
        const Variant copy = original;
        original = Variant();
        // The array objects holds one reference and copy the other. A shallow copy would have lost
        // its elements when original was overwritten.
        EXPECT_EQ(object.references, 2U);

        const std::vector<Variant> elements = copy.toArray().value();
        ASSERT_EQ(elements.size(), 3U);
        EXPECT_TRUE(elements[0].toText() == u"text");
        ASSERT_EQ(elements[1].doubles().size(), 2U);
        EXPECT_EQ(elements[1].doubles()[1], 2.5);
        EXPECT_EQ(elements[2].toArray()->at(0).toObject()->get(), &object);
        EXPECT_FALSE(elements[2].toArray()->at(1).toObject().value());
    }
    EXPECT_EQ(object.references, 0U);
}

TEST(Variant, WidensNumbersButReadsNoOtherKind)
{
    EXPECT_EQ(Variant(std::int16_t{-1}).toInteger(), -1);
    // Read as signed, these bits would give -1 instead of 4294967295.
    EXPECT_EQ(Variant(std::uint32_t{0xFFFFFFFF}).toInteger(), 0xFFFFFFFFLL);
    EXPECT_EQ(Variant(std::int64_t{1} << 40).toDouble(), 1099511627776.0);
    EXPECT_FALSE(Variant(1.5).toInteger());
    EXPECT_FALSE(Variant(u"1").toDouble());
    EXPECT_FALSE(Variant(1).toText());
    EXPECT_FALSE(Variant(1).toArray());
    // Integer arrays are not converted: three zeros of 32 bits give an empty list, not three
    // doubles.
    EXPECT_TRUE(Variant::arrayOf(std::array<std::int32_t, 3>{}).doubles().empty());
}

TEST(Variant, TableHasItsRowsInTheFirstDimension)
{
    // Three rows of two columns: with unequal sizes, exchanged dimensions cannot pass unnoticed.
    const Variant::TextPairs rows{{u"NAME", u"Bolt"}, {u"SIZE", u""}, {u"MASS", u"3"}};
    const Variant table = Variant::copyOf(Variant::tableOf(rows).get());
    EXPECT_TRUE(table.toTable() == rows);
    EXPECT_FALSE(table.toArray());
    EXPECT_FALSE(Variant::arrayOf(std::array{1.0, 2.0}).toTable());
#ifdef _WIN32
    // Counted from 0, row 2 and column 1 hold the "3" of MASS. In an exchanged table the index 2
    // would be out of range.
    std::array<LONG, 2> secondColumnOfLastRow{2, 1};
    VARIANT cell{};
    cell.vt = VT_BSTR;
    ASSERT_EQ(SafeArrayGetElement(table.get().parray, secondColumnOfLastRow.data(), &cell.bstrVal), S_OK);
    EXPECT_TRUE(Variant::copyOf(cell).toText() == u"3");
    // SafeArrayGetElement hands out a copy of the string, which has to be freed here.
    VariantClear(&cell);
#endif
}

TEST(Variant, CopyOfAReferenceIsTheValueReferredTo)
{
    Variant number(7);
    EXPECT_EQ(Variant::copyOf(number.reference()).toInteger(), 7);

    Variant filled;
    const VARIANT argument = filled.reference();
    *argument.pvarVal = Variant(u"out").detach();
    EXPECT_TRUE(Variant::copyOf(argument).toText() == u"out");
}

} // namespace
} // namespace ovarin
