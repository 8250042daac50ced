#pragma once

#include "libs/model/lists/metaObjKeyContainerC.h"

namespace ovarin {

/// One entry of a dictionary. `Key` is a text holder with a class key of its own.
template <class Key, class Value>
class metaObjDictPairTemplateC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
    static constexpr NodeKey classKey() { return u"PAIR"; }

    Key getKey() const { return child<Key>(); }
    Value getValueList() const { return child<Value>(); }
};

template <class Key, class Value>
class metaObjDictTemplateC : public metaObjKeyContainerTemplateC<metaObjDictPairTemplateC<Key, Value>> {
public:
    using Pair = metaObjDictPairTemplateC<Key, Value>;
    using metaObjKeyContainerTemplateC<Pair>::metaObjKeyContainerTemplateC;

    /// The first pair with exactly this key; a pair without a node when there is none.
    Pair find(const mzComStringC& key) const
    {
        const auto probe = metaObjectC::create<Key>();
        probe.set(key);
        for (Pair pair : *this) {
            if (pair.getKey().getHandle().isEqual(probe.getHandle()))
                return pair;
        }
        return Pair();
    }
};

} // namespace ovarin
