#pragma once

#include "libs/model/drawing/m2dDrawingC.h"
#include "plugin/import/Placement.h"
#include "plugin/import/manual/ManualBlockStrategy.h"

namespace ovarin {

/// Builds a neutral 2D document as plain blocks. A figure becomes one new block; a drawing becomes one that holds a
/// reference to a new block for each of its figures.
class ManualStructure2dImportStrategy final : public ManualBlockStrategy {
public:
    using ManualBlockStrategy::ManualBlockStrategy;

    bool Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace) override;

    /// E_FAIL, with the drawing untouched, for a document that is neither a figure nor a drawing.
    HRESULT Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                   double rotation) override;

private:
    HRESULT ConvertDocument2d(const m2dDocumentC& doc, const IAcadBlockPtr& pParent, const Placement& placement);

    /// Only the root of a document shows its display attribute.
    HRESULT ConvertFigure2d(const m2dFigureC& figure, const IAcadBlockPtr& pParent, const Placement& placement,
                            bool isRoot);
    HRESULT ConvertDrawing(const m2dDrawingC& drawing, const IAcadBlockPtr& pParent, const Placement& placement);
};

} // namespace ovarin
