#include "plugin/support/TranslateText.h"

#include "plugin/support/Deliverable.h"

namespace ovarin {

mzComStringC TranslateText(const mzComStringC& text)
{
    return mzComStringC::translate(text, mzComStringC(thisDeliverable().translationSet));
}

} // namespace ovarin
