// The converter's choice of a unit.

#include "plugin/conversion/Converter.h"

#include "libs/TRovCore/loader/trace/Trace.h"

#include <cmath>
#include <optional>

namespace ovarin {
namespace {

/// Unit bases that differ by no more than this are the same.
constexpr double kUnitBaseTolerance = 0.0001;

constexpr double kMillimetresPerInch = 25.4;

/// A configuration may hold other values.
enum class UnitCode { asDrawing = -1, millimetre, centimetre, metre, inch };

/// In millimetres; none for a code that names no unit.
std::optional<double> namedUnit(int targetMeasurement, int unitInCfg)
{
    switch (UnitCode{unitInCfg}) {
    case UnitCode::asDrawing: return targetMeasurement == 0 ? kMillimetresPerInch : 1.0;
    case UnitCode::millimetre: return 1.0;
    case UnitCode::centimetre: return 10.0;
    case UnitCode::metre: return 1000.0;
    case UnitCode::inch: return kMillimetresPerInch;
    }
    return std::nullopt;
}

bool differ(double a, double b)
{
    return std::abs(a - b) > kUnitBaseTolerance;
}

} // namespace

double Converter::GetUnitFactor(double unitBase, double designUnitBase, int targetMeasurement, int unitInCfg)
{
    const bool hasRatio = differ(unitBase, 0.0) && differ(designUnitBase, 0.0) && differ(unitBase, designUnitBase);
    return namedUnit(targetMeasurement, unitInCfg).value_or(hasRatio ? designUnitBase / unitBase : 1.0);
}

HRESULT Converter::ConvertUnits(const m2dDocumentC& document, int targetMeasurement, int unitInCfg)
{
    return traced("ConvertUnits(document, targetMeasurement, unitInCfg)", [&] {
        const m2dDocPrefsC preferences = document.getPreferences();
        const double unit =
            GetUnitFactor(preferences.getUnitBase(), preferences.getDesignUnitBase(), targetMeasurement, unitInCfg);

        // As a ratio, 1 means "as it is". As a named unit it is the millimetre, which the document may not be in.
        if (unit != 1.0 || namedUnit(targetMeasurement, unitInCfg))
            document.changeUnitBase(unit);
        return S_OK;
    });
}

} // namespace ovarin
