#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/host/Application.h"

#include <cstdint>
#include <memory>

namespace ovarin {

class AppEventsHandler;
class IUIManager;

/// The plug-in object. Creating it starts the plug-in and letting go of it shuts the plug-in down; one exists at a
/// time. Everything runs on the host's thread. An operation may raise the `ComError` of a failed host call.
class IAutoCadPlugin : public std::enable_shared_from_this<IAutoCadPlugin> {
public:
    /// Starts the plug-in in that host. Null when `pAcadApp` is not the host application, or the plug-in runs already.
    /// Raises when it is empty or the start-up fails, and then leaves nothing behind.
    static std::shared_ptr<IAutoCadPlugin> Create(const IDispatchPtr& pAcadApp);

    /// From the beginning of the start-up to the end of the shut-down.
    static bool IsRunning();

    virtual ~IAutoCadPlugin() = default;

    /// Imports `sourceFile` into a new drawing and saves that as `targetFile`; a batched drawing is closed again.
    /// `command` is "META3DV2" for a neutral 2D document or "NATIVE".
    virtual HRESULT ConvertFile(const mzComStringC& command, const mzComStringC& sourceFile,
                                const mzComStringC& targetFile, bool batched) = 0;

    virtual IAcadApplicationPtr GetAutoCadHandle() = 0;
    /// The active drawing, or a new one when the host has none. Empty when it cannot open one.
    virtual IAcadDocumentPtr GetCurrentDocument() = 0;
    /// Null early in the start-up and late in the shut-down.
    virtual IUIManager* GetUIManager() = 0;
    virtual ComPtr<AppEventsHandler> GetAppEvents() = 0;

    virtual HRESULT DisplayCommandWindowMessage(const mzComStringC& message) = 0;
    virtual HRESULT DisplayBoxMessage(const mzComStringC& title, const mzComStringC& message) = 0;

    /// Places the last imported part once more.
    virtual HRESULT ImportAgain() = 0;
    /// These three open the catalogue, the last two after the user has picked a part in the drawing. The next
    /// delivery finishes the command.
    virtual HRESULT Import() = 0;
    virtual HRESULT ImportNewView() = 0;
    virtual HRESULT Replace() = 0;
    /// Imports a neutral 2D document that the user chooses in a file dialog.
    virtual HRESULT LoadTR2() = 0;
    /// Checks a block that the user selects in to the catalogue.
    virtual HRESULT Export() = 0;

    /// Where every delivered part arrives. An empty format or file name becomes that of the last import.
    virtual HRESULT OnImport(mzComStringC& format, mzComStringC& fileName) = 0;
    /// Whether `OnImport` or `ConvertFile` is under way, perhaps waiting in a pick. Meanwhile both give E_FAIL.
    virtual bool IsImporting() const = 0;

    /// Runs the catalogue's command of that key. Never raises and always succeeds.
    virtual HRESULT CallBack(std::int32_t key) = 0;

    virtual HRESULT SelectPoint3D(const mzComStringC& message, double& x, double& y, double& z) = 0;
    /// Ends the pick that is open.
    virtual HRESULT AbortCommand() = 0;
};

/// Puts the shut-down off for as long as the result lives. Whoever calls something that waits for the user needs this,
/// since the host may let go of the plug-in meanwhile. Empty for null, and during start-up and shut-down.
[[nodiscard]] inline std::shared_ptr<IAutoCadPlugin> keepRunning(IAutoCadPlugin* plugin)
{
    return plugin ? plugin->weak_from_this().lock() : nullptr;
}

} // namespace ovarin
