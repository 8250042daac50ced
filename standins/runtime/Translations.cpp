#include "standins/runtime/Translations.h"

#include "libs/platform/Guard.h"
#include "standins/runtime/Lifetime.h"
#include "standins/runtime/QmFile.h"
#include "standins/runtime/ResourceBundle.h"
#include "standins/runtime/TextRules.h"

namespace ovarin::standin {

void Translations::addBundle(const mzResourceBundleS* bundle)
{
    const std::lock_guard lock(mutex_);
    bundles_.insert(bundle);
    catalogues_.clear();
}

void Translations::removeBundle(const mzResourceBundleS* bundle)
{
    const std::lock_guard lock(mutex_);
    bundles_.erase(bundle);
    catalogues_.clear();
}

std::size_t Translations::bundleCount()
{
    const std::lock_guard lock(mutex_);
    return bundles_.size();
}

void Translations::addSet(std::u16string_view name)
{
    const std::lock_guard lock(mutex_);
    sets_.emplace(name);
}

void Translations::setLanguage(std::string_view code)
{
    const std::lock_guard lock(mutex_);
    language_ = fromLatin1(code);
}

std::u16string Translations::translate(const std::u16string& text, const std::u16string& set)
{
    const std::lock_guard lock(mutex_);
    if (!sets_.contains(set))
        return text;

    const auto [entry, isNew] = catalogues_.try_emplace(u"translations/" + set + u"_" + language_ + u".qm");
    Catalogue& catalogue = entry->second;
    if (isNew)
        catalogue = readCatalogue(entry->first);
    const auto found = catalogue.find(text);
    return found != catalogue.end() ? found->second : text;
}

Translations::Catalogue Translations::readCatalogue(const std::u16string& file) const
{
    Catalogue catalogue;
    for (const mzResourceBundleS* bundle : bundles_) {
        guarded([&] {
            const auto files = filesOf(*bundle);
            if (const auto found = files.find(file); found != files.end())
                catalogue.merge(readQmFile(found->second));
        });
    }
    return catalogue;
}

Translations& translations()
{
    return immortal<Translations>();
}

} // namespace ovarin::standin
