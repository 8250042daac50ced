/*
 * Builds the import strategies once with the host's application, and hands out the one that fits a
 * format and a replacement target. The list lives in a file-wide slot that Initialize fills and
 * Deinitialize empties, so a lookup can succeed only between the two.
 */
#include "plugin/import/ImportManager.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/import/manual/ManualStructure2dImportStrategy.h"
#include "plugin/import/manual/ManualStructure2dNativeStrategy.h"
#include "plugin/import/manual/ManualStructure3dImportStrategy.h"
#include "plugin/import/mechanical/MechanicalStructure2dImportStrategy.h"
#include "plugin/import/mechanical/MechanicalStructure2dNativeStrategy.h"
#include "plugin/support/ManagerSlot.h"

#include <memory>
#include <vector>

namespace ovarin {
namespace {

using Strategies = std::vector<std::unique_ptr<IImportStrategy>>;

constinit ManagerSlot<Strategies> strategies;

/// In the order in which they are asked.
Strategies makeStrategies(const IAcadApplicationPtr& pAcadApp)
{
    // The first that accepts wins, so where two accept the same format and target, their order
    // here decides.
    Strategies list;
    list.push_back(std::make_unique<MechanicalStructure2dImportStrategy>(pAcadApp));
    list.push_back(std::make_unique<MechanicalStructure2dNativeStrategy>(pAcadApp));
    list.push_back(std::make_unique<ManualStructure2dImportStrategy>(pAcadApp));
    list.push_back(std::make_unique<ManualStructure3dImportStrategy>(pAcadApp));
    list.push_back(std::make_unique<ManualStructure2dNativeStrategy>(pAcadApp));
    return list;
}

} // namespace

HRESULT ImportManager::Initialize(const IAcadApplicationPtr& pAcadApp)
{
    return traced("Initialize(pAcadApp)", [&] {
        strategies.create(makeStrategies(pAcadApp));
        return S_OK;
    });
}

HRESULT ImportManager::GetImportStrategy(const mzComStringC& format, const IDispatchPtr& pToReplace,
                                         IImportStrategy*& pOutResult)
{
    return traced("GetImportStrategy(format, pToReplace, pOutResult)", [&] {
        // Cleared first, so that the caller holds null and not an earlier strategy on both ways to
        // E_FAIL: an empty slot, and a request that no strategy accepts.
        pOutResult = nullptr;
        if (!strategies.get())
            return E_FAIL;
        for (const auto& strategy : *strategies.get()) {
            if (strategy->Accepts(format, pToReplace)) {
                // The list keeps ownership, so the pointer must not be deleted, nor used after
                // Deinitialize.
                pOutResult = strategy.get();
                return S_OK;
            }
        }
        return E_FAIL;
    });
}

HRESULT ImportManager::Deinitialize()
{
    return traced("Deinitialize()", [] {
        strategies.destroy();
        return S_OK;
    });
}

} // namespace ovarin
