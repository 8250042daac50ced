/*
 * Turns an attribute node into display text: the base method picks the kind's own reader by the
 * node's key, and that reader formats the "VALUE" child.
 */
#include "libs/model/options/ExtendedAttributes.h"

#include "libs/model/core/KeyDispatch.h"

namespace ovarin {
namespace {

constexpr NodeKey kValue = u"VALUE";
// Few enough digits to hide binary rounding: 0.1 + 0.2 reads as 0.3.
constexpr int kSignificantDigits = 14;

} // namespace

mzComStringC mExtAttrBaseC::getValueText() const
{
    return dispatch(*this, &mExtAttrBaseC::getValueText).value_or("");
}

mzComStringC mExtAttrStrC::getValueText() const
{
    return child<metaObjStrC>(kValue).get();
}

mzComStringC mExtAttrValC::getValueText() const
{
    return mzComStringC::number(child<metaObjDoubleC>(kValue).get(), 'g', kSignificantDigits);
}

mzComStringC mExtAttrVarC::getValueText() const
{
    return child<metaObjStrC>(kValue).get();
}

} // namespace ovarin
