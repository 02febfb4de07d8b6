#pragma once

#include "app/core/object_id.h"
#include "engine/rendering/baked_lighting.h"
#include "game.h"

namespace Engine {
class Renderer;
}

namespace Gameplay {

/// Where one object's baked light lies.
struct ObjectLightmapData {
    void Bind(Fields& fields);

    ObjectId _objectID;
    int _indexToLightmapTextures = 0;
    /// Scale (x, y) and offset (z, w).
    Vec4 _uvScaleOffset{1, 1, 0, 0};
};

struct RendererObjectIdPair {
    void Bind(Fields& fields);

    ObjectId _objectId;
    Ref<Renderer> _renderer;
};

/// The lightmaps baked for one scene.
class LightmapBakeData : public Asset {
public:
    void Bind(Fields& fields) override;

    std::vector<LightmapTextures> _lightmapTextures;
    std::vector<ObjectLightmapData> _objectLightmapData;
};

/// Brings a scene's lightmaps along, with the renderers that they were baked for.
class LightmapBakeDataBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    std::shared_ptr<LightmapBakeData> _lightmapBakeData;
    /// Where two scenes have light for the same object, the more important one's counts.
    int _importance = 0;
    std::vector<RendererObjectIdPair> _rendererObjectIdPairs;
};

class LightProbeData : public Asset {
public:
    struct Entry {
        void Bind(Fields& fields);

        uint16_t _index = 0;
        SphericalHarmonicsL2 _sphericalHarmonics{};
    };

    static bool CompareSphericalHarmonicsL2(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b,
                                            float tolerance);

    void Bind(Fields& fields) override { fields.Required("_entries", _entries); }

    std::vector<Entry> _entries;
};

/// Merges the lightmaps of a race's scenes into the engine's one list, and points each renderer at its own.
class SceneLighting {
public:
    void RegisterAllLightmapBakeDataBehaviours();
    void RegisterRenderers(const std::vector<RendererObjectIdPair>& pairs);
    void RegisterRenderer(ObjectId id, Ref<Renderer> renderer);
    void RegisterLightmapBakeData(const std::shared_ptr<const LightmapBakeData>& data);
    void UnregisterAll();

    bool HasAllDirectionalLightmaps() const;
    void ApplyLightmapData() const;
    static void ClearAllSceneBakedLightingData();
    /// Captures the lightmaps that the registered renderers use now.
    std::shared_ptr<LightmapBakeData> CreateLightmapBakeData() const;

    const std::vector<RendererObjectIdPair>& RendererObjIdPairs() const { return _rendererObjIdPairs; }
    std::vector<RendererObjectIdPair> CopyOfRendererObjIdPairs() const { return _rendererObjIdPairs; }

private:
    std::vector<LightmapTextures> _lightmapTextures;
    /// With indices into the merged list above.
    std::map<ObjectId, ObjectLightmapData> _objToLightmapData;
    std::vector<RendererObjectIdPair> _rendererObjIdPairs;
};

} // namespace Gameplay
