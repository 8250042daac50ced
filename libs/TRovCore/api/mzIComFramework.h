#pragma once

#include "libs/TRovCore/api/mzIException.h"

namespace ovarin {

/// The engine's application framework. It may also answer the two message interfaces below.
class mzIComFramework : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIComFramework"};
    static constexpr std::uint32_t kRegister = 0;
    static constexpr std::uint32_t kWithdraw = 128;

    virtual mzStatus setApplicationInfo(const mzComStringC& name, const mzComStringC& version,
                                        const mzComStringC& vendor, const mzComStringC& group,
                                        const mzComStringC& configName) = 0;
    /// `flags` is kRegister or kWithdraw. The object to withdraw may be null.
    virtual mzStatus registerApplicationObject(mzIUnknown* object, std::uint32_t flags) = 0;
    /// The object that takes the framework's late-bound calls; query it for "mzIDispatch".
    virtual mzStatus getDispatch(mzComPtrC& out) = 0;
    /// The final step of the start.
    virtual mzStatus initApplication(std::int32_t flags) = 0;
    /// `window` is the operating system's handle of the window that owns the engine's dialogs.
    virtual mzStatus setDialogParent(void* window) = 0;

protected:
    ~mzIComFramework() = default;
};

/// Shows messages to the user.
class mzIComAppMessageIface : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIComAppMessageIface"};

    virtual mzStatus showMessageBox(const mzComStringC& text, std::int32_t buttons, std::int32_t& reply) = 0;
    virtual mzStatus showWindowMessage(const mzComStringC& text) = 0;

protected:
    ~mzIComAppMessageIface() = default;
};

/// Shows exception chains to the user.
class mzIComAppMessageIfaceExt : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIComAppMessageIfaceExt"};

    virtual mzStatus showException(const mzComPtrT<mzIException>& exception, const mzComStringC& text) = 0;

protected:
    ~mzIComAppMessageIfaceExt() = default;
};

} // namespace ovarin
