#include "plugin/conversion/LayerManager.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "plugin/support/ManagerSlot.h"

namespace ovarin {
namespace {

constinit ManagerSlot<LayerManager> theManager;

/// Each of type and width takes two decimal places of a layer key.
constexpr int kKeyPlace = 100;

constexpr const char* kDefaultColor = "White";
constexpr const char* kDefaultLineType = "Continuous";
constexpr std::int32_t kHeavy = 30;
constexpr std::int32_t kLight = 5;
constexpr std::int32_t kThinnest = 0;

struct Category {
    /// What its five options end in.
    const char* name;
    const char* layer;
    std::int32_t lineWeight;
    bool visible;
    /// The layer keys that select it, filled up with zeros.
    std::array<int, 7> keys;
};

constexpr std::array kCategories{
    Category{"SolidHeavy", "ZRK_SOLID", kHeavy, true, {100, 200, 300}},
    Category{"SolidLight", "ZRK_THIN", kLight, true, {104, 304}},
    Category{"Hidden", "ZRK_HIDDEN", kLight, true, {101, 301}},
    Category{"Center", "ZRK_CENTER", kLight, true, {102, 302}},
    Category{"HeavyDashDot", "ZRK_DASHED", kHeavy, true, {}},
    Category{"Attribute", "ZRK_DESCRIPTION", kLight, true, {8}},
    Category{"AttributeDefinition", "ZRK_ATTRIBUTES", kLight, false, {10008}},
    Category{"Cosmetic", "ZRK_THREAD", kLight, true, {10100, 10102, 10104, 10200, 10300, 10302, 10304}},
    Category{"CosmeticHidden", "ZRK_THREAD_HIDDEN", kLight, true, {10101, 10301}},
    Category{"Hatch", "ZRK_HATCH", kLight, true, {12}},
    Category{"ConnectionPoints", "ZRK_CONNECTION_POINTS", kThinnest, false, {10125}},
    Category{"Dimensions", "ZRK_DIMENSIONS", kThinnest, true, {10126}},
};

struct NamedColor {
    const char* name;
    acad::AcColor color;
};

constexpr std::array kColors{
    NamedColor{"ByLayer", acad::acByLayer}, NamedColor{"ByBlock", acad::acByBlock}, NamedColor{"Red", acad::acRed},
    NamedColor{"Yellow", acad::acYellow},   NamedColor{"Green", acad::acGreen},     NamedColor{"Cyan", acad::acCyan},
    NamedColor{"Blue", acad::acBlue},       NamedColor{"Magenta", acad::acMagenta}, NamedColor{"White", acad::acWhite},
};

} // namespace

LayerManager* LayerManager::InitInstance(const IAcadApplicationPtr& /*pAcadApp*/)
{
    return traced("InitInstance(pAcadApp)", [] { return theManager.create(); });
}

LayerManager* LayerManager::Instance()
{
    return traced("Instance()", [] { return theManager.get(); });
}

void LayerManager::Teardown()
{
    traced("Teardown()", [] { theManager.destroy(); });
}

HRESULT LayerManager::Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options)
{
    Deinitialize();
    return FAILED(SetDocument(pDocument)) || FAILED(Configure(options)) ? E_FAIL : S_OK;
}

HRESULT LayerManager::Deinitialize()
{
    return SetDocument({});
}

HRESULT LayerManager::SetDocument(const IAcadDocumentPtr& pDocument)
{
    return traced("SetDocument(pDocument)", [&] {
        fallback_.created = false;
        for (LayerConfiguration& category : categories_)
            category.created = false;
        byKey_.clear();
        document_ = pDocument;
        return S_OK;
    });
}

HRESULT LayerManager::Configure(const mDocumentCreationOptionsC& options)
{
    static_assert(kCategories.size() == kCategoryCount);

    return traced("Configure(options)", [&] {
        const mDocumentCreationOptionSettingsC settings = options.getSettings();
        fallback_ = {kFallbackLayer, kDefaultLineType, colorOf(kDefaultColor), kHeavy, true};

        for (std::size_t i = 0; i < kCategoryCount; ++i) {
            const Category& defaults = kCategories[i];
            const auto setting = [&](const mzComStringC& property) {
                return settings.findSetting(property + defaults.name);
            };
            categories_[i] = {
                .layer = setting("Layer").getValOr(defaults.layer),
                .lineType = setting("LineType").getValOr(kDefaultLineType),
                .lineColor = colorOf(setting("LineColor").getValOr(kDefaultColor)),
                .lineWeight = setting("LineWeight").getValInt(defaults.lineWeight),
                .visible = setting("Visible").getValInt(defaults.visible ? 1 : 0) != 0,
            };
            for (const int key : defaults.keys) {
                if (key != 0)
                    byKey_[key] = &categories_[i];
            }
        }

        overrides_.clear();
        for (const mzComStringC& option : settings.collectKeys("Ovr_"))
            applyOverride(option, settings.findSetting(option).getVal());
        return S_OK;
    });
}

/// `option` is "Ovr_", a layer key, "_" and a property. One whose key has no category is ignored.
void LayerManager::applyOverride(mzComStringC option, const mzComStringC& value)
{
    option.takeToken("_");
    const auto entry = byKey_.find(option.takeToken("_").toInt());
    if (entry == byKey_.end())
        return;

    // Overrides of one key add up: each is a copy of the one before.
    LayerConfiguration& copy = overrides_.emplace_back(*entry->second);
    if (!copy.base)
        copy.base = entry->second;
    entry->second = &copy;

    const mzComStringC& property = option.trim();
    if (property == "lineweight")
        copy.lineWeight = value.toInt();
    else if (property == "linecolor")
        copy.lineColor = colorOf(value);
    else if (property == "linetype")
        copy.lineType = value;
    else if (property == "visible")
        copy.visible = value.toInt() != 0;
}

HRESULT LayerManager::GetLayerName(int shapeType, int shapeWidth, int cosmetic, bool create, mzComStringC& outResult)
{
    return traced("GetLayerName(shapeType, shapeWidth, cosmetic, create, outResult)", [&] {
        LayerConfiguration* configuration = find(shapeType, shapeWidth, cosmetic);
        if (!configuration || !create || FAILED(EnsureLayer(*configuration))) {
            outResult = kFallbackLayer;
            return S_FALSE;
        }
        outResult = configuration->layer;
        return S_OK;
    });
}

HRESULT LayerManager::GetLayerColorByName(const mzComStringC& name, acad::AcColor& outColor)
{
    return traced("GetLayerColorByName(name, outColor)", [&] {
        outColor = acad::AcColor{name.toInt()};
        for (const NamedColor& known : kColors) {
            if (name == known.name)
                outColor = known.color;
        }
        return S_OK;
    });
}

HRESULT LayerManager::GetLayerConfiguration(int shapeType, int shapeWidth, int cosmetic, bool /*create*/,
                                            const LayerConfiguration*& cfg)
{
    return traced("GetLayerConfiguration(shapeType, shapeWidth, cosmetic, create, cfg)", [&] {
        LayerConfiguration* mapped = find(shapeType, shapeWidth, cosmetic);
        LayerConfiguration& configuration = mapped ? *mapped : fallback_;
        cfg = &configuration;
        return FAILED(EnsureLayer(configuration)) ? S_FALSE : S_OK;
    });
}

HRESULT LayerManager::GetLayer(const mzComStringC& layerName, IAcadLayerPtr& pOutLayer)
{
    return traced("GetLayer(layerName, pOutLayer)", [&] {
        const IAcadLayersPtr layers = document_.GetLayers();
        for (std::int32_t i = 0, count = layers.GetCount(); i < count; ++i) {
            IAcadLayerPtr layer = layers.Item(i);
            // The host ignores case: asked to add "ZRK_SOLID", it would hand out the user's "zrk_solid" to be restyled.
            if (layer.GetName().compare(layerName, mzCase::Insensitive) == 0) {
                pOutLayer = std::move(layer);
                return S_OK;
            }
        }
        return E_FAIL;
    });
}

HRESULT LayerManager::CreateLayer(LayerConfiguration& configuration, IAcadLayerPtr& pOutLayer)
{
    return traced("CreateLayer(configuration, pOutLayer)", [&] {
        IAcadLayerPtr layer;
        if (FAILED(document_.GetLayers().Add(configuration.layer, layer)))
            return E_FAIL;

        layer.PutLineweight(configuration.lineWeight);
        layer.PutLayerOn(configuration.visible);
        layer.PutColor(configuration.lineColor);
        if (FAILED(layer.put_Linetype(configuration.lineType)))
            layer.PutLinetype("continuous");

        pOutLayer = std::move(layer);
        configuration.created = true;
        return S_OK;
    });
}

HRESULT LayerManager::EnsureLayer(LayerConfiguration& configuration)
{
    return traced("EnsureLayer(configuration)", [&] {
        IAcadLayerPtr layer;
        if (!configuration.created && FAILED(GetLayer(configuration.layer, layer)))
            return CreateLayer(configuration, layer);
        configuration.created = true;
        return S_OK;
    });
}

LayerConfiguration* LayerManager::find(int shapeType, int shapeWidth, int cosmetic) const
{
    // Wide enough for any three numbers that a document may hold.
    const std::int64_t key = (std::int64_t{cosmetic} * kKeyPlace + shapeWidth) * kKeyPlace + shapeType;
    const auto entry = byKey_.find(key);
    return entry == byKey_.end() ? nullptr : entry->second;
}

acad::AcColor LayerManager::colorOf(const mzComStringC& name)
{
    acad::AcColor color = acad::acWhite;
    GetLayerColorByName(name, color);
    return color;
}

LayerManager& layerManager()
{
    LayerManager* manager = LayerManager::Instance();
    if (!manager)
        throw ComError(E_POINTER);
    return *manager;
}

mzComStringC ensureLayer(FixedLayer which)
{
    const int key = static_cast<int>(which);
    mzComStringC name;
    layerManager().GetLayerName(key % kKeyPlace, key / kKeyPlace % kKeyPlace, key / kKeyPlace / kKeyPlace,
                                /*create=*/true, name);
    return name;
}

} // namespace ovarin
