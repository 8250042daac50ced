#pragma once

#include "libs/host/Application.h"
#include "libs/model/math/vectorC3d.h"
#include "libs/model/shell/ShellDocument.h"

namespace ovarin {

/// Makes a new, uniquely named block of the drawing that a check-out document wants from the checkout pool, and gives
/// an unrotated reference to it in the model space. The pool is afterwards as it was.
///
/// E_FAIL, with the user's drawing untouched, when the document wants no file or one outside the pool, or the file
/// cannot be copied or inserted.
HRESULT insertNativeDrawing(const IAcadDocumentPtr& document, const pShellDocCheckoutC& checkout,
                            const vectorC3d& position, IAcadBlockReferencePtr& result);

} // namespace ovarin
