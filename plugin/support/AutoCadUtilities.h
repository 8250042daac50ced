#pragma once

#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "libs/host/Application.h"
#include "libs/model/lists/pageMemC.h"
#include "libs/model/math/vectorC3d.h"

#include <cstdint>

namespace ovarin {

/// The sequences of host calls that the plug-in needs in several places.
///
/// Unless a function says otherwise, an empty host pointer raises E_POINTER, and a host failure that its comment does
/// not mention is raised too, each as a `ComError`. Names and tags are compared exactly.
class AutoCadUtilities {
public:
    AutoCadUtilities() = delete;

    // Block names.

    /// The text with "_" for every character that is no ASCII letter or digit.
    static mzComStringC ReplaceInvalidCharacters(const mzComStringC& inputString);

    /// The cleaned name, "_" and a counter from 1 that exceeds the trailing number of every block name that contains
    /// the cleaned name. No block has the result as its name, in any letter case. An unreadable block is skipped.
    static mzComStringC GetUniqueBlockName(const IAcadBlocksPtr& pBlocks, const mzComStringC& blockName);

    // Blocks and their references.

    /// E_FAIL, with `pOutBlock` as it was, when no block of the reference's name can be had.
    static HRESULT GetBlockFromBlockReference(const IAcadDocumentPtr& pDocument,
                                              const IAcadBlockReferencePtr& pBlockReference, IAcadBlockPtr& pOutBlock);

    /// The bounds along the drawing's axes, relative to the insertion point. When the host has no bounds for the
    /// reference, all three are the insertion point itself, in world coordinates. Always S_OK, as the next three.
    static HRESULT GetBlockBounds(const IAcadBlockReferencePtr& pReference, vectorC3d& center, vectorC3d& bbLowerLeft,
                                  vectorC3d& bbUpperRight);
    static HRESULT GetBlockCenter(const IAcadBlockReferencePtr& pReference, vectorC3d& center);
    static HRESULT GetBlockExtends(const IAcadBlockReferencePtr& pReference, vectorC3d& lowerLeft,
                                   vectorC3d& upperRight);
    /// A point of those bounds; see `attributeLocation`.
    static HRESULT RetrieveAttributeLocation(const IAcadBlockReferencePtr& pReference, int locationIndex,
                                             double& outAttributeX, double& outAttributeY);

    // Attributes.

    /// Appends the block's attribute definitions. Always S_OK.
    static HRESULT GetBlockAttributes(const IAcadBlockPtr& pBlock, pageMemC<IAcadAttributePtr>& pOutResults);

    /// The first attribute definition with the tag `key`, in the letter case that `sensitivity` asks for; E_NOINTERFACE
    /// and an empty pointer when there is none.
    static HRESULT GetBlockAttribute(const IAcadBlockPtr& pBlock, const mzComStringC& key,
                                     IAcadAttributePtr& pOutResult, mzCase sensitivity = mzCase::Sensitive);

    /// The identifier of a placed part: its attribute "TROV", or else "TROV_0", "TROV_1" ... joined. The text is empty
    /// with S_FALSE when the reference has neither, and with E_FAIL when its attributes cannot be had.
    static HRESULT GetBlockMIdent(const IAcadBlockReferencePtr& blockReference, mzComStringC& outMIdent);

    // Documents. A command that the host refuses gives E_FAIL.

    /// 0 for an imperial drawing and 1 for a metric one; 0 with E_FAIL when the host does not tell.
    static HRESULT GetAcadDocumentMeasurement(const IAcadDocumentPtr& pDocument, int& outMeasurement);
    static HRESULT RegenerateDocument(const IAcadDocumentPtr& pDocument);
    /// Starts Mechanical's command that hides what lies behind a cut-out.
    static HRESULT HideDocument(const IAcadDocumentPtr& pDocument);
    /// Sends an escape. Always S_OK, also without a document.
    static HRESULT AbortCommand(const IAcadDocumentPtr& pDocument);

    // Selection sets, and the files that the host writes from them.

    /// An existing set keeps its items. On failure the pointer is empty: E_INVALIDARG without a document or a name,
    /// E_FAIL when the set can be neither found nor made.
    static HRESULT GetSelectionSet(const IAcadDocumentPtr& pAcadDocument, const mzComStringC& setName,
                                   bool createIfNotFound, IAcadSelectionSetPtr& pOutSelectionSet);

    /// E_FAIL when the document does not know the reference, or the set refuses it.
    static HRESULT AddBlockToSelection(const IAcadDocumentPtr& pDocument, const IAcadBlockReferencePtr& pBlockReference,
                                       const IAcadSelectionSetPtr& pSelection);

    static HRESULT CreateDWGFile(const IAcadDocumentPtr& pDocument, const IAcadSelectionSetPtr& pSelection,
                                 const mzComPathC& filename);

    /// Returns the host's result of the export. The model space has `backgroundColor` (0xBBGGRR) only meanwhile.
    static HRESULT CreateBitmapFile(const IAcadDocumentPtr& pDocument, const IAcadSelectionSetPtr& pSelection,
                                    const mzComPathC& filename, std::uint32_t backgroundColor);

    // The Mechanical services. The host is asked at every call; any failure gives false.

    static bool IsBomManagerAvailable(const IAcadApplicationPtr& pAcadApp);
    static bool IsMechanicalStructureManagerAvailable(const IAcadApplicationPtr& pAcadApp);
};

/// The object as a block reference; empty when it is none. Raises a `ComError` when the host cannot tell.
IAcadBlockReferencePtr BlockReferencePtrFromDispatch(const IDispatchPtr& pObject);

} // namespace ovarin
