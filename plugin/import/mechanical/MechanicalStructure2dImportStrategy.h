#pragma once

#include "libs/model/drawing/m2dDrawingC.h"
#include "plugin/import/mechanical/MechanicalStrategy.h"

namespace ovarin {

/// Builds a 2D document as a Mechanical component, while the structure mode is on.
///
///     document                 becomes
///     a figure                 one view
///     a drawing                one view with its dimensions, and in it a sub-component for each figure
///     view number 8 or more    a view for each figure that is named like the part, and one for all the rest: the frame
///
/// Any other root gives E_FAIL before the drawing is touched.
class MechanicalStructure2dImportStrategy final : public MechanicalStrategy {
public:
    using MechanicalStrategy::MechanicalStrategy;

    bool Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace) override;
    /// Asks the user for the component to extend.
    HRESULT AddView(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                    double rotation) override;
    HRESULT Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const vectorC3d& position,
                   double rotation) override;
    HRESULT Replace(const IAcadDocumentPtr& pAcadDocument, const mzComStringC& fileName,
                    const IDispatchPtr& pToReplace) override;

private:
    /// Views of the loaded tree, which nothing copies.
    using DocumentList = pageMemC<m2dDocumentC>;

    enum class ViewKind { contents, frame };

    /// Which figures of a drawing become sub-components in its view.
    enum class Nesting {
        all,
        /// Those that the view does not show yet. A view that is made from a definition shows what the oldest view
        /// of that definition shows, and a failed import can have left that view without some of its figures.
        missing,
    };

    /// What the three commands do around their own step: loading, units, and hiding what lies behind a cut-out.
    template <class Build>
    HRESULT deliver(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName, const char16_t* failureText,
                    const Build& build);

    // Names.

    /// The name of the component that a document becomes when it is not given one.
    static mzComStringC componentNameFor(const m2dDocumentC& doc);
    static mzComStringC frameViewName(const mzComStringC& caption);
    /// The one view that a figure of a drawing gets: a figure has no figures, so from view number 8 on it is a frame.
    static mzComStringC figureViewName(const m2dFigureC& figure);

    // Components.

    /// S_FALSE when the document has nothing to draw, and its component has no view.
    HRESULT ConvertDocument2d(const m2dDocumentC& doc, const Destination& destination);
    HRESULT ConvertDocument2dSimple(const m2dDocumentC& doc, Destination destination);
    HRESULT ConvertDocument2dFramed(const m2dDocumentC& doc, Destination destination);
    /// Gives the destination an owner, if it has none, and that owner the document's attributes.
    HRESULT prepareOwner(const m2dDocumentC& doc, Destination& destination);
    HRESULT CreateComponent(const mzComStringC& componentName, const IMcadComponentPtr& pParent,
                            IMcadComponentPtr& pOutResult);
    static HRESULT ConvertBomAttributes(const m2dDocumentC& doc,
                                        const IMcadComponentDefinitionPtr& pComponentDefinition);

    // Views, of the destination's owner.

    /// An empty frame gives no view, and S_FALSE.
    HRESULT CreateView(const mzComStringC& viewName, ViewKind kind, const Destination& destination,
                       const DocumentList& source);
    /// A view for each of `views`, then one of everything in `frame`. S_FALSE when that makes none.
    HRESULT createFramedViews(const mzComStringC& caption, const DocumentList& views, const DocumentList& frame,
                              const Destination& destination);
    /// A view for each child, numbered from 1.
    HRESULT CreateViewChildren(const mzComStringC& pre, const DocumentList& children, const Destination& destination);
    /// A sub-component of `pParent` for each figure, at the origin of `pTargetView`.
    HRESULT CreateViewChildren(const m2dDrawingItemsC& children, const IMcadComponentPtr& pParent,
                               const IMcadComponentViewPtr& pTargetView, Nesting which = Nesting::all);
    /// Whether a view of the figure's sub-component of `pParent` lies in `pTargetView`.
    static bool isShown(const m2dFigureC& figure, const IMcadComponentPtr& pParent,
                        const IMcadComponentViewPtr& pTargetView);
    /// Appends the figures of exactly that name to `same`, and the others to `diff`.
    static HRESULT SplitChildren(const mzComStringC& name, const m2dDrawingItemsC& source, DocumentList& same,
                                 DocumentList& diff);

    // Blocks. Each leaves one reference at the origin of `pParent`.

    HRESULT ConvertContents2d(const m2dDocumentC& doc, const mzComStringC& name, const IAcadBlockPtr& pParent,
                              ObjectIdList& outResults);
    /// Leaves nothing when the documents have nothing to draw.
    HRESULT ConvertFrame(const DocumentList& docs, const mzComStringC& name, const IAcadBlockPtr& pParent,
                         ObjectIdList& outResults);
};

} // namespace ovarin
