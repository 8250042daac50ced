#pragma once

#include "libs/TRovCore/api/mzIResolverService.h"
#include "standins/runtime/Lifetime.h"

#include <map>
#include <mutex>
#include <string>

namespace ovarin::standin {

/// Expands $NAME, $(NAME), ${NAME} and %NAME%, without regard to case, from its own variables and then the process
/// environment. Flags of 0 choose no source, any others both. Values are not expanded again.
class ResolverService final : public Service<mzIResolverService> {
public:
    mzStatus resolve(const mzStringHandle& text, mzStringHandle& result, std::uint32_t flags) override;

    void setVariable(std::u16string_view name, std::u16string_view value);
    void reset();

private:
    /// Empty for an unknown name.
    std::u16string valueOf(std::u16string_view name);

    std::mutex mutex_;
    std::map<std::u16string, std::u16string> variables_;
};

} // namespace ovarin::standin
