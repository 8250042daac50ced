#include "plugin/shell/AutoCadPlugin.h"

#include "libs/TRovCadComm/Application.h"
#include "plugin/catalogue/AppProxy.h"
#include "plugin/catalogue/MeasureProxy.h"
#include "plugin/conversion/LayerManager.h"
#include "plugin/import/ImportManager.h"
#include "plugin/mechanical/BomManager.h"
#include "plugin/mechanical/MechanicalStructureManager.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/PluginConfiguration.h"
#include "plugin/ui/UIManager.h"

namespace ovarin {
namespace {

constexpr int kEngineStartFlags = 1;

constexpr const char* kApplicationName = "ovarin";
constexpr int kMajorVersion = 9;
constexpr int kMinorVersion = 0;
constexpr int kRevision = 7;
constexpr int kBuild = 120540;

/// The managers and proxies exist once, so a second plug-in object would take them from under the first.
bool isRunning = false;

void takeOff(std::unique_ptr<IUIComponent>& component) noexcept
{
    if (const std::unique_ptr<IUIComponent> leaving = std::move(component))
        guarded([&] { leaving->Terminate(); });
}

} // namespace

std::shared_ptr<IAutoCadPlugin> IAutoCadPlugin::Create(const IDispatchPtr& pAcadApp)
{
    return traced("Create(pAcadApp)", [&]() -> std::shared_ptr<IAutoCadPlugin> {
        if (!pAcadApp)
            throw ComError(E_POINTER);
        IAcadApplicationPtr application;
        if (isRunning || FAILED(pAcadApp.query(application)))
            return nullptr;
        return std::make_shared<AutoCadPlugin>(std::move(application));
    });
}

bool IAutoCadPlugin::IsRunning()
{
    return isRunning;
}

AutoCadPlugin::AutoCadPlugin(IAcadApplicationPtr pAcadApp) : application_(std::move(pAcadApp))
{
    const TraceFrame frame("AutoCadPlugin::ctor init state");

    // The proxies and managers point to this object, so they must not outlive a start-up that raises.
    ScopeExit undo([this] { shutDown(); });
    isRunning = true;
    startCatalogue(frame);
    startManagers(frame);
    startUserInterface();
    startEventHandling();
    undo.dismiss();
    frame.checkpoint();
}

AutoCadPlugin::~AutoCadPlugin()
{
    const TraceFrame frame("AutoCadPlugin::dtor");
    shutDown();
}

void AutoCadPlugin::startCatalogue(const TraceFrame& frame)
{
    TRovCadComm::TRovCadCommInit(kEngineStartFlags);
    frame.checkpoint();

    MeasureProxy::InitInstance(this);
    AppProxy::InitInstance(this);
    TRovCadComm::setUserApplication(mzIDispatchC(AppProxy::Instance()->getDispatch()), kApplicationName,
                                    TRovCadComm::formatVersionText(kMajorVersion, kMinorVersion, kRevision, kBuild));
    frame.checkpoint();

    PluginConfiguration::LoadGlobalOptions();
    frame.checkpoint();
}

void AutoCadPlugin::startManagers(const TraceFrame& frame)
{
    LayerManager::InitInstance(application_);
    ImportManager::Initialize(application_);
    frame.checkpoint();

    if (AutoCadUtilities::IsBomManagerAvailable(application_))
        BomManager::InitInstance(application_);
    if (AutoCadUtilities::IsMechanicalStructureManagerAvailable(application_))
        MechanicalStructureManager::InitInstance(application_);
    frame.checkpoint();
}

void AutoCadPlugin::startUserInterface()
{
    IUIManager* manager = UIManager::InitInstance(this);
    if (PluginConfiguration::DoDisplayMenu())
        menu_ = manager->CreateUserInterface(kMenuEnvironment);
    if (PluginConfiguration::DoDisplayToolbar())
        toolbar_ = manager->CreateUserInterface(kToolbarEnvironment);
    OnEndCommand({});
}

void AutoCadPlugin::startEventHandling()
{
    traceLine("event handler calls");
    events_ = ComPtr<AppEventsHandler>::adopt(new AppEventsHandler(application_));
    events_->AddVisualStyleChangedEventHandler(&visualStyleListener_);
    events_->AddEndCommandEventHandler(&endCommandListener_);
    events_->SetEventHandlingState(true);
}

void AutoCadPlugin::stopEventHandling() noexcept
{
    if (!events_)
        return;
    guarded([this] { events_->SetEventHandlingState(false); });
    events_->RemoveVisualStyleChangedEventHandler(&visualStyleListener_);
    events_->RemoveEndCommandEventHandler(&endCommandListener_);
    events_.reset();
}

void AutoCadPlugin::shutDown() noexcept
{
    stopEventHandling();
    takeOff(toolbar_);
    takeOff(menu_);
    guarded(UIManager::Teardown);
    guarded(BomManager::Teardown);
    guarded(MechanicalStructureManager::Teardown);
    guarded(ImportManager::Deinitialize);
    guarded(LayerManager::Teardown);
    guarded(MeasureProxy::Teardown);
    guarded(AppProxy::Teardown);
    guarded(TRovCadComm::TRovCadCommTerm);
    isRunning = false;
}

IAcadApplicationPtr AutoCadPlugin::GetAutoCadHandle()
{
    return traced("GetAutoCadHandle()", [this] { return application_; });
}

IAcadDocumentPtr AutoCadPlugin::GetCurrentDocument()
{
    return traced("GetCurrentDocument()", [this] {
        IAcadDocumentPtr document;
        if (SUCCEEDED(application_.get_ActiveDocument(document)))
            return document;
        // A busy host refuses as well. A new drawing would then take the part that replaces one in the user's.
        if (const IAcadDocumentsPtr documents = application_.GetDocuments(); documents.GetCount() == 0)
            documents.Add(document);
        return document;
    });
}

IUIManager* AutoCadPlugin::GetUIManager()
{
    return UIManager::Instance();
}

IUIManager& AutoCadPlugin::userInterface()
{
    IUIManager* manager = GetUIManager();
    if (!manager)
        throw ComError(E_POINTER);
    return *manager;
}

ComPtr<AppEventsHandler> AutoCadPlugin::GetAppEvents()
{
    const TraceFrame frame("AutoCadPlugin::GetAppEvents");
    if (events_)
        frame.checkpoint();
    return events_;
}

HRESULT AutoCadPlugin::DisplayCommandWindowMessage(const mzComStringC& message)
{
    return traced("DisplayCommandWindowMessage(message)", [&] {
        IUIManager* manager = GetUIManager();
        return manager ? manager->DisplayCommandWindowMessage(message) : S_OK;
    });
}

HRESULT AutoCadPlugin::DisplayBoxMessage(const mzComStringC& title, const mzComStringC& message)
{
    return traced("DisplayBoxMessage(title, message)", [&] {
        IUIManager* manager = GetUIManager();
        return manager ? manager->DisplayBoxMessage(title, message) : S_OK;
    });
}

HRESULT AutoCadPlugin::SelectPoint3D(const mzComStringC& message, double& x, double& y, double& z)
{
    IUIManager* manager = GetUIManager();
    return manager ? manager->SelectPoint3D(message, x, y, z) : E_FAIL;
}

HRESULT AutoCadPlugin::AbortCommand()
{
    IUIManager* manager = GetUIManager();
    return manager ? manager->AbortCommand() : E_FAIL;
}

void AutoCadPlugin::OnVisualStyleChanged(const mzComStringC&)
{
    forEachComponent([](IUIComponent& component) {
        component.Terminate();
        component.Initialize();
    });
}

void AutoCadPlugin::OnEndCommand(const mzComStringC&)
{
    forEachComponent([](IUIComponent& component) { component.Initialize(); });
}

void AutoCadPlugin::forEachComponent(const std::function<void(IUIComponent&)>& step)
{
    for (IUIComponent* component : {menu_.get(), toolbar_.get()}) {
        if (component)
            guarded([&] { step(*component); });
    }
}

} // namespace ovarin
