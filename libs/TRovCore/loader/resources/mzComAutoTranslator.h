#pragma once

#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"

namespace ovarin {

/// Names a translation set to the engine whenever that starts; the set stays registered when it stops. An engine
/// without a translation registry is no error: texts then stay untranslated.
class mzComAutoTranslator final : public mzComServerStateEventC {
public:
    /// Below that of mzComAutoResource, whose bundle holds the set's catalogues.
    static constexpr std::uint32_t kPriority = 90;

    /// `setName` must outlive the object.
    explicit mzComAutoTranslator(const char* setName);

    mzStatus serverInit() override;

private:
    const char* setName_;
};

} // namespace ovarin
