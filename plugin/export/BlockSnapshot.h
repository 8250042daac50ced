#pragma once

#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "libs/host/Application.h"

#include <optional>

namespace ovarin {

/// The drawing file and the bitmap of one block reference, with its base point at the origin.
///
/// The host writes entities where they stand. So the user's own reference is moved to the origin for the time, and the
/// view is zoomed to it. Position, rotation and view are put back however that ends.
struct BlockSnapshot {
    IAcadApplicationPtr application;
    IAcadDocumentPtr document;
    IAcadBlockReferencePtr reference;
    IAcadSelectionSetPtr selection; ///< Holds the reference and nothing else.
    mzComPathC drawingFile;
    mzComPathC bitmapFile;

    /// Without a base point, the reference is written unrotated and about its centre.
    /// A host failure gives E_FAIL or raises a `ComError`.
    HRESULT write(const std::optional<Point3d>& basePoint) const;
};

} // namespace ovarin
