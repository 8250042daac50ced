#pragma once

#include "libs/host/Entities.h"

namespace ovarin {

class IAcadSelectionSetPtr : public HostCollection<IAcadSelectionSetPtr, IAcadEntityPtr> {
public:
    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }
    HRESULT Clear() const { return tryCall(u"Clear"); }

    /// Lets the user add entities of any kind.
    HRESULT SelectOnScreen() const { return tryCall(u"SelectOnScreen", kOmitted, kOmitted); }

    /// Adds one entity.
    HRESULT AddItems(const IDispatchPtr& entity) const
    {
        const std::array<ComPtr<IDispatch>, 1> items{entity.dispatch()};
        return tryCall(u"AddItems", Variant::arrayOf(items));
    }
};

class IAcadSelectionSetsPtr : public HostCollection<IAcadSelectionSetsPtr, IAcadSelectionSetPtr> {
public:
    IAcadSelectionSetPtr Add(const mzComStringC& name) const { return call<IAcadSelectionSetPtr>(u"Add", name); }

    HRESULT Add(const mzComStringC& name, IAcadSelectionSetPtr& result) const
    {
        return tryCallFor(result, u"Add", name);
    }
};

/// A document's command line. A pick waits for the user, while the host goes on dispatching; cancelling fails it.
class IAcadUtilityPtr : public HostClass<IAcadUtilityPtr> {
public:
    HRESULT Prompt(const mzComStringC& message) const { return tryCall(u"Prompt", message); }

    HRESULT GetPoint(const mzComStringC& prompt, Point3d& result) const
    {
        return tryCallFor(result, u"GetPoint", kOmitted, prompt);
    }

    /// The angle, in radians, of a rubber band from `base`.
    HRESULT GetAngle(const Point3d& base, const mzComStringC& prompt, double& result) const
    {
        return tryCallFor(result, u"GetAngle", base, prompt);
    }

    /// Leaves `result` as it was when the pick fails.
    HRESULT GetEntity(const mzComStringC& prompt, IDispatchPtr& result) const
    {
        Variant pickedPoint;
        return tryCall(u"GetEntity", out(result), out(pickedPoint), prompt);
    }
};

} // namespace ovarin
