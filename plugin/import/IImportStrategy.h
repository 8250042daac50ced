#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/host/Application.h"
#include "libs/model/math/vectorC3d.h"

namespace ovarin {

/// One way of building a delivered part in a drawing.
///
/// `position` is in world coordinates and `rotation` in radians. An operation that fails returns a failure code, or
/// throws an `mzComStringC` that tells the user why, or a `ComError`. What it had built until then stays.
class IImportStrategy {
public:
    /// `pToReplace` is empty when nothing is to be replaced.
    virtual bool Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace) = 0;

    /// Adds a further view of a part that is already in the drawing.
    virtual HRESULT AddView(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                            double rotation) = 0;

    virtual HRESULT Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                           double rotation) = 0;

    /// Puts the part in the place of another, which is deleted only once its successor is complete.
    virtual HRESULT Replace(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                            const IDispatchPtr& pToReplace) = 0;

    virtual ~IImportStrategy() = default;
};

} // namespace ovarin
