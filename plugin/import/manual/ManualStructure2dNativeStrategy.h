#pragma once

#include "libs/model/shell/ShellDocument.h"
#include "plugin/import/Placement.h"
#include "plugin/import/manual/ManualBlockStrategy.h"

namespace ovarin {

/// Inserts a host drawing from the checkout pool as a plain block, and gives it the part's attributes. The delivered
/// file is the check-out document that names the drawing.
class ManualStructure2dNativeStrategy final : public ManualBlockStrategy {
public:
    using ManualBlockStrategy::ManualBlockStrategy;

    /// The target is not examined.
    bool Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace) override;

    HRESULT Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                   double rotation) override;

private:
    HRESULT ConvertDocument2d(const pShellDocCheckoutC& doc, const IAcadBlockPtr& pParent, const Placement& placement);
};

} // namespace ovarin
