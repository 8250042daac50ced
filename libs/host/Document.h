#pragma once

#include "libs/host/Blocks.h"
#include "libs/host/Layers.h"
#include "libs/host/Selection.h"

namespace ovarin {

class IAcadApplicationPtr;

/// An open drawing.
class IAcadDocumentPtr : public HostClass<IAcadDocumentPtr> {
public:
    static Recognition recognition() { return {.member = u"SendCommand"}; }

    IAcadApplicationPtr GetApplication() const;
    IAcadBlockPtr GetModelSpace() const { return get<IAcadBlockPtr>(u"ModelSpace"); }
    HRESULT get_ModelSpace(IAcadBlockPtr& modelSpace) const { return tryGet(u"ModelSpace", modelSpace); }
    IAcadBlocksPtr GetBlocks() const { return get<IAcadBlocksPtr>(u"Blocks"); }
    HRESULT get_Blocks(IAcadBlocksPtr& blocks) const { return tryGet(u"Blocks", blocks); }
    IAcadLayersPtr GetLayers() const { return get<IAcadLayersPtr>(u"Layers"); }
    IAcadSelectionSetsPtr GetSelectionSets() const { return get<IAcadSelectionSetsPtr>(u"SelectionSets"); }
    HRESULT get_SelectionSets(IAcadSelectionSetsPtr& sets) const { return tryGet(u"SelectionSets", sets); }
    IAcadUtilityPtr GetUtility() const { return get<IAcadUtilityPtr>(u"Utility"); }

    HRESULT Activate() const { return tryCall(u"Activate"); }
    HRESULT SaveAs(const mzComStringC& file) const { return tryCall(u"SaveAs", file, kOmitted, kOmitted); }
    HRESULT Close() const { return tryCall(u"Close", kOmitted, kOmitted); }
    HRESULT Close(bool saveChanges) const { return tryCall(u"Close", saveChanges, kOmitted); }

    /// Types `text` on the command line, where a blank ends an input. A prompt stays open between calls.
    HRESULT SendCommand(const mzComStringC& text) const { return tryCall(u"SendCommand", text); }

    /// Reads a system variable that holds a whole number.
    HRESULT GetVariable(const mzComStringC& name, std::int32_t& result) const
    {
        return tryCallFor(result, u"GetVariable", name);
    }

    HRESULT ObjectIdToObject(ObjectId id, IAcadObjectPtr& result) const
    {
        return tryCallFor(result, u"ObjectIdToObject", id);
    }

    /// Writes the selected entities to a drawing file.
    HRESULT Wblock(const mzComStringC& file, const IAcadSelectionSetPtr& selection) const
    {
        return tryCall(u"Wblock", file, selection);
    }

    /// Writes the selected entities in the format that `extension` (without a dot) names; the host appends it to
    /// `file`.
    HRESULT Export(const mzComStringC& file, const mzComStringC& extension, const IAcadSelectionSetPtr& selection) const
    {
        return tryCall(u"Export", file, extension, selection);
    }
};

class IAcadDocumentsPtr : public HostCollection<IAcadDocumentsPtr, IAcadDocumentPtr> {
public:
    /// Opens a new drawing from the default template.
    IAcadDocumentPtr Add() const { return call<IAcadDocumentPtr>(u"Add", kOmitted); }
    HRESULT Add(IAcadDocumentPtr& result) const { return tryCallFor(result, u"Add", kOmitted); }
};

} // namespace ovarin
