#pragma once

#include "libs/model/storage/metaObjectRefC.h"

namespace ovarin {

struct metaObjectCRCDataS {
    mzComStringC text;
    std::uint32_t crc = 0;
    TreeScope mode = TreeScope::nodeOnly;
};

/// A checksum over the subtree that its reference names, or else over that of its parent. Every save renews it, in the
/// document itself as well as in the file.
class metaObjectCRCC : public metaObjectCustomStorageC {
public:
    using metaObjectCustomStorageC::metaObjectCustomStorageC;
    static constexpr NodeKey classKey() { return u"MOCRC"; }

    metaObjectRefC getTargetRef() const { return child<metaObjectRefC>(); }
    void setCrcType(std::int32_t type) const { child<metaObjIntC>(u"CRCTYPE").set(type); }
    void setCrcValue(std::int32_t value) const { child<metaObjIntC>(u"CRCVALUE").set(value); }

    /// Stored checksums rely on two rules: every number counts as "VAL", and custom storages do not count at all.
    static metaObjectCRCDataS computeChecksum(metaTreePtrT node, TreeScope mode);

    bool prepareSave(StorageWalk& walk) const override;
};

} // namespace ovarin
