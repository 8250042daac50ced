/*
 * Looks up creation options by key and reads their text with a fallback. Lookup works on nodes: a
 * probe node with the wanted key is matched against the list's children, and the result is a
 * handle through which the caller reads or writes the setting.
 */
#include "libs/model/options/mDocumentCreationOptionsC.h"

namespace ovarin {

mzComStringC mDocumentCreationOptionSettingC::getValOr(const mzComStringC& defaultText) const
{
    const mzComStringC value = getVal();
    return value.isEmpty() ? defaultText : value;
}

std::int32_t mDocumentCreationOptionSettingC::getValInt(std::int32_t defaultValue) const
{
    const mzComStringC value = getVal();
    return value.isEmpty() ? defaultValue : value.toInt();
}

mDocumentCreationOptionSettingC mDocumentCreationOptionSettingsC::findSetting(const mzComStringC& key,
                                                                              bool create) const
{
    using Setting = mDocumentCreationOptionSettingC;

    const mzComStringC trimmedKey = key.trimmed();
    // The probe is a node of its own, outside the list, so a failed search leaves the list
    // unchanged.
    const auto probe = metaObjectC::create<Setting>();
    probe.setKey(trimmedKey);

    Setting setting(findMatchingChild(probe));
    // No match gives a handle that is not of the setting's kind; only then is a node appended, so
    // an existing key is not doubled.
    if (create && !setting.isKind(Setting::classKey())) {
        setting = add();
        setting.setKey(trimmedKey);
    }
    return setting;
}

pageMemC<mzComStringC> mDocumentCreationOptionSettingsC::collectKeys(const mzComStringC& prefix) const
{
    const mzComStringC trimmedPrefix = prefix.trimmed();
    pageMemC<mzComStringC> keys;
    for (const mDocumentCreationOptionSettingC& setting : *this) {
        if (mzComStringC key = setting.getKey(); key.startsWith(trimmedPrefix))
            keys.append(std::move(key));
    }
    return keys;
}

} // namespace ovarin
