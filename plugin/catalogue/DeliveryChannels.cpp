#include "plugin/catalogue/DeliveryChannels.h"

#include "libs/TRovCadComm/globalOptionsC.h"
#include "libs/TRovCadSystem/Files.h"

namespace ovarin {
namespace {

// Installed configurations have both spellings of the section.
constexpr const char* kSection = "Interface";
constexpr const char* kCheckoutKeySection = "INTERFACE";

mzComStringC textOption(const char* section, const char* key, const char* defaultText)
{
    mzComStringC text;
    TRovCadComm::getGlobalOptions("").getOption(section, key, defaultText).getString(text);
    return text;
}

} // namespace

mzComStringC DeliveryChannel::configuredFormat() const
{
    return textOption(kSection, formatOption, defaultFormat);
}

mzComStringC DeliveryChannel::configuredVersion() const
{
    return textOption(kSection, versionOption, "");
}

mzComStringC nativeCheckoutKey()
{
    return textOption(kCheckoutKeySection, "NativeCheckoutKey", "ACAD2D");
}

mzComStringC nativeCheckoutPool()
{
    return TRovCadSystem::resolveEnvironment(textOption(kSection, "NativeCheckoutPool", "$temp"));
}

} // namespace ovarin
