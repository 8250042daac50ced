/*
 * Reads the plug-in's settings from two sources and turns their texts into flags, numbers, names
 * and paths. Catalogue-wide options come from one shared options object, which LoadGlobalOptions
 * replaces and small helpers query by section and key, so loading belongs before those reads.
 * Options of a delivered document come from the object that the caller passes in. Two of the
 * answers also depend on which Mechanical services the running host offers, and no answer is
 * cached here.
 */
#include "plugin/support/PluginConfiguration.h"

#include "libs/TRovCadComm/globalOptionsC.h"
#include "libs/TRovCadSystem/Files.h"
#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "plugin/support/AutoCadUtilities.h"

namespace ovarin {
namespace {

constexpr const char* kInterfaceSection = "INTERFACE";
constexpr const char* kUiSection = "UI";
constexpr std::int32_t kTopRight = 3;
constexpr double kDefaultAttributeHeight = 4.0;

// Shared by the getters of global options. It is merely default-constructed until
// LoadGlobalOptions assigns to it.
TRovCadComm::globalOptionsC globalOptions;

mzComStringC globalText(const char* section, const char* key, const char* defaultText)
{
    return globalOptions.getOption(section, key, defaultText).toString();
}

std::int32_t globalInteger(const char* section, const char* key, const char* defaultText)
{
    // The default text goes through the same conversion as a stored one, so "-1" becomes -1. The 0
    // set here is the result for a text that is no number.
    int value = 0;
    globalOptions.getOption(section, key, defaultText).getInt(value);
    return value;
}

// Any number but 0 means on: "2" and "-1" switch a flag on, while "yes" is no number and leaves it
// off.
bool globalFlag(const char* section, const char* key, const char* defaultText)
{
    return globalInteger(section, key, defaultText) != 0;
}

} // namespace

void PluginConfiguration::LoadGlobalOptions()
{
    globalOptions = TRovCadComm::getGlobalOptions("");
}

bool PluginConfiguration::DoDisplayMenu()
{
    return globalFlag(kUiSection, "DisplayMenu", "");
}

bool PluginConfiguration::DoDisplayToolbar()
{
    return globalFlag(kUiSection, "DisplayToolbar", "");
}

bool PluginConfiguration::DoDisplayRibbon()
{
    return globalFlag(kUiSection, "DisplayRibbon", "1");
}

bool PluginConfiguration::DoDisplayAppMenu()
{
    return globalFlag(kUiSection, "DisplayAppMenu", "0");
}

bool PluginConfiguration::DoAdjustCenterlines()
{
    return globalFlag(kInterfaceSection, "AdjustCenterlines", "0");
}

bool PluginConfiguration::DoAllowCutouts()
{
    return globalFlag(kInterfaceSection, "AllowCutouts", "0");
}

bool PluginConfiguration::DoRegenerate()
{
    return globalFlag(kInterfaceSection, "Regenerate", "1");
}

// A missing entry gives -1, but an entry that is no number gives 0, which is a different code.
std::int32_t PluginConfiguration::GetUnits()
{
    return globalInteger(kInterfaceSection, "Units", "-1");
}

mzComStringC PluginConfiguration::GetBomName()
{
    const mzComStringC name = globalText(kInterfaceSection, "BOMNAME", "");
    // Tests the text that was read, so an entry that is present but blank also ends up as "MAIN".
    return name.isEmpty() ? "MAIN" : name;
}

mzComStringC PluginConfiguration::GetBlockPassword()
{
    return globalText(kInterfaceSection, "BlockPassword", "");
}

mzComPathC PluginConfiguration::GetNativeCheckoutPool()
{
    // The default takes the same path as a configured value, so "$TEMP" is resolved too.
    return mzComPathC(TRovCadSystem::resolveEnvironment(globalText(kInterfaceSection, "NativeCheckoutPool", "$TEMP")));
}

bool PluginConfiguration::DoMechanicalStructure(const IAcadApplicationPtr& pAcadApp)
{
    // The host is asked first; without the service the option is not even read.
    return AutoCadUtilities::IsMechanicalStructureManagerAvailable(pAcadApp) &&
           globalFlag(kInterfaceSection, "MechanicalStructure", "0");
}

bool PluginConfiguration::DoUseBOM(const IAcadApplicationPtr& pAcadApp, const mDocumentCreationOptionsC& options)
{
    const bool wanted = globalFlag(kInterfaceSection, "UseBOM", "0");
    const bool excluded = options.getSetting("ExcludeFromBOM").getValInt(0) != 0;
    const bool structured = DoMechanicalStructure(pAcadApp);
    const bool available = AutoCadUtilities::IsBomManagerAvailable(pAcadApp);
    // Structure mode wins over the table: with UseBOM and MechanicalStructure both 1 and the
    // structure service present, the answer is false. Both host queries have run by now, even when
    // the option is off.
    return available && wanted && !excluded && !structured;
}

bool PluginConfiguration::DoConnectionPoints(const mDocumentCreationOptionsC& options)
{
    // On unless the document says otherwise: a missing setting counts as 1.
    return options.getSetting("ConnectionPoints").getValInt(1) != 0;
}

bool PluginConfiguration::DoDimensions(const mDocumentCreationOptionsC& options)
{
    return options.getSetting("Dimensions").getValInt(1) != 0;
}

bool PluginConfiguration::DoAttributeDisplay(const mDocumentCreationOptionsC& options)
{
    return !GetAttributeDisplay(options).isEmpty();
}

mzComStringC PluginConfiguration::GetAttributeDisplay(const mDocumentCreationOptionsC& options)
{
    return options.getSetting("AttributeDisplay").getVal();
}

mzComStringC PluginConfiguration::GetAttributeTag(const mDocumentCreationOptionsC& options)
{
    return options.getSetting("AttributeTag").getValOr("Description");
}

std::int32_t PluginConfiguration::GetAttributeLocation(const mDocumentCreationOptionsC& options)
{
    return options.getSetting("AttributeLocation").getValInt(kTopRight);
}

double PluginConfiguration::GetAttributeRotation(const mDocumentCreationOptionsC& options)
{
    return options.getSetting("AttributeRotation").getVal().toDouble();
}

double PluginConfiguration::GetAttributeHeight(const mDocumentCreationOptionsC& options)
{
    const double height = options.getSetting("AttributeHeight").getVal().toDouble();
    // Zero, negative heights and texts that are no number fall back to the default: "2.5" stays
    // 2.5, "-1" becomes 4.0.
    return height > 0.0 ? height : kDefaultAttributeHeight;
}

mzComStringC PluginConfiguration::GetFileName(const mDocumentCreationOptionsC& options)
{
    return options.getSetting("FileName").getVal();
}

mzComStringC PluginConfiguration::GetMechComponentName(const mDocumentCreationOptionsC& options)
{
    return options.getSetting("MechComponentName").getVal();
}

mzComStringC PluginConfiguration::GetMechViewName(const mDocumentCreationOptionsC& options)
{
    return options.getSetting("MechViewName").getVal();
}

} // namespace ovarin
