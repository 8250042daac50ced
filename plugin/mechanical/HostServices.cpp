#include "plugin/mechanical/HostServices.h"

namespace ovarin {

HRESULT addMissingColumn(const IMcadSymbolBBMgrPtr& symbols, const mzComStringC& name,
                         const std::optional<mzComStringC>& title)
{
    const IMcadStandardMgrPtr standards = symbols.GetStandardMgr();
    const IMcadStandardPtr current = standards ? standards.GetCurrentStandard() : IMcadStandardPtr();
    const IMcadBOMStandardPtr standard = current ? current.GetBOMStandard() : IMcadBOMStandardPtr();
    const IMcadColumnsPtr columns = standard ? standard.GetColumns() : IMcadColumnsPtr();
    if (!columns)
        return E_POINTER;

    for (std::int32_t i = 0; i < columns.GetCount(); ++i) {
        const IMcadColumnPtr column = columns.Item(i);
        if (!column)
            return E_POINTER;
        if (column.GetName() == name)
            return S_OK;
    }

    IMcadColumnPtr column;
    HRESULT code = standard.CreateColumn(name, title, column);
    if (SUCCEEDED(code))
        code = column ? column.put_Caption(name) : E_POINTER;
    return SUCCEEDED(code) ? columns.Add(column) : code;
}

} // namespace ovarin
