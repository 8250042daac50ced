#pragma once

#include "libs/host/Application.h"

#include <array>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace ovarin {

class mDocumentCreationOptionsC;

/// How one category of lines is drawn.
struct LayerConfiguration {
    mzComStringC layer;
    mzComStringC lineType;
    std::int32_t lineColor = 0;
    /// In hundredths of a millimetre.
    std::int32_t lineWeight = 0;
    bool visible = false;
    /// The layer is known to exist in the current document.
    bool created = false;
    /// For a document's override, the category that it stands in for; otherwise null.
    const LayerConfiguration* base = nullptr;
};

/// Decides on which layer an entity lies, and creates each layer when it is first asked for. A layer that the drawing
/// already has under that name, in any letter case, is used as it is. For the host's thread only.
///
/// A shape's type, width and cosmetic flag make its layer key: (cosmetic * 100 + width) * 100 + type. A key selects one
/// of twelve categories, which the creation options configure: "LayerHidden", "LineColorHidden" and so on. An option
/// such as "Ovr_100_linecolor" changes one property for one key.
///
/// Host failures that are not mentioned are raised as a `ComError`.
class LayerManager {
public:
    /// The layer that every drawing has.
    static constexpr const char* kFallbackLayer = "0";

    static LayerManager* InitInstance(const IAcadApplicationPtr& pAcadApp);
    /// Null before `InitInstance` and after `Teardown`.
    static LayerManager* Instance();
    static void Teardown();

    LayerManager() = default;
    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;
    virtual ~LayerManager() = default;

    /// Begins an import: `SetDocument` and `Configure`.
    virtual HRESULT Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options);
    virtual HRESULT Deinitialize();

    /// The fallback layer with S_FALSE when the key has no category, `create` is off or the layer cannot be made.
    virtual HRESULT GetLayerName(int shapeType, int shapeWidth, int cosmetic, bool create, mzComStringC& outResult);

    /// "Red", "ByLayer" and so on, in exactly that spelling; any other text counts as a colour number.
    virtual HRESULT GetLayerColorByName(const mzComStringC& name, acad::AcColor& outColor);

    /// Lends out the key's configuration, or that of the fallback layer, until the next `Configure`. The layer is made
    /// whatever `create` says; S_FALSE when that fails.
    virtual HRESULT GetLayerConfiguration(int shapeType, int shapeWidth, int cosmetic, bool create,
                                          const LayerConfiguration*& cfg);

    /// No key has a category from here until `Configure`.
    HRESULT SetDocument(const IAcadDocumentPtr& pDocument);
    HRESULT Configure(const mDocumentCreationOptionsC& options);

    /// E_FAIL when the document has no layer of that name, in any letter case.
    HRESULT GetLayer(const mzComStringC& layerName, IAcadLayerPtr& pOutLayer);
    /// E_FAIL when the host does not add the layer. A linetype that it refuses is replaced by a continuous one.
    HRESULT CreateLayer(LayerConfiguration& configuration, IAcadLayerPtr& pOutLayer);
    HRESULT EnsureLayer(LayerConfiguration& configuration);

private:
    static constexpr std::size_t kCategoryCount = 12;

    LayerConfiguration* find(int shapeType, int shapeWidth, int cosmetic) const;
    acad::AcColor colorOf(const mzComStringC& name);
    void applyOverride(mzComStringC option, const mzComStringC& value);

    LayerConfiguration fallback_;
    std::array<LayerConfiguration, kCategoryCount> categories_;
    std::list<LayerConfiguration> overrides_;
    IAcadDocumentPtr document_;
    /// Points into `categories_` and `overrides_`.
    std::unordered_map<std::int64_t, LayerConfiguration*> byKey_;
};

/// The layer manager, for code that cannot do without. Raises E_POINTER when there is none.
LayerManager& layerManager();

/// What lies on a layer of its own and is no shape. The values are layer keys.
enum class FixedLayer {
    attribute = 8,
    hatch = 12,
    attributeDefinition = 10008,
    connectionPoints = 10125,
    dimensions = 10126,
};

/// `GetLayerName` for one of them: the layer now exists, or the name is that of the fallback layer.
mzComStringC ensureLayer(FixedLayer which);

} // namespace ovarin
