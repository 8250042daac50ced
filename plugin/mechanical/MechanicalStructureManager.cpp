// The manager's life cycle and its placements.
#include "plugin/mechanical/MechanicalStructureManager.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"
#include "plugin/mechanical/HostServices.h"
#include "plugin/support/ManagerSlot.h"

#include <cmath>
#include <numbers>

namespace ovarin {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
/// This close to a quarter turn about y, the turns about x and z cannot be told apart.
constexpr double kGimbalLockTolerance = 1e-6;

constinit ManagerSlot<MechanicalStructureManager> theManager;

} // namespace

MechanicalStructureManager* MechanicalStructureManager::InitInstance(const IAcadApplicationPtr& pAcadApp)
{
    return traced("InitInstance(pAcadApp)", [&] { return theManager.create(pAcadApp); });
}

MechanicalStructureManager* MechanicalStructureManager::Instance()
{
    return traced("Instance()", [] { return theManager.get(); });
}

void MechanicalStructureManager::Teardown()
{
    traced("Teardown()", [] { theManager.destroy(); });
}

MechanicalStructureManager& structureManager()
{
    MechanicalStructureManager* manager = MechanicalStructureManager::Instance();
    if (!manager)
        throw ComError(E_POINTER);
    return *manager;
}

MechanicalStructureManager::MechanicalStructureManager(IAcadApplicationPtr pAcadApp) : application_(std::move(pAcadApp))
{
    const TraceFrame frame("MechanicalStructureManager: ctor");
    mechanicalApplication_ = requestService<IAcadmApplicationPtr>(application_);
    geometry_ = requestService<IGeApplicationPtr>(application_);
    symbols_ = requestService<IMcadSymbolBBMgrPtr>(application_);
}

MechanicalStructureManager::~MechanicalStructureManager()
{
    guarded([this] { Deinitialize(); });
}

HRESULT MechanicalStructureManager::Initialize(const IAcadDocumentPtr& pDocument)
{
    return traced("Initialize(pDocument)", [&] {
        Deinitialize();
        document_ = pDocument;
        mechanicalDocument_ = GetMechanicalDocument();
        utility_ = mechanicalDocument_.GetUtility();
        structure_ = mechanicalDocument_.GetStructureMgr().as<IMcadStructureMgrPtr>();
        AcquireHeldObject();
        return S_OK;
    });
}

HRESULT MechanicalStructureManager::Deinitialize()
{
    return traced("Deinitialize()", [this] {
        ReleaseHeldObject();
        document_.reset();
        mechanicalDocument_.reset();
        utility_.reset();
        structure_.reset();
        return S_OK;
    });
}

void MechanicalStructureManager::AcquireHeldObject()
{
    if (const auto second = structure_.as<IMcadStructureMgr2Ptr>())
        heldObject_ = second.GetEditScope();
}

void MechanicalStructureManager::ReleaseHeldObject()
{
    heldObject_.reset();
}

IAcadmDocumentPtr MechanicalStructureManager::GetMechanicalDocument() const
{
    return mechanicalApplication_.GetActiveDocument();
}

IGeMatrixPtr MechanicalStructureManager::Create2dTransform(const vectorC3d& position, double rotation) const
{
    return traced("Create2dTransform(position, rotation)", [&] {
        IGeMatrixPtr matrix = geometry_.Matrix();
        const IGeVectorPtr zAxis = geometry_.Vector({0.0, 0.0, 1.0});
        const IGePointPtr origin = geometry_.Point({});
        const IGeVectorPtr move = geometry_.Vector(position);
        throwIfFailed(matrix.SetToRotation(rotation, zAxis, origin));
        throwIfFailed(matrix.SetTranslation(move));
        return matrix;
    });
}

IGePointPtr MechanicalStructureManager::Create3dPoint(const vectorC3d& v) const
{
    return traced("Create3dPoint(v)", [&] { return geometry_.Point(v); });
}

void MechanicalStructureManager::DecomposeTransform(const IGeMatrixPtr& matrix, vectorC3d& position,
                                                    vectorC3d& rotation)
{
    const double m00 = matrix.GetEntry(0, 0);
    const double m01 = matrix.GetEntry(0, 1);
    const double m10 = matrix.GetEntry(1, 0);
    const double m11 = matrix.GetEntry(1, 1);
    const double m20 = matrix.GetEntry(2, 0);
    const double m21 = matrix.GetEntry(2, 1);
    const double m22 = matrix.GetEntry(2, 2);
    position = {matrix.GetEntry(0, 3), matrix.GetEntry(1, 3), matrix.GetEntry(2, 3)};

    const double aboutY = std::atan2(-m20, std::hypot(m00, m10));
    if (std::abs(aboutY - kQuarterTurn) < kGimbalLockTolerance)
        rotation = {0.0, aboutY, std::atan2(m01, m11)};
    else if (std::abs(aboutY + kQuarterTurn) < kGimbalLockTolerance)
        rotation = {0.0, aboutY, -std::atan2(m01, m11)};
    else
        rotation = {std::atan2(m21, m22), aboutY, std::atan2(m10, m00)};
}

} // namespace ovarin
