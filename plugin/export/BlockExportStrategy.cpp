#include "plugin/export/BlockExportStrategy.h"

#include "libs/TRovCadComm/Dialogs.h"
#include "libs/TRovCadSystem/Files.h"
#include "libs/TRovCadXchg/NativeCheckin.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/export/BlockSnapshot.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/TranslateText.h"
#include "plugin/ui/UIManager.h"

#include <algorithm>
#include <array>

namespace ovarin {
namespace {

constexpr const char* kUsersSet = "KORVIDA_SELECT";
constexpr const char* kExportSet = "KORVIDA_TEMP_SET";
constexpr const char* kCheckinFile = "AcadNativeCheckin.tr2";

/// The catalogue fills these itself.
constexpr std::array kReservedTags{"TROV", "NBSYN", "LINA", "IDNR"};

/// The names and paths of a block's files.
struct PartFiles {
    mzComStringC drawingName;
    mzComStringC bitmapName;
    mzComStringC drawingPath;
    mzComStringC bitmapPath;
};

mzComStringC temporaryFolder()
{
    return TRovCadSystem::resolveEnvironment("%temp%/");
}

PartFiles filesOf(const mzComStringC& blockName)
{
    const mzComStringC folder = temporaryFolder();
    const mzComStringC drawingName = blockName + "_Mod.dwg";
    const mzComStringC bitmapName = blockName + ".bmp";
    return {drawingName, bitmapName, folder + drawingName, folder + bitmapName};
}

/// A block's name comes from the drawing, and must not steer the files out of the temporary folder.
bool isFitForFileName(const mzComStringC& name)
{
    return std::ranges::none_of(name.toU16String(), [](char16_t c) {
        const bool isControl = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        return isControl || std::u16string_view(u"\\/:*?\"<>|").find(c) != std::u16string_view::npos;
    });
}

IUIManager& userInterface()
{
    IUIManager* manager = UIManager::Instance();
    if (!manager)
        throw ComError(E_POINTER);
    return *manager;
}

void tell(const mzComStringC& sourceText)
{
    userInterface().DisplayCommandWindowMessage(TranslateText(sourceText));
}

IAcadSelectionSetPtr selectOnScreen(const IAcadDocumentPtr& document)
{
    if (!document)
        throw ComError(E_POINTER);
    // A set of another program's would lose its items, and then hold the user's block for that program to act on.
    IAcadSelectionSetPtr selection;
    throwIfFailed(AutoCadUtilities::GetSelectionSet(document, kUsersSet, true, selection));
    tell(u"Wählen Sie einen Block:");
    throwIfFailed(selection.Clear());
    throwIfFailed(selection.SelectOnScreen());
    return selection;
}

std::optional<Point3d> pickBasePoint()
{
    Point3d point;
    if (SUCCEEDED(userInterface().SelectPoint3D(TranslateText(u"Basispunkt wählen"), point.x, point.y, point.z)))
        return point;
    tell(u"Basispunkt nicht gewählt. Nutze Blockmittelpunkt.");
    return std::nullopt;
}

void addTextVariable(const pShellVariableSetC& descriptions, const pShellVarValueSetBaseC& values,
                     const mzComStringC& name, const mzComStringC& text)
{
    const pShellVarDescC description = descriptions.add();
    description.setVarName(name);
    description.setVarType("T");

    const pShellVarValueC value = values.add();
    value.setVarName(name);
    value.setVarValue(text);
}

void describePart(const pShellDocCheckinC& checkin, const mzComStringC& name, const PartFiles& files)
{
    checkin.getUsedFiles().add(files.drawingPath);
    checkin.getUsedFiles().add(files.bitmapPath);
    checkin.getWantFiles().add(files.drawingName);
    checkin.getBitmaps().add(files.bitmapName);
    checkin.getViewNames().add(name);
    checkin.setDefaultNN(name);
    checkin.setDefaultNB("$IDNR.");
    checkin.setCadIdent(name);
    checkin.setCadSystem("ACAD2D");
    checkin.setPreview(files.bitmapName);
}

} // namespace

BlockExportStrategy::BlockExportStrategy(IAcadApplicationPtr pAcadApp) : application_(std::move(pAcadApp)) {}

HRESULT BlockExportStrategy::Initialize(IAcadDocumentPtr pDocument)
{
    return traced("Initialize(pDocument)", [&] {
        Deinitialize();
        document_ = std::move(pDocument);
        return S_OK;
    });
}

HRESULT BlockExportStrategy::Deinitialize()
{
    return traced("Deinitialize()", [&] {
        document_.reset();
        return S_OK;
    });
}

HRESULT BlockExportStrategy::Export()
{
    return traced("Export()", [&] {
        const IAcadSelectionSetPtr selection = selectOnScreen(document_);
        if (selection.GetCount() < 1) {
            userInterface().DisplayCommandWindowMessage(TRovCadComm::translateResourceText("Msg_selection_001"));
            return S_OK;
        }

        const pShellHeaderC header = pShellHeaderC::createNew();
        if (FAILED(NativeCheckinProcessSelections(selection, header.getDocument().as<pShellDocCheckinC>())))
            return E_FAIL;

        // After a failed save, the file may still be that of the previous export.
        const mzComStringC file = temporaryFolder() + kCheckinFile;
        return header.saveToFile(file) != 0 && TRovCadXchg::nativeCheckin(file) ? S_OK : E_FAIL;
    });
}

HRESULT BlockExportStrategy::NativeCheckinProcessSelections(const IAcadSelectionSetPtr& pSelSet,
                                                            const pShellDocCheckinC& checkin)
{
    return traced("NativeCheckinProcessSelections(pSelSet, checkin)", [&] {
        IAcadSelectionSetPtr exportSet;
        if (FAILED(AutoCadUtilities::GetSelectionSet(document_, kExportSet, true, exportSet)))
            return E_FAIL;

        const std::int32_t count = pSelSet.GetCount();
        if (count == 0)
            return S_OK;
        if (count > 1)
            tell("Nur die erste Selektion wird verarbeitet.");

        IAcadEntityPtr object;
        if (FAILED(pSelSet.Item(0, object)))
            return E_FAIL;
        const IAcadBlockReferencePtr reference = BlockReferencePtrFromDispatch(object);
        if (!reference) {
            tell(u"Es dürfen nur Blöcke selektiert werden. Abbruch.");
            return E_ABORT;
        }
        if (FAILED(exportSet.Clear()) || FAILED(AutoCadUtilities::AddBlockToSelection(document_, reference, exportSet)))
            return E_FAIL;

        IAcadBlockPtr block;
        AutoCadUtilities::GetBlockFromBlockReference(document_, reference, block);
        const mzComStringC name = reference.GetEffectiveName();
        if (!isFitForFileName(name))
            return E_FAIL;

        const PartFiles files = filesOf(name);
        const BlockSnapshot snapshot{.application = application_,
                                     .document = document_,
                                     .reference = reference,
                                     .selection = exportSet,
                                     .drawingFile = mzComPathC(files.drawingPath),
                                     .bitmapFile = mzComPathC(files.bitmapPath)};
        if (FAILED(snapshot.write(pickBasePoint())))
            return E_FAIL;

        const pShellVariableSetC descriptions = checkin.getVariables();
        const pShellCurVarSetC values = checkin.getCurVarSet();
        addTextVariable(descriptions, values, "IDNR", name);
        if (FAILED(PerformReverseAttributeMapping(block, descriptions, values)))
            return E_FAIL;
        describePart(checkin, name, files);
        return S_OK;
    });
}

HRESULT BlockExportStrategy::PerformReverseAttributeMapping(const IAcadBlockPtr& pBlock,
                                                            const pShellVariableSetC& varSet,
                                                            const pShellVarValueSetBaseC& varValues)
{
    return traced("PerformReverseAttributeMapping(pBlock, varSet, varValues)", [&] {
        pageMemC<IAcadAttributePtr> definitions;
        if (FAILED(AutoCadUtilities::GetBlockAttributes(pBlock, definitions)))
            return E_FAIL;
        for (const IAcadAttributePtr& definition : definitions) {
            const mzComStringC tag = definition.GetTagString();
            if (std::find(kReservedTags.begin(), kReservedTags.end(), tag) == kReservedTags.end())
                addTextVariable(varSet, varValues, tag, definition.GetTextString());
        }
        return S_OK;
    });
}

} // namespace ovarin
