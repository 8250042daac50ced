#include "libs/TRovCore/loader/environment/Expansion.h"

#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"

#include <algorithm>
#include <optional>

namespace ovarin {
namespace {

constexpr std::size_t kNotFound = std::u16string_view::npos;

// The 9 is missing for the catalogue's resolver too, and both must read an installation's texts alike.
constexpr std::u16string_view kNameCharacters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_012345678";

// Variables can be chained without end, or double at every step. Once one variable has taken this many look-ups, far
// more than any installation needs, its remaining references stay as written.
constexpr int kMaxLookUps = 256;

constinit mzCriticalSectionObjectC environmentLock;

std::size_t endOfName(std::u16string_view text, std::size_t start)
{
    return std::min(text.find_first_not_of(kNameCharacters, start), text.size());
}

/// The reference that begins at the "$" or "%" at `position`, if there is one.
std::optional<VariableReference> referenceAt(std::u16string_view text, std::size_t position)
{
    const std::u16string_view rest = text.substr(position);
    const auto reference = [&](std::size_t nameStart, std::size_t nameEnd, std::size_t end) {
        return VariableReference{position, rest.substr(0, end), rest.substr(nameStart, nameEnd - nameStart)};
    };

    if (rest.size() == 1)
        return std::nullopt;
    if (rest[0] == u'%') {
        const std::size_t closing = rest.find(u'%', 1);
        if (closing == kNotFound)
            return std::nullopt;
        return reference(1, closing, closing + 1);
    }
    if (rest[1] == u'(' || rest[1] == u'{') {
        const std::size_t closing = endOfName(rest, 2);
        if (!rest.substr(closing).starts_with(rest[1] == u'(' ? u')' : u'}'))
            return std::nullopt;
        return reference(2, closing, closing + 1);
    }
    const std::size_t end = endOfName(rest, 1);
    return reference(1, end, end);
}

/// Replaces each reference, where it stands, by what `valueOf` gives for its name, if anything.
template <class ValueOf>
std::u16string replaceReferences(std::u16string_view text, ValueOf valueOf)
{
    std::u16string result;
    std::size_t copied = 0;
    for (const VariableReference& reference : mzComParseReferences(text)) {
        if (const std::optional<std::u16string> value = valueOf(reference.name)) {
            result.append(text.substr(copied, reference.position - copied)).append(*value);
            copied = reference.position + reference.written.size();
        }
    }
    return result.append(text.substr(copied));
}

/// The expansion of one variable, with all those that it refers to.
class VariableExpansion {
public:
    explicit VariableExpansion(const std::vector<VariableSource>& sources) : sources_(sources) {}

    std::optional<std::u16string> valueOf(std::u16string_view name)
    {
        if (std::find(open_.begin(), open_.end(), name) != open_.end())
            return std::u16string();

        std::optional<std::u16string> value = lookUp(name);
        if (!value)
            return std::nullopt;

        open_.push_back(name);
        for (std::u16string before; *value != before;) {
            before = *value;
            value = replaceReferences(before, [this](std::u16string_view inner) { return valueOf(inner); });
        }
        open_.pop_back();
        return value;
    }

private:
    std::optional<std::u16string> lookUp(std::u16string_view name)
    {
        if (lookUps_ == kMaxLookUps)
            return std::nullopt;
        ++lookUps_;

        for (const VariableSource& source : sources_) {
            if (std::u16string value; source(name, value))
                return value;
        }
        return std::nullopt;
    }

    const std::vector<VariableSource>& sources_;
    std::vector<std::u16string_view> open_;
    int lookUps_ = 0;
};

} // namespace

std::vector<VariableReference> mzComParseReferences(std::u16string_view text)
{
    std::vector<VariableReference> references;
    for (std::size_t position = text.find_first_of(u"$%"); position != kNotFound;) {
        const std::optional<VariableReference> reference = referenceAt(text, position);
        if (reference)
            references.push_back(*reference);
        position = text.find_first_of(u"$%", position + (reference ? reference->written.size() : 1));
    }
    return references;
}

bool mzComExpandVariable(const std::vector<VariableSource>& sources, std::u16string_view name, std::u16string& value)
{
    const std::optional<std::u16string> expanded = VariableExpansion(sources).valueOf(name);
    value = expanded.value_or(u"");
    return expanded.has_value();
}

std::u16string mzComExpandEnvironment(std::u16string_view text, std::uint32_t flags)
{
    const mzComCriticalSectionLock lock(environmentLock);
    const std::vector<VariableSource> sources = environmentSources(flags);
    return replaceReferences(text, [&](std::u16string_view name) { return VariableExpansion(sources).valueOf(name); });
}

} // namespace ovarin
