#pragma once

#include "libs/host/Application.h"
#include "libs/model/shell/ShellDocument.h"

namespace ovarin {

/// Sends a block of the drawing to the catalogue as a native part.
///
/// The user selects a block reference and may pick its base point. A drawing file, a bitmap and the document that
/// describes them are written to the temporary folder, where they stay, and are handed to the catalogue's check-in.
/// Needs the `UIManager`. A host failure gives E_FAIL or raises a `ComError`; either way the reference is put back.
class BlockExportStrategy final {
public:
    explicit BlockExportStrategy(IAcadApplicationPtr pAcadApp);

    /// The document to export from, until `Deinitialize`. Both always give S_OK.
    HRESULT Initialize(IAcadDocumentPtr pDocument);
    HRESULT Deinitialize();

    /// S_OK when the catalogue took the part, and also when the user selected nothing.
    HRESULT Export();

    /// Writes the files for the first object of the set and describes them in `checkin`. E_ABORT when that object is no
    /// block reference; E_FAIL when its name is unfit for a file. An empty set gives S_OK and nothing else.
    HRESULT NativeCheckinProcessSelections(const IAcadSelectionSetPtr& pSelSet, const pShellDocCheckinC& checkin);

    /// Adds a text variable for each attribute definition of the block, those of the catalogue's own tags aside.
    static HRESULT PerformReverseAttributeMapping(const IAcadBlockPtr& pBlock, const pShellVariableSetC& varSet,
                                                  const pShellVarValueSetBaseC& varValues);

private:
    IAcadApplicationPtr application_;
    IAcadDocumentPtr document_;
};

} // namespace ovarin
