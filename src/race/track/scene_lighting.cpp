/*
 * Merges the baked lightmaps of the loaded scenes and points their renderers at them. Registration
 * gathers renderers by object id, along with lightmap records and textures, into this object;
 * applying then appends the textures to the global lighting and writes an index and a UV rectangle
 * to each matched renderer. Registration therefore has to come before applying. The reverse path
 * builds new bake data from what the registered renderers currently use.
 */
#include "race/track/scene_lighting.h"

#include "engine/rendering/renderer.h"

namespace Gameplay {
namespace {

/// Authored as `[type, index]`, because the packed number is too large for a template's script.
void BindId(Fields& fields, std::string_view name, ObjectId& id) {
    // Starts as zeros and is filled in the order type, then index, the order in which `Set` takes
    // them.
    std::array<uint64_t, 2> typeAndIndex{};
    fields.Required(name, typeAndIndex);
    id.Set(typeAndIndex[0], typeAndIndex[1]);
}

} // namespace

REGISTER_ASSET(LightmapBakeData);
REGISTER_ASSET(LightProbeData);
REGISTER_COMPONENT(LightmapBakeDataBehaviour);

void ObjectLightmapData::Bind(Fields& fields) {
    BindId(fields, "_objectID", _objectID);
    fields.Required("_indexToLightmapTextures", _indexToLightmapTextures);
    fields.Optional("_uvScaleOffset", _uvScaleOffset);
}

void RendererObjectIdPair::Bind(Fields& fields) {
    BindId(fields, "_objectId", _objectId);
    fields.Required("_renderer", _renderer);
}

void LightmapBakeData::Bind(Fields& fields) {
    fields.Optional("_lightmapTextures", _lightmapTextures);
    fields.Optional("_objectLightmapData", _objectLightmapData);
}

void LightmapBakeDataBehaviour::Bind(Fields& fields) {
    fields.Optional("_lightmapBakeData", _lightmapBakeData);
    fields.Optional("_importance", _importance);
    fields.Optional("_rendererObjectIdPairs", _rendererObjectIdPairs);
}

void LightProbeData::Entry::Bind(Fields& fields) {
    fields.Required("_index", _index);
    fields.Required("_sphericalHarmonics", _sphericalHarmonics);
}

bool LightProbeData::CompareSphericalHarmonicsL2(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b,
                                                 float tolerance) {
    // Compares coefficient by coefficient within each channel. A difference equal to the tolerance
    // still matches, while a NaN on either side never does.
    return std::ranges::equal(a, b, [=](const auto& channelA, const auto& channelB) {
        return std::ranges::equal(channelA, channelB, [=](float x, float y) { return std::abs(x - y) <= tolerance; });
    });
}

void SceneLighting::RegisterAllLightmapBakeDataBehaviours() {
    auto holders = FindComponents<LightmapBakeDataBehaviour>();
    // Ascending, because a later record for the same object replaces an earlier one: of
    // importances 1 and 5, the 5 wins. The stable sort keeps ties in the order found, so the last
    // of them wins.
    std::ranges::stable_sort(holders, {}, [](const auto& holder) { return holder->_importance; });
    for (const auto& holder : holders) {
        RegisterRenderers(holder->_rendererObjectIdPairs);
        RegisterLightmapBakeData(holder->_lightmapBakeData);
    }
}

void SceneLighting::RegisterRenderers(const std::vector<RendererObjectIdPair>& pairs) {
    for (const auto& [id, renderer] : pairs)
        RegisterRenderer(id, renderer);
}

void SceneLighting::RegisterRenderer(ObjectId id, Ref<Renderer> renderer) {
    if (renderer)
        _rendererObjIdPairs.push_back({id, renderer});
}

void SceneLighting::RegisterLightmapBakeData(const std::shared_ptr<const LightmapBakeData>& data) {
    if (!data)
        return;
    // Taken by value, so that shifting the index leaves the shared asset as it was.
    for (ObjectLightmapData record : data->_objectLightmapData) {
        // Asset indices count from the asset's own first texture. With 3 textures already
        // registered, index 1 becomes 4. The textures must be appended after this loop, or the
        // shift would be too large.
        record._indexToLightmapTextures += static_cast<int>(_lightmapTextures.size());
        _objToLightmapData[record._objectID] = record;
    }
    std::ranges::copy(data->_lightmapTextures, std::back_inserter(_lightmapTextures));
}

void SceneLighting::UnregisterAll() {
    *this = {};
}

bool SceneLighting::HasAllDirectionalLightmaps() const {
    // `all_of` is true for an empty list, hence the separate test. One set without a direction
    // texture makes the answer false for all.
    return !_lightmapTextures.empty() && std::ranges::all_of(_lightmapTextures, [](const LightmapTextures& textures) {
        return static_cast<bool>(textures._direction);
    });
}

void SceneLighting::ApplyLightmapData() const {
    if (_rendererObjIdPairs.empty())
        return;
    BakedLighting& lighting = Global<BakedLighting>();
    lighting.directional = HasAllDirectionalLightmaps();
    // Counted before the append, as the second shift: with 2 global lightmaps already there,
    // merged index 4 becomes 6. Each call appends the textures again.
    const int existing = static_cast<int>(lighting.lightmaps.size());
    std::ranges::copy(_lightmapTextures, std::back_inserter(lighting.lightmaps));

    for (const auto& [id, renderer] : _rendererObjIdPairs) {
        const auto record = _objToLightmapData.find(id);
        // A renderer may have been destroyed since it was registered, and one without a record
        // keeps its present lightmap settings.
        if (!renderer || record == _objToLightmapData.end())
            continue;
        renderer->lightmapIndex = existing + record->second._indexToLightmapTextures;
        renderer->lightmapScaleOffset = record->second._uvScaleOffset;
    }
}

void SceneLighting::ClearAllSceneBakedLightingData() {
    Global<BakedLighting>().lightmaps.clear();
    Global<BakedLighting>().lightProbes.clear();
}

std::shared_ptr<LightmapBakeData> SceneLighting::CreateLightmapBakeData() const {
    const std::vector<LightmapTextures>& lightmaps = Global<BakedLighting>().lightmaps;
    OrderedMap<int, std::vector<RendererObjectIdPair>> byLightmap;
    for (const RendererObjectIdPair& pair : _rendererObjIdPairs) {
        // A missing renderer gets -1 and so fails the range test below, as does one whose index
        // points at no global lightmap. Neither reaches the new data.
        const int index = pair._renderer ? pair._renderer->lightmapIndex : -1;
        if (index >= 0 && index < std::ssize(lightmaps))
            byLightmap[index].push_back(pair);
    }

    const auto data = std::make_shared<LightmapBakeData>();
    for (const auto& [index, pairs] : byLightmap) {
        // Lightmaps in use are renumbered without gaps: if the renderers use just 4 and 7, the new
        // asset holds two textures, numbered 0 and 1. The size is read before the push, so it is
        // the index of the texture about to be added.
        const int set = static_cast<int>(data->_lightmapTextures.size());
        data->_lightmapTextures.push_back(lightmaps[index]);
        for (const auto& [id, renderer] : pairs)
            data->_objectLightmapData.push_back({id, set, renderer->lightmapScaleOffset});
    }
    return data;
}

} // namespace Gameplay
