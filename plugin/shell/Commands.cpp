// The commands of the plug-in object, and the entry at which every delivered part arrives.

#include "plugin/shell/AutoCadPlugin.h"

#include "libs/TRovCadComm/Application.h"
#include "libs/TRovCadSystem/Files.h"
#include "libs/TRovCadXchg/CreationWarning.h"
#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "plugin/catalogue/AppProxy.h"
#include "plugin/export/BlockExportStrategy.h"
#include "plugin/import/ImportManager.h"
#include "plugin/import/manual/ManualStructure2dImportStrategy.h"
#include "plugin/import/manual/ManualStructure2dNativeStrategy.h"
#include "plugin/import/manual/ManualStructure3dImportStrategy.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/Formats.h"
#include "plugin/support/IUIManager.h"
#include "plugin/support/PluginConfiguration.h"
#include "plugin/support/TranslateText.h"

namespace ovarin {
namespace {

/// The catalogue's batch conversion asks for a neutral 2D document by this name.
constexpr const char* kConvertNeutralDocument = "META3DV2";

void require(HRESULT result, const char16_t* failureText)
{
    if (FAILED(result))
        throw TranslateText(failureText);
}

/// Where insert again keeps its part. The catalogue writes every delivery of a format into one file, so the part
/// that arrives next would take the place of the one that was imported, even when the user does not place it.
constexpr const char* kKeptPartFolder = "%temp%/ovarin_again";

/// A copy of the file under the same name, that no delivery writes; the file itself when it is that copy already.
/// Empty when no copy can be made: the file itself may hold a part that the user did not place by the time it is read.
mzComStringC keptCopyOf(const mzComStringC& fileName)
{
    const mzComPathC folder(TRovCadSystem::resolveEnvironment(kKeptPartFolder));
    mzComStringC copy = folder.combine(mzComPathC(fileName).baseName()).toString();
    if (copy == fileName)
        return copy;
    if (!folder.makePath() || !TRovCadSystem::copyFile(fileName, copy))
        return {};
    return copy;
}

/// Whether the block came from a 3D import.
bool is3dPart(const IAcadBlockReferencePtr& reference)
{
    IAcadBlockPtr block;
    AutoCadUtilities::GetBlockFromBlockReference(reference.GetDocument(), reference, block);
    IAcadAttributePtr mark;
    AutoCadUtilities::GetBlockAttribute(block, ManualStructure3dImportStrategy::kMarkTag, mark);
    return static_cast<bool>(mark);
}

/// Batch conversion always builds plain blocks. Null for an unknown command.
std::unique_ptr<IImportStrategy> conversionStrategy(const mzComStringC& command, const IAcadApplicationPtr& application)
{
    if (command == kConvertNeutralDocument)
        return std::make_unique<ManualStructure2dImportStrategy>(application);
    if (command == formats::kNative)
        return std::make_unique<ManualStructure2dNativeStrategy>(application);
    return nullptr;
}

} // namespace

HRESULT AutoCadPlugin::Import()
{
    return traced("Import()", [this] {
        awaitDelivery({}, formats::kMeta2d, {});
        return S_OK;
    });
}

HRESULT AutoCadPlugin::ImportNewView()
{
    return traced("ImportNewView()", [this] {
        IDispatchPtr picked;
        if (FAILED(userInterface().SelectEntity(TranslateText(u"Bitte wählen Sie einen Block aus.") + "\n", picked)))
            return refuseSelection(E_FAIL);

        const IAcadBlockReferencePtr reference = BlockReferencePtrFromDispatch(picked);
        if (!reference)
            return refuseSelection(S_OK);

        mzComStringC mident;
        if (FAILED(AutoCadUtilities::GetBlockMIdent(reference, mident)))
            return E_FAIL;
        awaitDelivery({Mode::newView, picked}, formats::kMeta2d, mident);
        return S_OK;
    });
}

HRESULT AutoCadPlugin::Replace()
{
    return traced("Replace()", [this] {
        const mzComStringC prompt = TranslateText(u"Bitte wählen Sie einen Block oder einen 3D-Körper aus.") + "\n";
        IDispatchPtr picked;
        if (FAILED(userInterface().SelectEntity(prompt, picked)))
            return refuseSelection(E_FAIL);

        const IAcadBlockReferencePtr reference = BlockReferencePtrFromDispatch(picked);
        if (!reference && !picked.as<IAcad3DSolidPtr>())
            return refuseSelection(S_OK);

        if (!reference || is3dPart(reference)) {
            awaitDelivery({Mode::replace, picked}, formats::kStep, {});
        } else {
            mzComStringC mident;
            AutoCadUtilities::GetBlockMIdent(reference, mident);
            awaitDelivery({Mode::replace, picked}, formats::kMeta2d, mident);
        }
        return S_OK;
    });
}

HRESULT AutoCadPlugin::ImportAgain()
{
    return traced("ImportAgain()", [this] {
        pending_ = {};
        mzComStringC sameFormat;
        mzComStringC sameFile;
        OnImport(sameFormat, sameFile);
        return S_OK;
    });
}

HRESULT AutoCadPlugin::LoadTR2()
{
    return traced("LoadTR2()", [this] {
        pending_ = {};
        mzComStringC fileName;
        if (FAILED(userInterface().SelectFileName(fileName)))
            return E_FAIL;
        mzComStringC format = formats::kMeta2d;
        return OnImport(format, fileName);
    });
}

HRESULT AutoCadPlugin::Export()
{
    return traced("Export()", [this] {
        const IAcadDocumentPtr document = application_.GetActiveDocument();
        if (!document)
            return E_FAIL;

        BlockExportStrategy strategy(application_);
        strategy.Initialize(document);
        strategy.Export();
        strategy.Deinitialize();
        return S_OK;
    });
}

HRESULT AutoCadPlugin::CallBack(std::int32_t key)
{
    return traced("CallBack(key_in)", [&] {
        if (!guarded([&] { userInterface().ExecuteCommand(key); }))
            traceLine("exception");
        return S_OK;
    });
}

HRESULT AutoCadPlugin::ConvertFile(const mzComStringC& command, const mzComStringC& sourceFile,
                                   const mzComStringC& targetFile, bool batched)
{
    return traced("ConvertFile(command, sourceFile, targetFile, batched)", [&] {
        if (std::exchange(importing_, true))
            return E_FAIL;
        const ScopeExit finished([this] { importing_ = false; });

        const IAcadDocumentPtr document = application_.GetDocuments().Add();
        document.Activate();

        std::unique_ptr<IImportStrategy> strategy = conversionStrategy(command, application_);
        if (!strategy)
            return E_NOTIMPL;
        const HRESULT imported = guarded(E_FAIL, [&] { return strategy->Import(document, sourceFile, {}, 0.0); });
        strategy.reset();

        // After a failed import the drawing is empty or half built, and must not take the place of the target.
        if (FAILED(imported) || FAILED(document.SaveAs(targetFile))) {
            if (batched)
                document.Close(/*saveChanges=*/false);
            return E_FAIL;
        }
        if (batched)
            document.Close();
        return S_OK;
    });
}

HRESULT AutoCadPlugin::OnImport(mzComStringC& format, mzComStringC& fileName)
{
    return traced("OnImport(format, fileName)", [&] {
        if (std::exchange(importing_, true))
            return E_FAIL;
        const ScopeExit finished([this] { importing_ = false; });

        const IAcadDocumentPtr document = drawingFor(pending_);
        if (format.isEmpty())
            format = lastFormat_;
        if (fileName.isEmpty())
            fileName = lastFileName_;

        if (!mzComPathC(fileName).exists()) {
            userInterface().DisplayCommandWindowMessage(TranslateText(
                u"Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch"));
            return S_OK;
        }

        IImportStrategy* strategy = nullptr;
        if (FAILED(ImportManager::GetImportStrategy(format, pending_.target, strategy)))
            return E_FAIL;
        userInterface().BringWindowToFront();

        try {
            // The command ends here, well or badly. A target that stayed would turn later deliveries away.
            place(std::exchange(pending_, {}), *strategy, document, fileName);
        } catch (const mzComStringC& failureText) {
            TRovCadXchg::displayCreationWarningI(TRovCadXchg::warnLevel::error, "AutoCadPlugin::OnImport", failureText,
                                                 TRovCadComm::getUserApplicationName());
            return E_FAIL;
        }

        if (PluginConfiguration::DoRegenerate() && FAILED(AutoCadUtilities::RegenerateDocument(document)))
            return E_FAIL;
        lastFormat_ = format;
        lastFileName_ = keptCopyOf(fileName);
        return S_OK;
    });
}

IAcadDocumentPtr AutoCadPlugin::drawingFor(const PendingCommand& command)
{
    IAcadObjectPtr picked;
    IAcadDocumentPtr document;
    if (command.target && SUCCEEDED(command.target.query(picked)) && SUCCEEDED(picked.get_Document(document)) &&
        document)
        return document;
    return GetCurrentDocument();
}

void AutoCadPlugin::place(const PendingCommand& command, IImportStrategy& strategy, const IAcadDocumentPtr& document,
                          const mzComStringC& fileName)
{
    if (command.mode == Mode::replace) {
        require(strategy.Replace(document, fileName, command.target), u"Unbekannter Fehler beim Ersetzen.");
        return;
    }

    vectorC3d position;
    double rotation = 0.0;
    require(userInterface().SelectInsertionPointAndOrientation(position.x, position.y, position.z, rotation),
            u"Fehler bei der Verarbeitung der Selektion");

    if (command.mode == Mode::newView)
        require(strategy.AddView(document, fileName, position, rotation), u"Unbekannter Fehler beim Hinzufügen.");
    else
        require(strategy.Import(document, fileName, position, rotation), u"Unbekannter Fehler beim Import.");
}

void AutoCadPlugin::awaitDelivery(PendingCommand command, const mzComStringC& format, const mzComStringC& mident)
{
    pending_ = std::move(command);
    if (const auto proxy = AppProxy::Instance())
        proxy->OpenInCatalogue(format, mident);
}

HRESULT AutoCadPlugin::refuseSelection(HRESULT result)
{
    userInterface().DisplayCommandWindowMessage(
        TranslateText("Die Selektion konnte nicht verarbeitet werden. Abbruch."));
    return result;
}

} // namespace ovarin
