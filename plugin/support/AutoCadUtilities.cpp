#include "plugin/support/AutoCadUtilities.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/host/mechanical/Bom.h"
#include "libs/host/mechanical/Structure.h"
#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"
#include "plugin/support/AttributeLocation.h"
#include "plugin/support/PluginConfiguration.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <unordered_set>

namespace ovarin {
namespace {

constexpr const char16_t* kEscape = u"\x1B";

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isInvalidInName(char16_t c)
{
    return !isAsciiDigit(c) && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z');
}

/// The number behind the last "_", or the whole name as a number; 0 when that is not all digits. It saturates at the
/// 32-bit limit, which leaves the caller room to count on.
std::int64_t trailingNumber(std::u16string_view name)
{
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::int64_t number = 0;
    for (const char16_t c : name.substr(name.rfind(u'_') + 1)) {
        if (!isAsciiDigit(c))
            return 0;
        number = std::min(number * 10 + (c - u'0'), kLimit);
    }
    return number;
}

/// Stores the collection's first item of that name in `result`. An item that the host does not hand out is skipped.
template <class Collection, class Item>
bool findByName(const Collection& collection, const mzComStringC& name, Item& result)
{
    for (std::int32_t i = 0; i < collection.GetCount(); ++i) {
        Item item;
        if (SUCCEEDED(collection.Item(i, item)) && item.GetName() == name) {
            result = std::move(item);
            return true;
        }
    }
    return false;
}

/// Empty when the block's entity at `index` is no attribute definition.
IAcadAttributePtr attributeAt(const IAcadBlockPtr& block, std::int32_t index)
{
    const IAcadEntityPtr entity = block.Item(index);
    if (!entity)
        throw ComError(E_POINTER);
    return entity.as<IAcadAttributePtr>();
}

HRESULT okOrFail(HRESULT code)
{
    return SUCCEEDED(code) ? S_OK : E_FAIL;
}

/// "folder/a.b.bmp" gives "folder/a.b" and "bmp".
std::pair<mzComStringC, mzComStringC> splitExtension(const mzComStringC& path)
{
    const std::u16string text = path.toU16String();
    const std::size_t last = text.find_last_of(u"./\\");
    if (last == std::u16string::npos || text[last] != u'.')
        return {path, {}};
    return {text.substr(0, last), text.substr(last + 1)};
}

/// Empty when the host does not have the service.
template <class Service>
Service serviceOf(const IAcadApplicationPtr& application)
{
    IDispatchPtr object;
    application.GetInterfaceObject(Service::kProgramId, object);
    return object.as<Service>();
}

} // namespace

mzComStringC AutoCadUtilities::ReplaceInvalidCharacters(const mzComStringC& inputString)
{
    return traced("ReplaceInvalidCharacters(inputString)", [&] {
        std::u16string text = inputString.toU16String();
        std::replace_if(text.begin(), text.end(), isInvalidInName, u'_');
        return mzComStringC(text);
    });
}

mzComStringC AutoCadUtilities::GetUniqueBlockName(const IAcadBlocksPtr& pBlocks, const mzComStringC& blockName)
{
    return traced("GetUniqueBlockName(pBlocks, blockName)", [&] {
        const mzComStringC upToFirstZero(blockName.toU16String().c_str());
        const std::u16string base = ReplaceInvalidCharacters(upToFirstZero).toU16String();

        std::int64_t counter = 1;
        std::unordered_set<std::u16string> taken;
        bool knowsAllNames = true;
        for (std::int32_t i = 0, count = pBlocks.GetCount(); i < count; ++i) {
            IAcadBlockPtr block;
            mzComStringC hostName;
            if (FAILED(pBlocks.Item(i, block)) || FAILED(block.get_Name(hostName))) {
                knowsAllNames = false;
                continue;
            }
            const std::u16string name = hostName.toU16String();
            if (name.find(base) != std::u16string::npos)
                counter = std::max(counter, trailingNumber(name) + 1);
            taken.insert(platform::toLower(name));
        }

        // The host ignores case in block names: asked to add "M6_1", it would hand out the user's "m6_1".
        for (;; ++counter) {
            const std::u16string name = base + u'_' + platform::fromUtf8(std::to_string(counter));
            if (!taken.contains(platform::toLower(name)) && (knowsAllNames || !pBlocks.has(mzComStringC(name))))
                return mzComStringC(name);
        }
    });
}

HRESULT AutoCadUtilities::GetBlockFromBlockReference(const IAcadDocumentPtr& pDocument,
                                                     const IAcadBlockReferencePtr& pBlockReference,
                                                     IAcadBlockPtr& pOutBlock)
{
    return traced("GetBlockFromBlockReference(pDocument, pBlockReference, pOutBlock)", [&] {
        IAcadBlocksPtr blocks;
        if (FAILED(pDocument.get_Blocks(blocks)))
            return E_FAIL;
        return findByName(blocks, pBlockReference.GetName(), pOutBlock) ? S_OK : E_FAIL;
    });
}

HRESULT AutoCadUtilities::GetBlockBounds(const IAcadBlockReferencePtr& pReference, vectorC3d& center,
                                         vectorC3d& bbLowerLeft, vectorC3d& bbUpperRight)
{
    return traced("GetBlockBounds(pReference, center, bbLowerLeft, bbUpperRight)", [&] {
        const auto insertionPoint = pReference.GetInsertionPoint().to<vectorC3d>();
        Point3d lowest;
        Point3d highest;
        if (FAILED(pReference.GetBoundingBox(lowest, highest))) {
            center = bbLowerLeft = bbUpperRight = insertionPoint;
            return S_OK;
        }
        bbLowerLeft = lowest.to<vectorC3d>() - insertionPoint;
        bbUpperRight = highest.to<vectorC3d>() - insertionPoint;
        center = (bbLowerLeft + bbUpperRight) * 0.5;
        return S_OK;
    });
}

HRESULT AutoCadUtilities::GetBlockCenter(const IAcadBlockReferencePtr& pReference, vectorC3d& center)
{
    return traced("GetBlockCenter(pReference, center)", [&] {
        vectorC3d lowerLeft;
        vectorC3d upperRight;
        return GetBlockBounds(pReference, center, lowerLeft, upperRight);
    });
}

HRESULT AutoCadUtilities::GetBlockExtends(const IAcadBlockReferencePtr& pReference, vectorC3d& lowerLeft,
                                          vectorC3d& upperRight)
{
    return traced("GetBlockExtends(pReference, lowerLeft, upperRight)", [&] {
        vectorC3d center;
        return GetBlockBounds(pReference, center, lowerLeft, upperRight);
    });
}

HRESULT AutoCadUtilities::RetrieveAttributeLocation(const IAcadBlockReferencePtr& pReference, int locationIndex,
                                                    double& outAttributeX, double& outAttributeY)
{
    return traced("RetrieveAttributeLocation(pReference, locationIndex, outAttributeX, outAttributeY)", [&] {
        vectorC3d lower;
        vectorC3d upper;
        GetBlockExtends(pReference, lower, upper);
        const vectorC2d location = attributeLocation({lower.x, lower.y}, {upper.x, upper.y}, locationIndex);
        outAttributeX = location.x;
        outAttributeY = location.y;
        return S_OK;
    });
}

HRESULT AutoCadUtilities::GetBlockAttributes(const IAcadBlockPtr& pBlock, pageMemC<IAcadAttributePtr>& pOutResults)
{
    return traced("GetBlockAttributes(pBlock, pOutResults)", [&] {
        for (std::int32_t i = 0; i < pBlock.GetCount(); ++i) {
            if (IAcadAttributePtr attribute = attributeAt(pBlock, i))
                pOutResults.append(std::move(attribute));
        }
        return S_OK;
    });
}

HRESULT AutoCadUtilities::GetBlockAttribute(const IAcadBlockPtr& pBlock, const mzComStringC& key,
                                            IAcadAttributePtr& pOutResult, mzCase sensitivity)
{
    return traced("GetBlockAttribute(pBlock, key, pOutResult)", [&] {
        for (std::int32_t i = 0; i < pBlock.GetCount(); ++i) {
            IAcadAttributePtr attribute = attributeAt(pBlock, i);
            if (attribute && attribute.GetTagString().compare(key, sensitivity) == 0) {
                pOutResult = std::move(attribute);
                return S_OK;
            }
        }
        pOutResult.reset();
        return E_NOINTERFACE;
    });
}

HRESULT AutoCadUtilities::GetBlockMIdent(const IAcadBlockReferencePtr& blockReference, mzComStringC& outMIdent)
{
    return traced("GetBlockMIdent(blockReference, outMIdent)", [&] {
        outMIdent = {};
        std::vector<IDispatchPtr> objects;
        if (FAILED(blockReference.GetAttributes(objects)))
            return E_FAIL;

        std::map<int, mzComStringC> pieces;
        int count = 0;
        for (const IDispatchPtr& object : objects) {
            const auto attribute = object.as<IAcadAttributeReferencePtr>();
            if (!attribute)
                continue;
            const mzComStringC tag = attribute.GetTagString();
            if (tag == "TROV") {
                outMIdent = attribute.GetTextString();
                return S_OK;
            }
            if (tag.startsWith("TROV_")) {
                pieces[tag.mid(tag.lastIndexOf("_") + 1).toInt()] = attribute.GetTextString();
                ++count;
            }
        }

        for (int number = 0; number < count; ++number)
            outMIdent += pieces[number];
        return count > 0 ? S_OK : S_FALSE;
    });
}

HRESULT AutoCadUtilities::GetAcadDocumentMeasurement(const IAcadDocumentPtr& pDocument, int& outMeasurement)
{
    return traced("GetAcadDocumentMeasurement(pDocument, outMeasurement)", [&] {
        std::int32_t measurement = 0;
        const HRESULT code = pDocument.GetVariable("MEASUREMENT", measurement);
        outMeasurement = measurement;
        return okOrFail(code);
    });
}

HRESULT AutoCadUtilities::RegenerateDocument(const IAcadDocumentPtr& pDocument)
{
    return traced("RegenerateDocument(pDocument)", [&] { return okOrFail(pDocument.SendCommand("_regen ")); });
}

HRESULT AutoCadUtilities::HideDocument(const IAcadDocumentPtr& pDocument)
{
    return traced("HideDocument(pDocument)", [&] {
        const bool structured = PluginConfiguration::DoMechanicalStructure(pDocument.GetApplication());
        return okOrFail(pDocument.SendCommand(structured ? "_amshide " : "_am2dhide "));
    });
}

HRESULT AutoCadUtilities::AbortCommand(const IAcadDocumentPtr& pDocument)
{
    return traced("AbortCommand(pDocument)", [&] {
        if (pDocument)
            pDocument.SendCommand(kEscape);
        return S_OK;
    });
}

HRESULT AutoCadUtilities::GetSelectionSet(const IAcadDocumentPtr& pAcadDocument, const mzComStringC& setName,
                                          bool createIfNotFound, IAcadSelectionSetPtr& pOutSelectionSet)
{
    return traced("GetSelectionSet(pAcadDocument, setName, createIfNotFound, pOutSelectionSet)", [&] {
        pOutSelectionSet.reset();
        if (!pAcadDocument || setName.isEmpty())
            return E_INVALIDARG;

        IAcadSelectionSetsPtr sets;
        if (FAILED(pAcadDocument.get_SelectionSets(sets)))
            return E_FAIL;
        if (findByName(sets, setName, pOutSelectionSet))
            return S_OK;
        return createIfNotFound ? okOrFail(sets.Add(setName, pOutSelectionSet)) : E_FAIL;
    });
}

HRESULT AutoCadUtilities::AddBlockToSelection(const IAcadDocumentPtr& pDocument,
                                              const IAcadBlockReferencePtr& pBlockReference,
                                              const IAcadSelectionSetPtr& pSelection)
{
    return traced("AddBlockToSelection(pDocument, pBlockReference, pSelection)", [&] {
        IAcadObjectPtr object;
        if (FAILED(pDocument.ObjectIdToObject(pBlockReference.GetObjectID(), object)))
            return E_FAIL;
        return okOrFail(pSelection.AddItems(object));
    });
}

HRESULT AutoCadUtilities::CreateDWGFile(const IAcadDocumentPtr& pDocument, const IAcadSelectionSetPtr& pSelection,
                                        const mzComPathC& filename)
{
    return traced("CreateDWGFile(pDocument, pSelection, filename)", [&] {
        throwIfFailed(pDocument.Wblock(filename.toString(), pSelection));
        return S_OK;
    });
}

HRESULT AutoCadUtilities::CreateBitmapFile(const IAcadDocumentPtr& pDocument, const IAcadSelectionSetPtr& pSelection,
                                           const mzComPathC& filename, std::uint32_t backgroundColor)
{
    return traced("CreateBitmapFile(pDocument, pSelection, filename, backgroundColor)", [&] {
        const auto [stem, extension] = splitExtension(filename.toString());
        const IAcadPreferencesDisplayPtr display = pDocument.GetApplication().GetPreferences().GetDisplay();
        const std::uint32_t usersColor = display.GetGraphicsWinModelBackgrndColor();

        // The host keeps this preference for good, so it is put back on every path.
        display.PutGraphicsWinModelBackgrndColor(backgroundColor);
        ScopeExit restoreColor([&] { display.PutGraphicsWinModelBackgrndColor(usersColor); });
        const HRESULT result = pDocument.Export(stem, extension, pSelection);
        display.PutGraphicsWinModelBackgrndColor(usersColor);
        restoreColor.dismiss();
        return result;
    });
}

bool AutoCadUtilities::IsBomManagerAvailable(const IAcadApplicationPtr& pAcadApp)
{
    return traced("IsBomManagerAvailable(pAcadApp)", [&] {
        return guarded(false, [&] { return static_cast<bool>(serviceOf<IMcadSymbolBBMgrPtr>(pAcadApp)); });
    });
}

bool AutoCadUtilities::IsMechanicalStructureManagerAvailable(const IAcadApplicationPtr& pAcadApp)
{
    return traced("IsMechanicalStructureManagerAvailable(pAcadApp)", [&] {
        return guarded(false, [&] {
            if (!pAcadApp.GetCaption().contains("Mechanical"))
                return false;
            const auto mechanical = serviceOf<IAcadmApplicationPtr>(pAcadApp);
            const auto symbols = serviceOf<IMcadSymbolBBMgrPtr>(pAcadApp);
            return mechanical && symbols;
        });
    });
}

IAcadBlockReferencePtr BlockReferencePtrFromDispatch(const IDispatchPtr& pObject)
{
    return pObject.as<IAcadBlockReferencePtr>();
}

} // namespace ovarin
