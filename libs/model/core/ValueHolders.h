#pragma once

#include "libs/model/core/metaObjectC.h"

// A field is a keyed node, the holder, whose first child is the value: (RAD 2.5).
//
// A read of a missing value, or of one of another kind, gives zero or the empty text and clears `ok`. A write adds a
// missing value, and leaves one of another kind as it is.

namespace ovarin {

namespace detail {

/// Reports `success` through an optional flag, and returns it.
inline bool report(bool* ok, bool success)
{
    if (ok)
        *ok = success;
    return success;
}

} // namespace detail

class metaObjDoubleC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    double get(bool* ok = nullptr) const;
    void set(double value) const;

    /// Multiplies the number, if there is one.
    void scale(double factor) const;
};

class metaObjIntC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    /// The number, truncated toward zero. One that does not fit, or is no number, reads as the lowest integer.
    std::int32_t get(bool* ok = nullptr) const;
    void set(std::int32_t value) const;
};

class metaObjStrC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    mzComStringC get(bool* ok = nullptr) const;
    void set(const mzComStringC& text) const;
};

/// The value is the key of the first child: (MODE (BLIND)).
class metaObjKeyC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    mzComStringC get(bool* ok = nullptr) const;
    void set(const mzComStringC& key) const;
};

// These wrap the value node itself, and write only to a node of their kind.

class metaObjDoubleNodeC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    double get(bool* ok = nullptr) const;
    double getValue() const { return get(); }
    void set(double value) const;
};

class metaObjIntNodeC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    void set(std::int32_t value) const;
};

class metaObjStrNodeC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    void set(const mzComStringC& text) const;
};

} // namespace ovarin
