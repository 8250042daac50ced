#include "standins/runtime/ResolverService.h"

#include "libs/platform/Environment.h"
#include "standins/runtime/TextRules.h"
#include "standins/runtime/Values.h"

#include <algorithm>
#include <utility>

namespace ovarin::standin {
namespace {

using Text = std::u16string_view;

struct Reference {
    Text written;
    Text name;
};

/// The reference with which `text` begins, if any.
std::optional<Reference> leadingReference(Text text)
{
    constexpr std::array<std::pair<Text, Text>, 4> kBrackets{{{u"$(", u")"}, {u"${", u"}"}, {u"%", u"%"}, {u"$", u""}}};
    for (const auto& [opening, closing] : kBrackets) {
        if (!text.starts_with(opening))
            continue;
        std::size_t end = opening.size();
        while (end < text.size() && (isLetterOrNumber(text[end]) || text[end] == u'_'))
            ++end;
        if (end > opening.size() && text.substr(end).starts_with(closing))
            return Reference{text.substr(0, end + closing.size()), text.substr(opening.size(), end - opening.size())};
    }
    return std::nullopt;
}

} // namespace

mzStatus ResolverService::resolve(const mzStringHandle& text, mzStringHandle& result, std::uint32_t flags)
{
    std::u16string expanded;
    for (Text rest = strings()[text]; !rest.empty();) {
        const std::optional<Reference> reference = flags != 0 ? leadingReference(rest) : std::nullopt;
        const Text written = reference ? reference->written : rest.substr(0, 1);
        const std::u16string value = reference ? valueOf(reference->name) : std::u16string();
        expanded += value.empty() ? written : Text(value);
        rest.remove_prefix(written.size());
    }
    strings()[result] = std::move(expanded);
    return kStatusOk;
}

void ResolverService::setVariable(std::u16string_view name, std::u16string_view value)
{
    const std::lock_guard lock(mutex_);
    variables_[lowerCased(name)] = value;
}

void ResolverService::reset()
{
    const std::lock_guard lock(mutex_);
    variables_.clear();
}

std::u16string ResolverService::valueOf(std::u16string_view name)
{
    const std::lock_guard lock(mutex_);
    const auto found = variables_.find(lowerCased(name));
    return found != variables_.end() ? found->second : platform::environmentVariable(name);
}

} // namespace ovarin::standin
