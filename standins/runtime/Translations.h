#pragma once

#include "libs/TRovCore/api/Registries.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace ovarin::standin {

/// The registered resource bundles and translation sets. It reads the bundles' real bytes.
class Translations {
public:
    void addBundle(const mzResourceBundleS* bundle);
    void removeBundle(const mzResourceBundleS* bundle);
    std::size_t bundleCount();

    void addSet(std::u16string_view name);
    void setLanguage(std::string_view code);

    /// `text` itself when the set is not registered, or no bundle has a translation of it into the current language.
    std::u16string translate(const std::u16string& text, const std::u16string& set);

private:
    using Catalogue = std::map<std::u16string, std::u16string>;

    /// Empty when no bundle has a readable file of that name.
    Catalogue readCatalogue(const std::u16string& file) const;

    std::mutex mutex_;
    std::set<const mzResourceBundleS*> bundles_;
    std::set<std::u16string> sets_;
    std::u16string language_ = u"de";
    /// By file name; forgotten whenever the bundles change.
    std::map<std::u16string, Catalogue> catalogues_;
};

Translations& translations();

} // namespace ovarin::standin
