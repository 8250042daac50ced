#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

#include <cstdint>

namespace ovarin {

/// The environments for which the catalogue lists commands. Their names are compared exactly.
inline constexpr const char* kMenuEnvironment = "menu";
inline constexpr const char* kToolbarEnvironment = "toolbar";

/// One command of the catalogue, as a menu, a toolbar or a ribbon shows it.
struct UICommand {
    mzComStringC DisplayText;
    mzComStringC DisplayShortText;
    mzComStringC HelpText;
    mzComStringC SmallIcon; ///< A file path; may be empty.
    mzComStringC LargeIcon; ///< A file path; may be empty.
    mzComStringC Callback;
    bool Separator = false; ///< A separator stands before the command's menu entry.
    std::int32_t Key = 0;   ///< What `IUIManager::ExecuteCommand` takes.
    mzComStringC Parent;    ///< The sub-menu or button group; empty at the top level.

    bool operator==(const UICommand&) const = default;
};

} // namespace ovarin
