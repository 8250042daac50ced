#include "plugin/import/manual/ManualStructure3dImportStrategy.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"
#include "plugin/import/Placement.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/Formats.h"

#include <algorithm>
#include <optional>

namespace ovarin {
namespace {

constexpr double kMarkHeight = 4.0;

/// The system variable that has commands ask in dialogs (1) or on the command line (0).
constexpr const char* kCommandDialogs = "CMDDIA";

/// The name as one answer on the command line, where a blank or a line break would end it and start another command.
/// None for a name that cannot be made one.
std::optional<mzComStringC> asAnswer(const mzComStringC& fileName)
{
    const std::u16string name = fileName.toU16String();
    const auto breaksOut = [](char16_t c) { return c < u' ' || c == u'\x7F' || c == u'"'; };
    if (name.empty() || std::ranges::any_of(name, breaksOut))
        return std::nullopt;
    return fileName.contains(" ") ? "\"" + fileName + "\"" : fileName;
}

/// Types a command and the answer to its prompt. False when the host refuses either.
bool runCommand(const IAcadDocumentPtr& document, const mzComStringC& command, const mzComStringC& answer)
{
    if (FAILED(document.SendCommand(command + " ")))
        return false;
    if (SUCCEEDED(document.SendCommand(answer + " ")))
        return true;

    // The open prompt would take whatever is typed next for its answer.
    AutoCadUtilities::AbortCommand(document);
    return false;
}

/// An entity of any other kind stays where the import put it.
void place(const IAcadEntityPtr& entity, const vectorC3d& position, double rotation)
{
    if (const auto reference = entity.as<IAcadBlockReferencePtr>()) {
        IAcadBlockPtr block;
        throwIfFailed(AutoCadUtilities::GetBlockFromBlockReference(reference.GetDocument(), reference, block));
        const mzComStringC tag = ManualStructure3dImportStrategy::kMarkTag;
        IAcadAttributePtr mark;
        block.AddAttribute(kMarkHeight, acad::acAttributeModeInvisible, tag, {}, tag, "1", mark);
        reference.PutInsertionPoint(position);
        reference.PutRotation(rotation);
    } else if (const auto solid = entity.as<IAcad3DSolidPtr>()) {
        solid.PutPosition(position);
    }
}

/// The origin for an entity of any other kind.
vectorC3d positionOf(const IDispatchPtr& part)
{
    if (const auto reference = part.as<IAcadBlockReferencePtr>())
        return reference.GetInsertionPoint().to<vectorC3d>();
    if (const auto solid = part.as<IAcad3DSolidPtr>())
        return solid.GetPosition().to<vectorC3d>();
    return {};
}

} // namespace

bool ManualStructure3dImportStrategy::Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace)
{
    return traced("Accepts(format, pToReplace)", [&] {
        return format == formats::kStep &&
               (!pToReplace || pToReplace.as<IAcadBlockReferencePtr>() || pToReplace.as<IAcad3DSolidPtr>());
    });
}

HRESULT ManualStructure3dImportStrategy::Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                const vectorC3d& position, double rotation)
{
    return traced("Import(pDocument, fileName, position, rotation)", [&] {
        const ScopeExit letGo([this] { Deinitialize(); });
        Initialize(pDocument, {});
        return ConvertDocument(fileName, position, rotation);
    });
}

HRESULT ManualStructure3dImportStrategy::Replace(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                 const IDispatchPtr& pToReplace)
{
    return traced("Replace(pDocument, fileName, pToReplace)", [&] {
        const auto old = pToReplace.as<IAcadEntityPtr>();
        if (!old)
            throw ComError(E_POINTER);
        const vectorC3d position = positionOf(old);
        return supersede(old, [&] { return Import(pDocument, fileName, position, 0.0); });
    });
}

HRESULT ManualStructure3dImportStrategy::Initialize(const IAcadDocumentPtr& pDocument,
                                                    const mDocumentCreationOptionsC& /*options*/)
{
    return traced("Initialize(pDocument, options)", [&] {
        Deinitialize();
        setDocument(pDocument);
        return S_OK;
    });
}

HRESULT ManualStructure3dImportStrategy::Deinitialize()
{
    return traced("Deinitialize()", [this] {
        setDocument({});
        return S_OK;
    });
}

HRESULT ManualStructure3dImportStrategy::ConvertDocument(const mzComStringC& fileName, const vectorC3d& position,
                                                         double rotationAngle)
{
    return traced("ConvertDocument(fileName, insertX, insertY, insertZ, rotationAngle)", [&] {
        const std::optional<mzComStringC> answer = asAnswer(fileName);
        if (!answer)
            return E_FAIL;

        const IAcadDocumentPtr& drawing = document();
        const IAcadBlockPtr modelSpace = drawing.GetModelSpace();
        const std::int32_t countBefore = modelSpace.GetCount();
        std::int32_t usersSetting = 1;
        drawing.GetVariable(kCommandDialogs, usersSetting);

        const bool imported = guarded(false, [&] {
            if (!runCommand(drawing, kCommandDialogs, "0") || !runCommand(drawing, "STEPIN", *answer))
                return false;
            AutoCadUtilities::RegenerateDocument(drawing);
            const std::int32_t countAfter = modelSpace.GetCount();
            for (std::int32_t i = countBefore; i < countAfter; ++i)
                place(modelSpace.Item(i), position, rotationAngle);
            return countAfter > countBefore;
        });
        // The setting is the user's, so a refusal gets a second try.
        const mzComStringC setting = mzComStringC::number(usersSetting);
        bool restored = runCommand(drawing, kCommandDialogs, setting);
        if (!restored)
            restored = runCommand(drawing, kCommandDialogs, setting);
        return imported && restored ? S_OK : E_FAIL;
    });
}

} // namespace ovarin
