#include "libs/TRovCadXchg/CreationWarning.h"

#include "libs/TRovCadComm/Messages.h"
#include "libs/TRovCadComm/globalOptionsC.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadXchg {

bool displayCreationWarningI(warnLevel level, const mzComStringC& source, const mzComStringC& message,
                             const mzComStringC& module, const SourceSpot& where)
{
    const auto rank = static_cast<std::int32_t>(level);
    traceLine([&] { return "Creation Warning: " + message; }, where);
    traceLine([&] { return "Level =" + mzComStringC::number(rank); });
    traceLine([&] { return "Source=" + source; });
    traceLine([&] { return "Msg   =" + message; });

    const auto threshold = TRovCadComm::getGlobalOptions(module).getOption("UI", "DisplayCreationWarningLevel", "49");
    if (rank > threshold.toString().toInt())
        return false;

    TRovCadComm::displayMessage("Creation warning in module '" + module + "' -> " + source + ": " + message);
    return true;
}

} // namespace ovarin::TRovCadXchg
