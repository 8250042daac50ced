#pragma once

#include "libs/model/document/mDocumentC.h"
#include "libs/platform/Guard.h"
#include "plugin/import/Delivery.h"
#include "plugin/import/IImportStrategy.h"
#include "plugin/import/mechanical/StructureTargets.h"

namespace ovarin {

/// What the strategies that build Mechanical structure have in common.
///
/// A part becomes a component. Its definition is found by name and carries the bill-of-materials attributes, and each
/// of its views holds one block reference. A view whose name the definition already knows gets the geometry that was
/// built for that name, and nothing is converted.
class MechanicalStrategy : public IImportStrategy {
public:
    explicit MechanicalStrategy(IAcadApplicationPtr pAcadApp) : application_(std::move(pAcadApp)) {}

protected:
    /// The instance number of every component made here: under a parent, the first sub-component of a name is reused.
    static constexpr int kFirstInstance = 1;

    /// Binds this strategy, the layer manager and the structure manager to a drawing, or lets go of it. Always S_OK.
    virtual HRESULT Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options);
    virtual HRESULT Deinitialize();

    /// Runs `body` between those two. What it throws reaches the user as `failureText`.
    template <class Body>
    HRESULT buildIn(const IAcadDocumentPtr& pDocument, const mDocumentC& part, const char16_t* failureText,
                    const Body& body)
    {
        return withFailureText(failureText, [&] {
            const ScopeExit release([this] { Deinitialize(); });
            Initialize(pDocument, part.getCreationOptions());
            return body();
        });
    }

    const IAcadDocumentPtr& document() const { return document_; }
    bool isStructureModeOn() const;
    bool areServicesAvailable() const;

    /// The first sub-component of that name which `parent` holds, or else a new component. E_FAIL when there is none.
    HRESULT makeComponent(const mzComStringC& name, const IMcadComponentPtr& parent, IMcadComponentPtr& result) const;

    /// Gives the definition the part's attributes under `mappingKey`, for the bill of materials, and its identifier.
    static HRESULT writeAttributes(const mDocumentC& part, const char* mappingKey,
                                   const IMcadComponentDefinitionPtr& definition);

    /// The creation option "MechComponentName", or `fallback` when that is empty.
    static mzComStringC componentNameOf(const mDocumentC& part, const mzComStringC& fallback);

    /// What stands in brackets in the name of a view that is added to `component`: the creation option "MechViewName",
    /// behind the name of the delivered part when the component seems to be another.
    static mzComStringC addedViewLabel(const mDocumentC& part, const mzComStringC& partName,
                                       const IMcadComponentPtr& component);

    /// A further view of the geometry that the owner's definition has under that name; empty when it has none.
    static IMcadComponentViewPtr repeatView(const mzComStringC& viewName, const Destination& destination);
    static void placeView(const IMcadComponentViewPtr& view, const Placement& placement);

private:
    IAcadApplicationPtr application_;
    IAcadDocumentPtr document_;
};

} // namespace ovarin
