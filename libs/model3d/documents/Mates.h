#pragma once

#include "libs/model3d/core/GeometryLists.h"

namespace ovarin {

/// A relation between the members of an assembly. It has no position, so no transformation changes it.
class m3dMateC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;
};

/// A distance along the Z axis. Each of its lengths is optional, and reading creates none.
class m3dMateTransZC : public m3dMateC {
public:
    using m3dMateC::m3dMateC;
    static constexpr NodeKey classKey() { return u"TRANSZ"; }

    double getValue(bool* ok = nullptr) const { return stored(kValue).get(ok); }
    void setValue(double value) const { child<metaObjDoubleC>(kValue).set(value); }
    double getFreeValue(bool* ok = nullptr) const { return stored(kFreeValue).get(ok); }
    void setFreeValue(double value) const { child<metaObjDoubleC>(kFreeValue).set(value); }
    double getMinValue(bool* ok = nullptr) const { return stored(kMinValue).get(ok); }
    void setMinValue(double value) const { child<metaObjDoubleC>(kMinValue).set(value); }
    double getMaxValue(bool* ok = nullptr) const { return stored(kMaxValue).get(ok); }
    void setMaxValue(double value) const { child<metaObjDoubleC>(kMaxValue).set(value); }

    /// The free value counts, and is scaled, only where there is no value.
    bool scale(double factor) const override
    {
        for (const NodeKey key : {hasChild(kValue) ? kValue : kFreeValue, kMinValue, kMaxValue})
            multiply(stored(key), factor);
        return true;
    }

private:
    static constexpr NodeKey kValue = u"VALUE";
    static constexpr NodeKey kFreeValue = u"FREEVAL";
    static constexpr NodeKey kMinValue = u"MINVAL";
    static constexpr NodeKey kMaxValue = u"MAXVAL";

    metaObjDoubleC stored(NodeKey key) const { return existingChild<metaObjDoubleC>(key); }
};

class m3dMatesC : public GeometryList<m3dMateC> {
public:
    using GeometryList::GeometryList;
    static constexpr NodeKey classKey() { return u"MATES"; }
};

} // namespace ovarin
