#pragma once

#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/shell/AppEventsHandler.h"
#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/support/IUIComponent.h"

#include <functional>

namespace ovarin {

class IImportStrategy;

/// The plug-in object. Its start-up and shut-down are in AutoCadPlugin.cpp, its commands in Commands.cpp.
class AutoCadPlugin final : public IAutoCadPlugin {
public:
    explicit AutoCadPlugin(IAcadApplicationPtr pAcadApp);
    AutoCadPlugin(const AutoCadPlugin&) = delete;
    AutoCadPlugin& operator=(const AutoCadPlugin&) = delete;
    ~AutoCadPlugin() override;

    HRESULT ConvertFile(const mzComStringC& command, const mzComStringC& sourceFile, const mzComStringC& targetFile,
                        bool batched) override;
    IAcadApplicationPtr GetAutoCadHandle() override;
    IAcadDocumentPtr GetCurrentDocument() override;
    IUIManager* GetUIManager() override;
    ComPtr<AppEventsHandler> GetAppEvents() override;
    HRESULT DisplayCommandWindowMessage(const mzComStringC& message) override;
    HRESULT DisplayBoxMessage(const mzComStringC& title, const mzComStringC& message) override;
    HRESULT ImportAgain() override;
    HRESULT Import() override;
    HRESULT ImportNewView() override;
    HRESULT Replace() override;
    HRESULT LoadTR2() override;
    HRESULT Export() override;
    HRESULT OnImport(mzComStringC& format, mzComStringC& fileName) override;
    bool IsImporting() const override { return importing_; }
    HRESULT CallBack(std::int32_t key) override;
    HRESULT SelectPoint3D(const mzComStringC& message, double& x, double& y, double& z) override;
    HRESULT AbortCommand() override;

    /// The new workspace has neither menu nor toolbar: builds both again.
    void OnVisualStyleChanged(const mzComStringC& workspace);
    /// Builds what could not be built so far.
    void OnEndCommand(const mzComStringC& command);

private:
    enum class Mode { import, replace, newView };

    /// What the next delivery is for.
    struct PendingCommand {
        Mode mode = Mode::import;
        /// The part that the user picked, for replace and new view.
        IDispatchPtr target;
    };

    /// Runs `step` on the menu and then on the toolbar, where they are shown. An element that the host refuses to build
    /// is built when the next command ends, and keeps neither the other element nor the start-up from going on.
    void forEachComponent(const std::function<void(IUIComponent&)>& step);

    void startCatalogue(const TraceFrame& frame);
    void startManagers(const TraceFrame& frame);
    void startUserInterface();
    void startEventHandling();
    void stopEventHandling() noexcept;
    /// Undoes as much of the start-up as has been done. A step that fails does not stop the later ones.
    void shutDown() noexcept;

    /// The UI manager, for a command that cannot do without. Raises E_POINTER when there is none.
    IUIManager& userInterface();
    /// Sets what the next delivery is for, and opens the catalogue.
    void awaitDelivery(PendingCommand command, const mzComStringC& format, const mzComStringC& mident);
    /// Where the delivery for `command` is built: a replace and an added view end in the drawing of the part that the
    /// user picked, which need not be the active one by then; anything else in the active drawing.
    IAcadDocumentPtr drawingFor(const PendingCommand& command);
    /// Throws the text that tells the user why it failed.
    void place(const PendingCommand& command, IImportStrategy& strategy, const IAcadDocumentPtr& document,
               const mzComStringC& fileName);
    HRESULT refuseSelection(HRESULT result);

    IAcadApplicationPtr application_;
    std::unique_ptr<IUIComponent> menu_;
    std::unique_ptr<IUIComponent> toolbar_;
    PendingCommand pending_;
    /// The strategies and their managers serve one import at a time.
    bool importing_ = false;
    mzComStringC lastFormat_;
    mzComStringC lastFileName_;
    ComPtr<AppEventsHandler> events_;
    VisualStyleChangedEventHandler<AutoCadPlugin> visualStyleListener_{this, &AutoCadPlugin::OnVisualStyleChanged};
    EndCommandEventHandler<AutoCadPlugin> endCommandListener_{this, &AutoCadPlugin::OnEndCommand};
};

} // namespace ovarin
