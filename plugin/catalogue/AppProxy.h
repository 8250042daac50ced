#pragma once

#include "libs/TRovCadComm/cadApplicationProxyC.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/platform/ole.h"
#include "plugin/catalogue/CallbackHandler.h"

#include <array>

namespace ovarin {

/// The plug-in as the catalogue sees it: the object whose methods it calls by name, and the owner of the three
/// receivers of deliveries. The catalogue may keep it beyond `Teardown`; its commands then do nothing.
class AppProxy final : public TRovCadComm::cadApplicationProxyC {
public:
    /// Makes the one proxy unless it exists, and attaches it to `plugin`.
    static mzComObjPtrT<AppProxy> InitInstance(IAutoCadPlugin* plugin);
    /// Empty before `InitInstance` and after `Teardown`.
    static mzComObjPtrT<AppProxy> Instance();
    /// Ends the connections and detaches the plug-in.
    static void Teardown();

    static const proxyClassDescS& staticDescription();

    AppProxy();
    ~AppProxy() override;

    void SetAddin(IAutoCadPlugin* plugin);

    /// Brings up the catalogue application that serves `format`, starting it if need be, and opens the part `mident`
    /// in it unless that is empty.
    void OpenInCatalogue(const mzComStringC& format, const mzComStringC& mident);
    /// The catalogue applications that serve one of the three standard formats.
    mzComVariantArrayC GetServerApplications(const mzComStringC& format);

    // The commands answer 1 whatever came of them: they tell the user themselves.
    int GaldrixMgr2d();
    int GaldrixMgr3d();
    int InsertAgain();
    int InsertNewView();
    int Replace();
    int LoadTR2();
    int CallPartCheckin();

    /// Ends the three connections.
    int PreTerminate();
    /// Whether parts are built as Mechanical components. True when that cannot be asked just now.
    bool IsMechanical();
    /// 1 when the file was converted and saved, else 0.
    int ConvertFile(const mzComStringC& command, const mzComStringC& sourceFile, const mzComStringC& targetFile,
                    bool batched);

    const proxyClassDescS& classDescription() const override { return staticDescription(); }
    /// Knows "iface.measure" besides the engine's objects.
    mzStatus getObject(const mzComStringC& name, mzComPtrT<mzIDispatch>& out) override;
    /// Opens the three connections.
    mzStatus OnApplicationInitialized() override;
    mzComStringC CadName() override;
    mzComStringC CadVersion() override;
    mzStatus showMessageBox(const mzComStringC& msg, std::int32_t buttons, std::int32_t& reply) override;
    mzStatus showWindowMessage(const mzComStringC& msg) override;

private:
    int run(HRESULT (IAutoCadPlugin::*command)());

    IAutoCadPlugin* plugin_ = nullptr;
    /// For 2D, 3D and native parts.
    std::array<CallbackHandler, 3> receivers_;
    bool askingForMechanical_ = false;
};

} // namespace ovarin
