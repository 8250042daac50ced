#include "libs/host/Document.h"

#include "libs/host/Application.h"

namespace ovarin {

IAcadApplicationPtr IAcadDocumentPtr::GetApplication() const
{
    return get<IAcadApplicationPtr>(u"Application");
}

} // namespace ovarin
