#pragma once

#include "libs/platform/ole.h"

// The C++ side of resources/com/ovarin2d.idl.

namespace ovarin {

inline constexpr CLSID CLSID_ovarin2d{0x559B8A3F, 0x2D48, 0x4D4C, {0x81, 0x60, 0xE7, 0xBD, 0x2F, 0xE2, 0x28, 0x3E}};
inline constexpr IID IID_Iovarin2d{0x51BA5A97, 0x67D8, 0x42F1, {0xB7, 0x02, 0x72, 0xC4, 0xD2, 0x02, 0xBD, 0x5F}};
inline constexpr GUID LIBID_ovarin2dLib{0xDA6FB124, 0xE2E4, 0x4433, {0xB6, 0x1D, 0xEC, 0xDB, 0x1C, 0x48, 0x5D, 0x65}};

/// The door of host releases 2007 and 2008. The last `Release` shuts the plug-in down.
struct Iovarin2d : IDispatch {
    /// Starts the plug-in in that host, unless it runs already. Answers S_OK also when it could not be started.
    virtual HRESULT STDMETHODCALLTYPE Init(IDispatch* application) = 0;
    /// Runs the catalogue's command of that key; nothing while the plug-in does not run.
    virtual HRESULT STDMETHODCALLTYPE CallBack(LONG* key) = 0;
};

} // namespace ovarin
