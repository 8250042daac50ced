#pragma once

#include "plugin/import/IImportStrategy.h"

namespace ovarin {

/// The base of the strategies that build plain blocks and solids, with no Mechanical structure around them.
class ManualStructureStrategy : public IImportStrategy {
public:
    explicit ManualStructureStrategy(IAcadApplicationPtr pAcadApp) : application_(std::move(pAcadApp)) {}
    ManualStructureStrategy(const ManualStructureStrategy&) = delete;
    ManualStructureStrategy& operator=(const ManualStructureStrategy&) = delete;

    /// Nothing ties plain views together, so a further one is just another import.
    HRESULT AddView(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                    double rotation) final
    {
        return Import(pDocument, fileName, position, rotation);
    }

protected:
    const IAcadApplicationPtr& application() const { return application_; }

    /// The drawing of the import that is running; empty between imports.
    const IAcadDocumentPtr& document() const { return document_; }
    void setDocument(const IAcadDocumentPtr& pDocument) { document_ = pDocument; }

private:
    IAcadApplicationPtr application_;
    IAcadDocumentPtr document_;
};

} // namespace ovarin
