/*
 * Forwards the virtual operations of a document handle to the class that its node's key selects,
 * and turns a missing result into 0, false, an empty list or a default handle. The exception is
 * `rescaleTo`, the shared unit change, which works through the `scale` and `getPreferences` of the
 * calling class.
 */
#include "libs/model/drawing/m2dDocumentC.h"

#include "libs/model/core/KeyDispatch.h"

namespace ovarin {

std::uint32_t m2dDocumentC::approximateShapes(ApproximationMode mode, const pageMemC<mzComStringC>& keys) const
{
    return dispatch(*this, &m2dDocumentC::approximateShapes, mode, keys).value_or(0);
}

void m2dDocumentC::changeUnitBase(double unitBase) const
{
    dispatch(*this, &m2dDocumentC::changeUnitBase, unitBase);
}

pageMemC<metaTreePtrT> m2dDocumentC::getDocumentNodes() const
{
    return dispatch(*this, &m2dDocumentC::getDocumentNodes).value_or(pageMemC<metaTreePtrT>());
}

bool m2dDocumentC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    return dispatch(*this, &m2dDocumentC::getBoundingBox, min, max).value_or(false);
}

void m2dDocumentC::scale(double factor) const
{
    dispatch(*this, &m2dDocumentC::scale, factor);
}

m2dDocAttrC m2dDocumentC::getAttributes() const
{
    return dispatch(*this, &m2dDocumentC::getAttributes).value_or(m2dDocAttrC());
}

m2dDocPrefsC m2dDocumentC::getPreferences() const
{
    return dispatch(*this, &m2dDocumentC::getPreferences).value_or(m2dDocPrefsC());
}

void m2dDocumentC::rescaleTo(double unitBase) const
{
    if (unitBase == 0.0)
        return;

    const m2dDocPrefsC preferences = getPreferences();
    const double present = preferences.getEffectiveUnitBase();
    if (present == unitBase)
        return;

    // Old base over new: going from 1 to 25.4, a length of 50.8 becomes 2.
    scale(present / unitBase);
    // Stored along with the scaling, or a second call with the same base would scale again.
    preferences.setUnitBase(unitBase);
}

} // namespace ovarin
