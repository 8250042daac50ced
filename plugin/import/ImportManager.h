#pragma once

#include "plugin/import/IImportStrategy.h"

namespace ovarin {

/// Owns the import strategies from start-up to shut-down, and chooses among them. For the host's thread only.
class ImportManager {
public:
    ImportManager() = delete;

    static HRESULT Initialize(const IAcadApplicationPtr& pAcadApp);

    /// Lends out the first strategy that accepts; E_FAIL and null when none does.
    static HRESULT GetImportStrategy(const mzComStringC& format, const IDispatchPtr& pToReplace,
                                     IImportStrategy*& pOutResult);

    static HRESULT Deinitialize();
};

} // namespace ovarin
