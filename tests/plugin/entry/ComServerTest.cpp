#include "libs/platform/ComPtr.h"
#include "libs/platform/Library.h"
#include "libs/platform/Registry.h"
#include "libs/platform/Text.h"
#include "plugin/entry/com/Iovarin2d.h"
#include "standins/catalogue/Catalogue.h"
#include "standins/host/Host.h"
#include "standins/scenario/ComClient.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ovarin {
namespace {

namespace fs = std::filesystem;
using platform::RegistryRoot;

const std::string kClassId = "{559B8A3F-2D48-4D4C-8160-E7BD2FE2283E}";
const std::string kAppId = "{7B8E1428-A925-4C2D-ACF0-E6856938E938}";
const std::string kLibraryId = "{DA6FB124-E2E4-4433-B61D-ECDB1C485D65}";

std::string binary(const std::string& name)
{
    return fs::absolute(fs::path(OVARIN_BIN_FOLDER) / name).make_preferred().string();
}

const std::string kServer = binary("ovarin2008_" OVARIN_BITS ".dll");

/// A value below the classes of that hive, or "missing".
std::string classValue(RegistryRoot root, const std::string& key, const std::string& name = "")
{
    const auto text = platform::readRegistryText(root, platform::fromUtf8("Software\\Classes\\" + key),
                                                 platform::fromUtf8(name), 1024);
    return text ? platform::toUtf8(*text) : "missing";
}

void expectRegistration(RegistryRoot root, bool isRegistered)
{
    const struct {
        std::string key, name, value;
    } rows[] = {
        {"AppID\\" + kAppId, "", "ovarin2d"},
        {"AppID\\ovarin2d.DLL", "AppID", kAppId},
        {"ovarin2d.ovarin2d.1\\CLSID", "", kClassId},
        {"ovarin2d.ovarin2d", "", "ovarin2d Class"},
        {"ovarin2d.ovarin2d\\CurVer", "", "ovarin2d.ovarin2d.1"},
        {"CLSID\\" + kClassId + "\\VersionIndependentProgID", "", "ovarin2d.ovarin2d"},
        {"CLSID\\" + kClassId + "\\InprocServer32", "", kServer},
        {"CLSID\\" + kClassId + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {"CLSID\\" + kClassId + "\\TypeLib", "", kLibraryId},
    };
    for (const auto& row : rows)
        EXPECT_EQ(classValue(root, row.key, row.name), isRegistered ? row.value : "missing") << row.key;
}

int regsvr32(const std::string& options)
{
    return std::system(("regsvr32 /s " + options + " \"" + kServer + "\"").c_str());
}

void setClassKey(const std::string& key, const std::string& value)
{
    ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), 0), ERROR_SUCCESS);
}

/// Plays the host's loader, in a process of its own that knows the server only by its registration.
std::string outputOfLoaderScript()
{
    const std::string stageClassId = "{0E5B7C1A-6F0D-4E57-9B53-0A1D5C2E7F10}";
    setClassKey("ovarin.ScriptStage\\CLSID", stageClassId);
    setClassKey("CLSID\\" + stageClassId + "\\InprocServer32", binary("script_stage.dll"));
    EXPECT_EQ(RegSetKeyValueA(HKEY_CLASSES_ROOT, ("CLSID\\" + stageClassId + "\\InprocServer32").c_str(),
                              "ThreadingModel", REG_SZ, "Apartment", sizeof "Apartment"),
              ERROR_SUCCESS);

    const fs::path script = test::writeFile("loader.vbs", R"(
        Set stage = CreateObject("ovarin.ScriptStage")
        Set plugin = CreateObject("ovarin2d.ovarin2d")
        plugin.Init stage.Application
        plugin.CallBack stage.ImportKey
        Set plugin = Nothing
        WScript.Echo stage.Requests & " held " & stage.HeldObjects
    )");
    const fs::path output = test::scratchFolder() / "output.txt";
    EXPECT_EQ(std::system(("cscript //nologo \"" + script.string() + "\" >\"" + output.string() + "\"").c_str()), 0);
    return test::readFile(output);
}

// One case, because all share the one registry.
TEST(ComServer, RegistersServesAScriptAndUnregisters)
{
    const std::string typeLibrary = "TypeLib\\" + kLibraryId + "\\1.0";
    setClassKey("CLSID\\" + kClassId + "\\Stale", "from an older version");
    setClassKey("AppID\\other.DLL", "somebody else's");

    ASSERT_EQ(regsvr32(""), 0);
    expectRegistration(RegistryRoot::localMachine, true);
    expectRegistration(RegistryRoot::currentUser, false);
    EXPECT_EQ(classValue(RegistryRoot::localMachine, typeLibrary), "ovarin2d 1.0 Type Library");
    EXPECT_EQ(classValue(RegistryRoot::localMachine, "CLSID\\" + kClassId + "\\Stale"), "missing");

    EXPECT_EQ(outputOfLoaderScript(), "[\"activate META2DV2\"] held 0\r\n");

    ASSERT_EQ(regsvr32("/u"), 0);
    expectRegistration(RegistryRoot::localMachine, false);
    EXPECT_EQ(classValue(RegistryRoot::localMachine, typeLibrary), "missing");
    EXPECT_EQ(classValue(RegistryRoot::localMachine, "AppID\\other.DLL"), "somebody else's");

    ASSERT_EQ(regsvr32("/n /i:USER"), 0);
    expectRegistration(RegistryRoot::currentUser, true);
    expectRegistration(RegistryRoot::localMachine, false);
    ASSERT_EQ(regsvr32("/u /n /i:user"), 0);
    expectRegistration(RegistryRoot::currentUser, false);
}

TEST(ComServer, SurvivesMisuseAndStaysLoadedWhileItsObjectLives)
{
    const platform::Library server(platform::fromUtf8(kServer));
    auto* const getClassObject = server.find<decltype(DllGetClassObject)>("DllGetClassObject");
    auto* const canUnloadNow = server.find<decltype(DllCanUnloadNow)>("DllCanUnloadNow");
    ASSERT_TRUE(getClassObject && canUnloadNow);

    ComPtr<IClassFactory> factory;
    EXPECT_EQ(getClassObject(IID_Iovarin2d, IID_IClassFactory, reinterpret_cast<void**>(factory.put())),
              CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(getClassObject(CLSID_ovarin2d, IID_IClassFactory, reinterpret_cast<void**>(factory.put())), S_OK);
    ComPtr<Iovarin2d> object;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_Iovarin2d, reinterpret_cast<void**>(object.put())), S_OK);
    factory.reset();

    LONG key = 1;
    EXPECT_EQ(object->Init(nullptr), S_OK);
    EXPECT_EQ(object->Init(object.get()), S_OK) << "an object that is not the host";
    EXPECT_EQ(object->CallBack(&key), S_OK);
    EXPECT_EQ(object->CallBack(nullptr), E_POINTER);

    EXPECT_EQ(canUnloadNow(), S_FALSE);
    object.reset();
    EXPECT_EQ(canUnloadNow(), S_OK);
}

TEST(ComServer, StaysLoadedWhileTheHostKeepsItsEventSink)
{
    standin::Host host;
    const standin::Catalogue catalogue;
    const platform::Library server(platform::fromUtf8(kServer));
    auto* const canUnloadNow = server.find<decltype(DllCanUnloadNow)>("DllCanUnloadNow");

    const auto client = standin::ComClient::connect(server);
    client->init(host.application().get());
    host.failMember("Unadvise");
    client->release();
    EXPECT_EQ(canUnloadNow(), S_FALSE);

    host.endCommand("LINE");
    host.disconnectSinks();
    EXPECT_EQ(canUnloadNow(), S_OK);
}

} // namespace
} // namespace ovarin
