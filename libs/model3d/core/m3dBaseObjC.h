#pragma once

#include "libs/model/lists/Points.h"

namespace ovarin {

/// The root of the classes of 3D documents.
class m3dBaseObjC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
};

/// The owner of an unattached copy of the object's node, without its siblings.
template <class T>
T copyOf(const T& object)
{
    return T(object.clone(), Ownership::own);
}

/// Unlike their own `scale`, these write zeros into a field that holds no value.
inline void multiply(const metaObjDoubleC& field, double factor)
{
    field.set(field.get() * factor);
}

inline void multiply(const metaObjPoint3dC& field, double factor)
{
    field.set(field.get() * factor);
}

} // namespace ovarin
