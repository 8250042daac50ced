#pragma once

#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "libs/host/Application.h"

#include <cstdint>

namespace ovarin {

class mDocumentCreationOptionsC;

/// The plug-in's settings; docs/options.md tells what each one means. Every call reads anew, and none fails: what
/// cannot be read has its default, and a value that is no number counts as 0.
class PluginConfiguration {
public:
    PluginConfiguration() = delete;

    /// Opens the catalogue's configuration. It stays open until the engine stops.
    static void LoadGlobalOptions();

    // Global options.

    static bool DoDisplayMenu();
    static bool DoDisplayToolbar();
    static bool DoDisplayRibbon();
    static bool DoDisplayAppMenu();
    static bool DoAdjustCenterlines();
    static bool DoAllowCutouts();
    static bool DoRegenerate();
    /// A unit code; -1 follows the drawing.
    static std::int32_t GetUnits();
    /// The table that takes the bill-of-materials rows; never empty.
    static mzComStringC GetBomName();
    /// A secret: never show or trace it.
    static mzComStringC GetBlockPassword();
    /// With environment variables resolved.
    static mzComPathC GetNativeCheckoutPool();

    // Options that count only where the host offers the service. Each call asks the host.

    static bool DoMechanicalStructure(const IAcadApplicationPtr& pAcadApp);
    /// Off for a document that is excluded, and in the Mechanical structure mode.
    static bool DoUseBOM(const IAcadApplicationPtr& pAcadApp, const mDocumentCreationOptionsC& options);

    // The creation options of a delivered document.

    static bool DoConnectionPoints(const mDocumentCreationOptionsC& options);
    static bool DoDimensions(const mDocumentCreationOptionsC& options);
    /// On for any text, even "0": the text is what is displayed.
    static bool DoAttributeDisplay(const mDocumentCreationOptionsC& options);
    static mzComStringC GetAttributeDisplay(const mDocumentCreationOptionsC& options);
    static mzComStringC GetAttributeTag(const mDocumentCreationOptionsC& options);
    /// An index for `attributeLocation`.
    static std::int32_t GetAttributeLocation(const mDocumentCreationOptionsC& options);
    static double GetAttributeRotation(const mDocumentCreationOptionsC& options);
    /// Always positive.
    static double GetAttributeHeight(const mDocumentCreationOptionsC& options);
    static mzComStringC GetFileName(const mDocumentCreationOptionsC& options);
    static mzComStringC GetMechComponentName(const mDocumentCreationOptionsC& options);
    static mzComStringC GetMechViewName(const mDocumentCreationOptionsC& options);
};

} // namespace ovarin
