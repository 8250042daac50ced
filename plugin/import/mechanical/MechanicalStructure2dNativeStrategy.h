#pragma once

#include "libs/model/shell/ShellDocument.h"
#include "plugin/import/mechanical/MechanicalStrategy.h"

namespace ovarin {

/// Builds a checked-out drawing as a Mechanical component with one view, while the structure mode is on. The drawing
/// is inserted as it is, whatever its units.
class MechanicalStructure2dNativeStrategy final : public MechanicalStrategy {
public:
    using MechanicalStrategy::MechanicalStrategy;

    /// The target plays no part.
    bool Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace) override;
    /// Asks the user for the component to extend.
    HRESULT AddView(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                    double rotation) override;
    HRESULT Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                   double rotation) override;
    HRESULT Replace(const IAcadDocumentPtr& pAcadDocument, const mzComStringC& fileName,
                    const IDispatchPtr& pToReplace) override;

private:
    HRESULT Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options) override;
    HRESULT Deinitialize() override;

    HRESULT ConvertDocument2d(const pShellDocCheckoutC& doc, Destination destination);
    HRESULT CreateComponent(const mzComStringC& componentName, const IMcadComponentPtr& pParent,
                            IMcadComponentPtr& pOutResult);
    static HRESULT ConvertBomAttributes(const pShellDocCheckoutC& doc,
                                        const IMcadComponentDefinitionPtr& pComponentDefinition);
    HRESULT CreateView(const mzComStringC& viewName, const pShellDocCheckoutC& doc, const Destination& destination);
    /// Makes a block of the wanted drawing, and leaves one reference to it at the origin of the model space.
    HRESULT ImportDWG(const pShellDocCheckoutC& doc, ObjectIdList& outResults);
};

} // namespace ovarin
