#pragma once

#include "libs/model/storage/metaObjBinDataC.h"
#include "libs/model/storage/metaObjectCustomStorageC.h"

namespace ovarin {

/// The bytes of a reference, lowest first. In memory they are the id of the target; in a file they are four, and give
/// its position among the written nodes, counted from 1. Zero is no target.
class mRefTargetPtrC : public metaObjBinDataC {
public:
    using metaObjBinDataC::metaObjBinDataC;
    static constexpr NodeKey classKey() { return u"REFTRGPTR"; }
};

/// A reference to another node of the same tree. It survives saving and loading if its target is saved with it.
class metaObjectRefC : public metaObjectCustomStorageC {
public:
    using metaObjectCustomStorageC::metaObjectCustomStorageC;
    static constexpr NodeKey classKey() { return u"MOREF"; }

    mRefTargetPtrC getRefTargetPtr() const { return child<mRefTargetPtrC>(); }

    void setTarget(metaTreePtrT target) const;

    /// Searches the tree. No node when the reference is unset or unreadable, or its target is gone.
    metaTreePtrT getTarget() const;

    /// The position that a file gave for the target; 0 when there is none to read.
    std::uint32_t getStoredNumber() const;

    bool prepareSave(StorageWalk& walk) const override;
    metaTreePtrT copyForSave(StorageWalk& walk) const override;
    bool prepareLoad(StorageWalk& walk) const override;
    bool resolveLoad(StorageWalk& walk) const override;
};

} // namespace ovarin
