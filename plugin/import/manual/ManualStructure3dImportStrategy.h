#pragma once

#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "plugin/import/manual/ManualStructureStrategy.h"

namespace ovarin {

/// Has the host import a STEP file, and places the block references and solids that this adds to the model space.
/// Their blocks are marked, so that a later replace asks the catalogue for a 3D part again.
class ManualStructure3dImportStrategy final : public ManualStructureStrategy {
public:
    /// The tag of the invisible attribute definition that is the mark.
    static constexpr const char* kMarkTag = "TROV_3D";

    using ManualStructureStrategy::ManualStructureStrategy;

    /// Raises a `ComError` when the host cannot tell what the target is.
    bool Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace) override;

    /// E_FAIL when the name cannot be typed into a command, the host refuses a command, the import adds nothing, or
    /// what it adds cannot be placed. A solid is not rotated.
    HRESULT Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                   double rotation) override;

    /// The successor gets the position, but not the rotation. Raises E_POINTER for a target that is no entity.
    HRESULT Replace(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                    const IDispatchPtr& pToReplace) override;

    HRESULT Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options);
    HRESULT Deinitialize();

private:
    HRESULT ConvertDocument(const mzComStringC& fileName, const vectorC3d& position, double rotationAngle);
};

} // namespace ovarin
