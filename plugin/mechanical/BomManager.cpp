/*
 * Keeps one manager that writes bill-of-materials rows for placed parts into a table of the
 * current drawing. Initialize binds it to a document and its table, AddToProcessQueue collects
 * entries without touching the host, and ProcessQueue works through them in order. For each entry
 * the columns are ensured first, then the values are set on the part, and a named part finally
 * gets a row. Deinitialize drops the drawing's objects and the queue but keeps the symbol manager,
 * so that Initialize can follow again.
 */
#include "plugin/mechanical/BomManager.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"
#include "plugin/mechanical/HostServices.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/Deliverable.h"
#include "plugin/support/ManagerSlot.h"
#include "plugin/support/PluginConfiguration.h"

#include <algorithm>
#include <string>

namespace ovarin {
namespace {

constexpr const char* kNameColumn = "NAME";

// Constant initialisation makes the slot usable before any dynamic initialiser runs.
constinit ManagerSlot<BomManager> theManager;

} // namespace

BomManager* BomManager::InitInstance(const IAcadApplicationPtr& pAcadApp)
{
    return traced("InitInstance(pAcadApp)", [&] { return theManager.create(pAcadApp); });
}

BomManager* BomManager::Instance()
{
    return traced("Instance()", [] { return theManager.get(); });
}

void BomManager::Teardown()
{
    traced("Teardown()", [] { theManager.destroy(); });
}

BomManager::BomManager(IAcadApplicationPtr pAcadApp) : application_(std::move(pAcadApp))
{
    const TraceFrame frame("BomManager::ctor");
    symbolManager_ = requestService<IMcadSymbolBBMgrPtr>(application_);
}

BomManager::~BomManager()
{
    const TraceFrame frame("BomManager::dtor");
    // A destructor is noexcept by default, so an exception that left it would end the process.
    guarded([this] { Deinitialize(); });
}

HRESULT BomManager::Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC&)
{
    return traced("Initialize(pDocument, options)", [&] {
        Deinitialize();
        const mzComStringC tableName = PluginConfiguration::GetBomName();
        // Must be set before AccessTable, which fetches the model space from it.
        document_ = pDocument;
        if (!document_)
            return E_FAIL;
        bomManager_ = symbolManager_.GetBOMMgr();
        return bomManager_ ? AccessTable(tableName, bomTable_) : E_FAIL;
    });
}

HRESULT BomManager::Deinitialize()
{
    return traced("Deinitialize()", [this] {
        queue_.clear();
        bomTable_.reset();
        bomManager_.reset();
        document_.reset();
        return S_OK;
    });
}

HRESULT BomManager::AddToProcessQueue(const IAcadBlockPtr& pBlock, const IAcadBlockReferencePtr& pBlockReference,
                                      const IMcadPartReferencePtr& pPartReference, KeyValueList attributeMapping)
{
    return traced("AddToProcessQueue(pBlock, pBlockReference, pPartReference, attributeMapping)", [&] {
        queue_.push_back({pBlock, pBlockReference, pPartReference, std::move(attributeMapping)});
        return S_OK;
    });
}

HRESULT BomManager::ProcessQueue()
{
    return traced("ProcessQueue()", [this] {
        // An entry is popped only after both steps have succeeded, so the next call begins again
        // with the one that failed.
        for (; !queue_.empty(); queue_.pop_front()) {
            if (FAILED(EnsureColumns(queue_.front())) || FAILED(ProcessQueueItem(queue_.front())))
                return E_FAIL;
        }
        return S_OK;
    });
}

HRESULT BomManager::AccessTable(const mzComStringC& tableName, IMcadBOMPtr& pOutBOM) const
{
    return traced("AccessTable(tableName, pOutBOM)", [&] {
        pOutBOM.reset();
        const IAcadBlockPtr modelSpace = document_.GetModelSpace();
        bool exists = false;
        // A failed query is not taken for a missing table; otherwise a second one might be added.
        if (FAILED(bomManager_.BOMTableExists(tableName, exists)))
            return E_FAIL;
        // The table is opened if the drawing has it and added if not. Any success code of the host
        // is reduced to S_OK.
        const HRESULT code = exists ? bomManager_.GetBOMTable(modelSpace, tableName, pOutBOM)
                                    : bomManager_.AddBOMTable(tableName, pOutBOM);
        return SUCCEEDED(code) ? S_OK : E_FAIL;
    });
}

HRESULT BomManager::EnsureColumns(const BomProcessEntryS& entry) const
{
    return traced("EnsureColumns(entry)", [&] {
        for (const KeyValuePairS& pair : entry.attributeMapping) {
            if (FAILED(EnsureColumn(pair.key)))
                return E_FAIL;
        }
        return S_OK;
    });
}

HRESULT BomManager::EnsureColumn(const mzComStringC& columnName) const
{
    return traced("EnsureColumn(columnName)", [&] {
        return SUCCEEDED(addMissingColumn(symbolManager_, columnName, std::nullopt)) ? S_OK : E_FAIL;
    });
}

HRESULT BomManager::ProcessQueueItem(const BomProcessEntryS& item) const
{
    return traced("ProcessQueueItem(item)", [&] {
        mzComStringC name;
        if (FAILED(SetBomData(item.partReference, item.attributeMapping, name)))
            return E_FAIL;
        // A part without a name keeps the values just set but gets no row. AddEntry can therefore
        // rely on a name that is not empty.
        if (!name.isEmpty() && FAILED(AddEntry(item.partReference, item.blockReference, name)))
            return E_FAIL;
        AutoCadUtilities::RegenerateDocument(document_);
        return S_OK;
    });
}

HRESULT BomManager::SetBomData(const IMcadPartReferencePtr& pPartReference, const KeyValueList& attributeMapping,
                               mzComStringC& outNameInBOM) const
{
    return traced("SetBomData(pPartReference, attributeMapping, outNameInBOM)", [&] {
        // An empty value is not written, so it does not blank what the part holds in that column.
        // If "NAME" occurs twice the last one counts, even when it is empty; if it is absent,
        // outNameInBOM is left alone.
        for (const KeyValuePairS& pair : attributeMapping) {
            if (pair.key == kNameColumn)
                outNameInBOM = pair.value;
            if (!pair.value.isEmpty())
                throwIfFailed(bomManager_.SetPartData(pPartReference, pair.key, pair.value));
        }
        return S_OK;
    });
}

HRESULT BomManager::AddEntry(const IAcadObjectPtr& pPartReference, const IAcadBlockReferencePtr& pBlockReference,
                             const mzComStringC& nameInBOM) const
{
    return traced("AddEntry(pPartReference, pBlockReference, nameInBOM)", [&] {
        const std::int32_t blockId = pBlockReference.GetObjectID32();
        const std::int32_t partId = pPartReference.GetObjectID32();

        // The list starts with all rows and is thinned out to those of this name.
        const IMcadBOMItemsPtr namesakes = bomTable_.GetItems();
        bool holdsOtherParts = false;
        std::int64_t highestNumber = 0;
        // Runs from the end because removing a row shifts those behind it. The highest number is
        // taken before a row can be removed, so it covers the whole table: rows 1, 2 and 5 lead to
        // "6", an empty table to "1".
        for (std::int32_t i = namesakes.GetCount(); i-- > 0;) {
            const IMcadBOMItemPtr item = namesakes.Item(i);
            highestNumber = std::max<std::int64_t>(highestNumber, item.GetItemNumber().toInt());
            mzComStringC name;
            // The result may be ignored: on failure the name stays empty, differs from nameInBOM
            // and marks the row as another part's.
            GetTableValue(item, kNameColumn, name);
            // A foreign row that cannot be taken off the list would be merged with this part, so a
            // failed removal rules out merging below.
            if (name != nameInBOM && FAILED(namesakes.Remove(i)))
                holdsOtherParts = true;
        }

        IMcadBOMItemPtr row;
        if (FAILED(bomTable_.AddItem(blockId, partId, std::to_string(highestNumber + 1).c_str(), row)))
            return E_FAIL;
        // With the new row on the list, a count above 1 means that at least one earlier row has
        // this name.
        throwIfFailed(namesakes.Add(row));

        // Rows that stay apart are still a true bill of materials, so merging may be left out or fail.
        if (namesakes.GetCount() > 1 && !holdsOtherParts && thisDeliverable().mergesBomRows) {
            // Merging needs the newer table interface. Where the host does not offer it, the rows
            // stay separate and the entry still succeeds.
            if (const auto table = bomTable_.as<IMcadBOM2Ptr>())
                table.MergeItems(namesakes);
        }
        return S_OK;
    });
}

// Searches the row's column and value pairs and takes the first match. A row without data is
// treated as having no columns; if the column is not found, outValue keeps its content and the
// result is E_FAIL.
HRESULT BomManager::GetTableValue(const IMcadBOMItemPtr& pItem, const mzComStringC& columnName, mzComStringC& outValue)
{
    return traced("GetTableValue(pItem, columnName, outValue)", [&] {
        const std::u16string wanted = columnName.toU16String();
        for (const auto& [column, value] : pItem.GetData().value_or(Variant::TextPairs())) {
            if (column == wanted) {
                outValue = mzComStringC(value);
                return S_OK;
            }
        }
        return E_FAIL;
    });
}

} // namespace ovarin
