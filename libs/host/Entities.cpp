#include "libs/host/Entities.h"

#include "libs/host/Document.h"

namespace ovarin {

IAcadDocumentPtr IAcadObjectPtr::GetDocument() const
{
    return get<IAcadDocumentPtr>(u"Document");
}

HRESULT IAcadObjectPtr::get_Document(IAcadDocumentPtr& document) const
{
    return tryGet(u"Document", document);
}

HRESULT IAcadBlockReferencePtr::GetAttributes(std::vector<IDispatchPtr>& attributes) const
{
    attributes.clear();
    Variant array;
    if (const HRESULT code = tryCallFor(array, u"GetAttributes"); FAILED(code)) {
        return code;
    }
    const auto elements = array.toArray();
    if (!elements) {
        return DISP_E_TYPEMISMATCH;
    }
    for (const Variant& element : *elements) {
        attributes.emplace_back(element.toObject().value_or(nullptr));
    }
    return S_OK;
}

} // namespace ovarin
