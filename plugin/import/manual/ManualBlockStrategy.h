#pragma once

#include "libs/host/mechanical/Bom.h"
#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "plugin/import/manual/ManualStructureStrategy.h"

#include <functional>

namespace ovarin {

/// The base of the two strategies that make a plain block of a delivered tree file.
class ManualBlockStrategy : public ManualStructureStrategy {
public:
    using ManualStructureStrategy::ManualStructureStrategy;

    /// The successor gets the insertion point and the rotation. Raises E_POINTER for a target that is no block
    /// reference.
    HRESULT Replace(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                    const IDispatchPtr& pToReplace) final;

    /// Hands the drawing to the layer manager and to the BOM manager. Always S_OK, as is the next.
    HRESULT Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options);
    /// Takes it away again from those that exist, and drops the rows that are still queued.
    HRESULT Deinitialize();

protected:
    /// Runs `convert` between `Initialize` and `Deinitialize`. Any failure code becomes E_FAIL, and any exception the
    /// text that tells the user of a failed import.
    HRESULT buildIn(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options,
                    const std::function<HRESULT()>& convert);

    // The bill of materials. Where there is no BOM manager, no part wants a row and nothing is queued.

    bool wantsBomRow(const mDocumentCreationOptionsC& options) const;
    static HRESULT addPartReference(const IAcadBlockPtr& parent, const vectorC3d& point, IMcadPartReferencePtr& result);
    /// For a part that wants a row. `mapping` names the list of attributes that fills it.
    static HRESULT queueBomRow(const IAcadBlockPtr& block, const IAcadBlockReferencePtr& reference,
                               const IMcadPartReferencePtr& partReference, const mDocumentCreationOptionsC& options,
                               const mzComStringC& mapping);
    HRESULT writeBomRows() const;
};

} // namespace ovarin
