#pragma once

#include <cstdint>

/// The host's enumerations. They are open: the host itself judges every other number.
namespace ovarin::acad {

/// A colour index; 1 to 255 are colours.
enum AcColor : std::int32_t {
    acByBlock = 0,
    acRed = 1,
    acYellow = 2,
    acGreen = 3,
    acCyan = 4,
    acBlue = 5,
    acMagenta = 6,
    acWhite = 7,
    acByLayer = 256
};

/// A lineweight; values from 0 on are hundredths of a millimetre.
enum AcLineWeight : std::int32_t { acLnWtByLayer = -1 };

enum AcAttributeMode : std::int32_t { acAttributeModeNormal = 0, acAttributeModeInvisible = 1 };

enum AcToolbarDockStatus : std::int32_t { acToolbarDockTop = 0 };

} // namespace ovarin::acad
