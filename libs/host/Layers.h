#pragma once

#include "libs/host/Entities.h"

namespace ovarin {

class IAcadLayerPtr : public HostClass<IAcadLayerPtr, IAcadObjectPtr> {
public:
    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }
    void PutLineweight(std::int32_t weight) const { put(u"Lineweight", weight); }
    void PutLayerOn(bool on) const { put(u"LayerOn", on); }
    void PutColor(std::int32_t color) const { put(u"Color", color); }
    void PutLinetype(const mzComStringC& name) const { put(u"Linetype", name); }
    HRESULT put_Linetype(const mzComStringC& name) const { return tryPut(u"Linetype", name); }
};

class IAcadLayersPtr : public HostCollection<IAcadLayersPtr, IAcadLayerPtr> {
public:
    /// A name that is in use, in whatever letter case, gives the existing layer.
    HRESULT Add(const mzComStringC& name, IAcadLayerPtr& result) const { return tryCallFor(result, u"Add", name); }
};

} // namespace ovarin
