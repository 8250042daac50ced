#pragma once

#include "libs/host/Blocks.h"

// The member names in this folder are our own choice; they have not been checked against the real product.

namespace ovarin {

/// The entity that stands for a part in the bill of materials, from a block's `AddCustomObject`.
class IMcadPartReferencePtr : public HostClass<IMcadPartReferencePtr, IAcadEntityPtr> {
public:
    static constexpr const char16_t* kClassName = u"AcmPartRef";

    static Recognition recognition() { return {.objectName = kClassName}; }

    void PutOrigin(const Point3d& point) const { put(u"Origin", point); }
};

// Tables and their rows.

class IMcadBOMItemPtr : public HostClass<IMcadBOMItemPtr> {
public:
    mzComStringC GetItemNumber() const { return get<mzComStringC>(u"ItemNumber"); }
    /// The name and the value of each column; nothing when the host gives no such table.
    std::optional<Variant::TextPairs> GetData() const { return get<Variant>(u"Data").toTable(); }
};

/// A list of rows that is the caller's own: changing it leaves the table as it is.
class IMcadBOMItemsPtr : public HostCollection<IMcadBOMItemsPtr, IMcadBOMItemPtr> {
public:
    HRESULT Add(const IMcadBOMItemPtr& item) const { return tryCall(u"Add", item); }
    HRESULT Remove(std::int32_t index) const { return tryCall(u"Remove", index); }
};

class IMcadBOMPtr : public HostClass<IMcadBOMPtr> {
public:
    IMcadBOMItemsPtr GetItems() const { return get<IMcadBOMItemsPtr>(u"Items", kAsSeparateList); }

    /// Adds the row of one placed part. The identifiers are those of `GetObjectID32`.
    HRESULT AddItem(std::int32_t blockReference, std::int32_t partReference, const mzComStringC& itemNumber,
                    IMcadBOMItemPtr& result) const
    {
        return tryCallFor(result, u"AddItem", Variant::arrayOf(std::array{blockReference, partReference}), itemNumber);
    }

private:
    static constexpr bool kAsSeparateList = true;
};

/// A table of a host that can merge rows.
class IMcadBOM2Ptr : public HostClass<IMcadBOM2Ptr> {
public:
    static Recognition recognition() { return {.member = u"MergeItems"}; }

    /// Makes one row of these.
    HRESULT MergeItems(const IMcadBOMItemsPtr& items) const { return tryCall(u"MergeItems", items); }
};

/// The tables of the active drawing.
class IMcadBOMMgrPtr : public HostClass<IMcadBOMMgrPtr> {
public:
    HRESULT BOMTableExists(const mzComStringC& name, bool& result) const
    {
        return tryCallFor(result, u"BOMTableExists", name);
    }

    HRESULT AddBOMTable(const mzComStringC& name, IMcadBOMPtr& result) const
    {
        return tryCallFor(result, u"AddBOMTable", name, kOmitted);
    }

    HRESULT GetBOMTable(const IAcadBlockPtr& modelSpace, const mzComStringC& name, IMcadBOMPtr& result) const
    {
        return tryCallFor(result, u"GetBOMTable", modelSpace, name);
    }

    /// Gives a part its value in one column.
    HRESULT SetPartData(const IMcadPartReferencePtr& part, const mzComStringC& column, const mzComStringC& value) const
    {
        return tryCall(u"SetPartData", part, Variant::tableOf({{column.toU16String(), value.toU16String()}}));
    }
};

// The columns, which belong to the drawing's standard and so to all its tables.

class IMcadColumnPtr : public HostClass<IMcadColumnPtr> {
public:
    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }
    HRESULT put_Caption(const mzComStringC& text) const { return tryPut(u"Caption", text); }
};

class IMcadColumnsPtr : public HostCollection<IMcadColumnsPtr, IMcadColumnPtr> {
public:
    HRESULT Add(const IMcadColumnPtr& column) const { return tryCall(u"Add", column); }
};

class IMcadBOMStandardPtr : public HostClass<IMcadBOMStandardPtr> {
public:
    IMcadColumnsPtr GetColumns() const { return get<IMcadColumnsPtr>(u"Columns"); }

    /// A column that is not among the columns yet.
    HRESULT CreateColumn(const mzComStringC& name, const std::optional<mzComStringC>& title,
                         IMcadColumnPtr& result) const
    {
        const Variant titleArgument = title ? detail::toHost(*title) : Variant::missing();
        return tryCallFor(result, u"CreateColumn", kColumnKind, kColumnFlags, name, titleArgument, kOmitted);
    }

private:
    // What these mean is the host's affair.
    static constexpr std::int32_t kColumnKind = 29;
    static constexpr std::int32_t kColumnFlags = 0;
};

class IMcadStandardPtr : public HostClass<IMcadStandardPtr> {
public:
    IMcadBOMStandardPtr GetBOMStandard() const { return get<IMcadBOMStandardPtr>(u"BOMStandard"); }
};

class IMcadStandardMgrPtr : public HostClass<IMcadStandardMgrPtr> {
public:
    IMcadStandardPtr GetCurrentStandard() const { return get<IMcadStandardPtr>(u"CurrentStandard"); }
};

/// The manager of symbols and bills of materials, from the host's `GetInterfaceObject`.
class IMcadSymbolBBMgrPtr : public HostClass<IMcadSymbolBBMgrPtr> {
public:
    static constexpr const char16_t* kProgramId = u"SymBBAuto.McadSymbolBBMgr";

    static Recognition recognition() { return {.member = u"BOMMgr"}; }

    IMcadBOMMgrPtr GetBOMMgr() const { return get<IMcadBOMMgrPtr>(u"BOMMgr", kOmitted); }
    IMcadStandardMgrPtr GetStandardMgr() const { return get<IMcadStandardMgrPtr>(u"StandardMgr", kOmitted); }
};

} // namespace ovarin
