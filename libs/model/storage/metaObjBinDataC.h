#pragma once

#include "libs/model/core/ValueHolders.h"

#include <span>

namespace ovarin {

/// Raw bytes in a tree, six bits to a character: (KEY (CODE 0) (SIZE 4) (DATA "0M0000")).
class metaObjBinDataC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    /// What `getBytes` returns when it has written nothing.
    static constexpr std::int32_t kUnreadable = -1;

    /// Replaces all children. No bytes give no "DATA".
    void setBytes(std::span<const std::uint8_t> bytes, std::int32_t code = 0) const;

    /// Returns the number of bytes written to the front of `destination`; `kUnreadable` when the size is not positive
    /// or the size or the data exceed the destination. A character outside the code counts as six zero bits.
    std::int32_t getBytes(std::span<std::uint8_t> destination) const;

    std::int32_t getSize(bool* ok = nullptr) const { return child<metaObjIntC>(u"SIZE").get(ok); }
    void setSize(std::int32_t size) const { child<metaObjIntC>(u"SIZE").set(size); }
    void setCode(std::int32_t code) const { child<metaObjIntC>(u"CODE").set(code); }
    mzComStringC getDataText(bool* ok = nullptr) const { return child<metaObjStrC>(u"DATA").get(ok); }
    void setData(const mzComStringC& text) const { child<metaObjStrC>(u"DATA").set(text); }
};

} // namespace ovarin
