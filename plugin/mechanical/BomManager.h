#pragma once

#include "libs/host/Application.h"
#include "libs/host/mechanical/Bom.h"
#include "plugin/support/KeyValuePairS.h"

#include <deque>

namespace ovarin {

class mDocumentCreationOptionsC;

/// A placed part that waits for its row.
struct BomProcessEntryS {
    IAcadBlockPtr block;
    IAcadBlockReferencePtr blockReference;
    IMcadPartReferencePtr partReference;
    /// Columns and their values. The value of "NAME" is the part's name in the bill of materials.
    KeyValueList attributeMapping;
};

/// Writes the bill-of-materials rows of parts that are placed as plain blocks. An import calls `Initialize`, queues
/// each part that it places, has the queue processed, and ends with `Deinitialize`.
///
/// A failure is E_FAIL, or a `ComError` where the host fails to tell what it has.
class BomManager {
public:
    /// Makes the manager, unless there is one. Raises when the host has no bill of materials.
    static BomManager* InitInstance(const IAcadApplicationPtr& pAcadApp);
    /// Null before `InitInstance`, after `Teardown`, and always on a host without a bill of materials.
    static BomManager* Instance();
    static void Teardown();

    explicit BomManager(IAcadApplicationPtr pAcadApp);
    BomManager(const BomManager&) = delete;
    BomManager& operator=(const BomManager&) = delete;
    ~BomManager();

    /// Drops what an earlier import has left, and opens the configured table of the drawing, creating it if need be.
    HRESULT Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options);
    /// Drops the queue and lets go of the drawing. Always S_OK.
    HRESULT Deinitialize();

    /// Always S_OK.
    HRESULT AddToProcessQueue(const IAcadBlockPtr& pBlock, const IAcadBlockReferencePtr& pBlockReference,
                              const IMcadPartReferencePtr& pPartReference, KeyValueList attributeMapping);

    /// Gives each queued part its columns, its values and, if it has a name, a row, which is merged with the other rows
    /// of that name. An entry that fails stays queued, with all behind it.
    HRESULT ProcessQueue();

private:
    HRESULT AccessTable(const mzComStringC& tableName, IMcadBOMPtr& pOutBOM) const;
    HRESULT EnsureColumns(const BomProcessEntryS& entry) const;
    HRESULT EnsureColumn(const mzComStringC& columnName) const;
    HRESULT ProcessQueueItem(const BomProcessEntryS& item) const;
    HRESULT SetBomData(const IMcadPartReferencePtr& pPartReference, const KeyValueList& attributeMapping,
                       mzComStringC& outNameInBOM) const;
    HRESULT AddEntry(const IAcadObjectPtr& pPartReference, const IAcadBlockReferencePtr& pBlockReference,
                     const mzComStringC& nameInBOM) const;
    static HRESULT GetTableValue(const IMcadBOMItemPtr& pItem, const mzComStringC& columnName, mzComStringC& outValue);

    IAcadApplicationPtr application_;
    IAcadDocumentPtr document_;
    IMcadSymbolBBMgrPtr symbolManager_;
    IMcadBOMMgrPtr bomManager_;
    IMcadBOMPtr bomTable_;
    std::deque<BomProcessEntryS> queue_;
};

} // namespace ovarin
