#pragma once

#include "libs/model/lists/metaObjDictTemplateC.h"
#include "libs/model/options/ExtendedAttributes.h"

namespace ovarin {

/// One setting. Its value is always stored as text. A setting without a node reads as empty, and so as the default.
class mDocumentCreationOptionSettingC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
    static constexpr NodeKey classKey() { return u"CREAOPTSET"; }

    mzComStringC getKey(bool* ok = nullptr) const { return child<metaObjStrC>(u"KEY").get(ok); }
    void setKey(const mzComStringC& key) const { child<metaObjStrC>(u"KEY").set(key); }

    mzComStringC getVal(bool* ok = nullptr) const { return child<metaObjStrC>(u"VAL").get(ok); }

    /// The default stands in for an empty value only: a value that is no number reads as 0.
    mzComStringC getValOr(const mzComStringC& defaultText) const;
    std::int32_t getValInt(std::int32_t defaultValue) const;
};

/// The keys and prefixes that are asked for are trimmed; those that are stored are taken as they stand.
class mDocumentCreationOptionSettingsC : public metaObjKeyContainerTemplateC<mDocumentCreationOptionSettingC> {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"CREAOPTSETS"; }

    /// A missing setting is appended, without a value, when `create` is set, and has no node otherwise.
    mDocumentCreationOptionSettingC findSetting(const mzComStringC& key, bool create = false) const;

    /// The keys that begin with the prefix, in list order. Case matters.
    pageMemC<mzComStringC> collectKeys(const mzComStringC& prefix) const;
};

class mDocumentCreationOptionAttrMapKeyC : public metaObjStrC {
public:
    using metaObjStrC::metaObjStrC;
    static constexpr NodeKey classKey() { return u"CREAOPTATTRMAPKEY"; }
};

/// Lists of attributes by name, such as "DEFAULTATTR": `find(name).getValueList()`.
class mDocumentCreationOptionAttrMapC : public metaObjDictTemplateC<mDocumentCreationOptionAttrMapKeyC, mExtAttrListC> {
public:
    using metaObjDictTemplateC::metaObjDictTemplateC;
    static constexpr NodeKey classKey() { return u"CREAOPTATTRMAP"; }
};

/// How the catalogue wants a delivered part to be built in the drawing.
class mDocumentCreationOptionsC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
    static constexpr NodeKey classKey() { return u"CREAOPTS"; }

    mDocumentCreationOptionSettingsC getSettings() const { return child<mDocumentCreationOptionSettingsC>(); }
    mDocumentCreationOptionAttrMapC getAttrMap() const { return child<mDocumentCreationOptionAttrMapC>(); }

    mDocumentCreationOptionSettingC getSetting(const mzComStringC& key, bool create = false) const
    {
        return getSettings().findSetting(key, create);
    }
};

} // namespace ovarin
