#pragma once

#include "plugin/catalogue/options/OptionPages.h"

namespace ovarin {

/// The settings of the catalogue's batch conversion. A library that carries this class registers the page at load.
class mDllBatchExportPageC : public mDllIfaceOptionPageC {
public:
    /// Owns a new page.
    mDllBatchExportPageC();
    /// Views `node`, and describes the page in it unless it has an identifier already.
    explicit mDllBatchExportPageC(metaTreePtrT node);

private:
    void describe() const;
};

} // namespace ovarin
