#pragma once

#include "libs/host/Document.h"
#include "libs/host/Menus.h"

namespace ovarin {

/// Colours are 0x00BBGGRR.
class IAcadPreferencesDisplayPtr : public HostClass<IAcadPreferencesDisplayPtr> {
public:
    std::uint32_t GetGraphicsWinModelBackgrndColor() const
    {
        return get<std::uint32_t>(u"GraphicsWinModelBackgrndColor");
    }

    void PutGraphicsWinModelBackgrndColor(std::uint32_t color) const { put(u"GraphicsWinModelBackgrndColor", color); }
};

class IAcadPreferencesPtr : public HostClass<IAcadPreferencesPtr> {
public:
    IAcadPreferencesDisplayPtr GetDisplay() const { return get<IAcadPreferencesDisplayPtr>(u"Display"); }
};

/// The host itself.
class IAcadApplicationPtr : public HostClass<IAcadApplicationPtr> {
public:
    static Recognition recognition() { return {.member = u"GetInterfaceObject"}; }

    mzComStringC GetCaption() const { return get<mzComStringC>(u"Caption"); }
    std::int64_t GetHWND() const { return get<std::int64_t>(u"HWND"); }
    /// Fails when no drawing is open.
    IAcadDocumentPtr GetActiveDocument() const { return get<IAcadDocumentPtr>(u"ActiveDocument"); }
    HRESULT get_ActiveDocument(IAcadDocumentPtr& document) const { return tryGet(u"ActiveDocument", document); }
    IAcadDocumentsPtr GetDocuments() const { return get<IAcadDocumentsPtr>(u"Documents"); }
    IAcadMenuGroupsPtr GetMenuGroups() const { return get<IAcadMenuGroupsPtr>(u"MenuGroups"); }
    IAcadPreferencesPtr GetPreferences() const { return get<IAcadPreferencesPtr>(u"Preferences"); }
    HRESULT ZoomPrevious() const { return tryCall(u"ZoomPrevious"); }

    HRESULT ZoomWindow(const Point3d& lowerLeft, const Point3d& upperRight) const
    {
        return tryCall(u"ZoomWindow", lowerLeft, upperRight);
    }

    /// Creates, inside the host, the automation object of that programmatic identifier.
    HRESULT GetInterfaceObject(const mzComStringC& programId, IDispatchPtr& result) const
    {
        return tryCallFor(result, u"GetInterfaceObject", programId);
    }
};

} // namespace ovarin
