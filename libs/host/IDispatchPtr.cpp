#include "libs/host/IDispatchPtr.h"

namespace ovarin {

HRESULT IDispatchPtr::answers(const Recognition& recognition) const
{
    if (!object_) {
        return E_NOINTERFACE;
    }
    HRESULT code = S_OK;
    if (recognition.objectName) {
        Variant name;
        code = detail::invoke(*object_, ids_, {u"ObjectName", Access::Get, OnFailure::ReturnCode}, {}, name);
        if (SUCCEEDED(code) && name.toText() != std::u16string_view(recognition.objectName)) {
            return E_NOINTERFACE;
        }
    } else {
        DISPID id = DISPID_UNKNOWN;
        code = ids_ ? ids_->find(*object_, recognition.member, id) : detail::lookUp(*object_, recognition.member, id);
    }
    return code == DISP_E_UNKNOWNNAME ? E_NOINTERFACE : code;
}

} // namespace ovarin
