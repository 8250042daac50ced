// The converter's builders of attribute definitions.

#include "plugin/conversion/Converter.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/conversion/AttributeSet.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/PluginConfiguration.h"
#include "plugin/support/TRovUtilities.h"

namespace ovarin {
namespace {

/// Between two attributes, in drawing units.
constexpr double kLineGap = 2.0;

constexpr const char* kIdentifierTag = "TROV";
constexpr const char* kPieceTagPrefix = "TROV_";

/// An identifier of exactly this length is already stored as pieces, though it makes only one.
constexpr int kPieceLength = 255;

// Gives a short identifier the plain tag TROV, and a longer one numbered tags starting at TROV_0.
// 600 characters make pieces starting at 0, 255 and 510, the last with 90 characters. An empty
// identifier still yields one pair, with an empty value.
KeyValueList inPieces(const mzComStringC& identifier)
{
    const int length = identifier.length();
    if (length < kPieceLength)
        return {{kIdentifierTag, identifier}};

    KeyValueList pieces;
    for (int start = 0; start < length; start += kPieceLength) {
        const mzComStringC tag = kPieceTagPrefix + mzComStringC::number(start / kPieceLength);
        pieces.push_back({tag, identifier.mid(start, kPieceLength)});
    }
    return pieces;
}

} // namespace

HRESULT Converter::ConvertAttribute(const mzComStringC& key, const mzComStringC& value, const IAcadBlockPtr& pBlock,
                                    double x, double& y, double height, const mzComStringC& layer, bool visible,
                                    IAcadEntityPtr& pOutResult)
{
    return traced("ConvertAttribute(key, value, pBlock, x, y, height, layer, visible, pOutResult)", [&] {
        // Cleared before anything can fail, so the caller never keeps an entity from an earlier
        // call.
        pOutResult.reset();
        // The host keeps tags in capitals, so a key in any other case would never find the tag that it made.
        IAcadAttributePtr attribute;
        if (SUCCEEDED(AutoCadUtilities::GetBlockAttribute(pBlock, key, attribute, mzCase::Insensitive))) {
            // A definition that exists already takes only the text here; its mode, height and
            // position stay, so `visible` has no effect on it.
            if (FAILED(attribute.put_TextString(value)))
                return E_FAIL;
        } else {
            const auto mode = visible ? acad::acAttributeModeNormal : acad::acAttributeModeInvisible;
            // The key serves as both the prompt and the tag, which lets a later call with the same
            // key find this definition.
            if (FAILED(pBlock.AddAttribute(height, mode, key, {x, y}, key, value, attribute)))
                return E_FAIL;
            // Only a new definition uses up a line. With a height of 3 the next one stands 5 units
            // lower.
            y -= height + kLineGap;
        }

        // The mode alone hides an attribute.
        attribute.PutLayer(layer);
        attribute.PutVisible(true);
        pOutResult = attribute;
        return S_OK;
    });
}

// Works through the pairs in list order and hands the same `insertY` to each call, so every new
// definition pushes the next one down. After a failure `insertY` stays below the last definition
// that was added.
HRESULT Converter::ConvertAttributes(const KeyValueList& attributes, const IAcadBlockPtr& pBlock, double insertX,
                                     double& insertY, double insertHeight, const mzComStringC& layer, bool visible,
                                     EntityList& outResults)
{
    return traced("ConvertAttributes(attributes, pBlock, insertX, insertY, insertHeight, layer, visible, outResults)",
                  [&] {
                      for (const KeyValuePairS& attribute : attributes) {
                          IAcadEntityPtr entity;
                          if (FAILED(ConvertAttribute(attribute.key, attribute.value, pBlock, insertX, insertY,
                                                      insertHeight, layer, visible, entity)))
                              return E_FAIL;
                          // Reused definitions are listed too, so `outResults` can hold entities
                          // that the block had before this call.
                          outResults.append(std::move(entity));
                      }
                      return S_OK;
                  });
}

HRESULT Converter::ConvertDocumentAttributes2d(const m2dDocumentC& doc, const IAcadBlockPtr& pBlock, bool visible,
                                               EntityList& outResults)
{
    const mDocumentCreationOptionsC options = doc.getCreationOptions();
    vectorC2d start;
    TRovUtilities::RetrieveAttributeLocation(doc, PluginConfiguration::GetAttributeLocation(options), start.x, start.y);

    AttributeSet set = AttributeSet::of(options, inPieces(doc.getMident()));
    // The set starts out with a visible display attribute, so the caller's choice has to be stored
    // before writing.
    set.displayVisible = visible;
    return set.writeTo(pBlock, start, outResults);
}

HRESULT Converter::ConvertAttributes(const pShellDocCheckoutC& doc, const IAcadBlockReferencePtr& pBlockReference,
                                     EntityList& outResults)
{
    return traced("ConvertAttributes(doc, pBlockReference, outResults)", [&] {
        IAcadBlockPtr block;
        // The definitions go into the block behind the reference, not into the reference itself,
        // so the block has to be resolved first.
        if (FAILED(AutoCadUtilities::GetBlockFromBlockReference(pBlockReference.GetDocument(), pBlockReference, block)))
            return E_FAIL;

        const mDocumentCreationOptionsC options = doc.getCreationOptions();
        vectorC2d start;
        AutoCadUtilities::RetrieveAttributeLocation(pBlockReference, PluginConfiguration::GetAttributeLocation(options),
                                                    start.x, start.y);
        // The identifier goes in as a single pair whatever its length, and `displayVisible` keeps
        // its default of true.
        return AttributeSet::of(options, {{kIdentifierTag, doc.getMident()}}).writeTo(block, start, outResults);
    });
}

} // namespace ovarin
