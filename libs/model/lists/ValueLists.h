#pragma once

#include "libs/model/lists/metaObjListContainerC.h"
#include "libs/model/lists/pageMemC.h"

#include <span>

namespace ovarin {

/// A list of texts: (WANTFILES "a.dwg" "b.dwg"). An item of another kind reads as the empty text.
class metaObjListStrContainerC : public metaObjListContainerC {
public:
    using metaObjListContainerC::assign;
    using metaObjListContainerC::metaObjListContainerC;

    void add(const mzComStringC& text) const;

    /// Replaces the items.
    void assign(const pageMemC<mzComStringC>& texts) const;

    /// `ok` tells whether there is an item at the position.
    mzComStringC getAt(std::int32_t index, bool* ok = nullptr) const;
    void setAt(std::int32_t index, const mzComStringC& text, bool* ok = nullptr) const;

    pageMemC<mzComStringC> getAll() const;
};

template <class Value>
class metaObjListValContainerT;

/// A list of numbers: (POINT 1 2). An item of another kind reads as 0.
template <>
class metaObjListValContainerT<double> : public metaObjListContainerC {
public:
    using metaObjListContainerC::metaObjListContainerC;

    std::vector<double> getValues() const;

    /// Replaces the numbers. The nodes stay when there are as many as before.
    void setValues(std::span<const double> values) const;

    /// Appends the numbers.
    void assignValues(std::span<const double> values) const;

    /// Multiplies the items that are numbers.
    void scale(double factor) const;

protected:
    /// Fills `values` if the list has exactly that many items, and leaves them alone if not.
    void readExactly(std::span<double> values, bool* ok) const;
};

} // namespace ovarin
