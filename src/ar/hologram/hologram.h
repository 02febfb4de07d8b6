#pragma once

#include "game.h"

#include <map>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Nimbra {

/// One material of a model and its hologram twin, with the number of registrations that keep the pair.
struct HologramMaterialInfo {
    int _originalMaterialRefCount = 0;
    std::shared_ptr<Material> _originalMaterial;
    std::shared_ptr<Material> _hologramMaterial;
};

/// Keeps the hologram look of a group of models: pairs each material whose shader it swaps out with a hologram copy,
/// and sets the values that every hologram copy reads (scrolling emissive layers, noise, the fade's border, glitch
/// and the backing colour) once a frame. The quality tier decides whether the backing pass and the glitch run.
class HologramGroupBehaviour : public Component {
public:
    static constexpr const char* _backingShaderPassName = "Always";
    static constexpr const char* _glitchShaderKeyword = "_GLITCH";
    static constexpr const char* StandardShader = "Custom/Standard_RG";
    static constexpr const char* FadeShader = "Custom/ARFade";
    static constexpr size_t InitialMaterialCapacity = 50;

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// True for a material whose shader the group swaps out; the first registration makes its hologram copy.
    bool RegisterMaterial(const std::shared_ptr<Material>& material);
    void UnregisterMaterial(const std::shared_ptr<Material>& original);
    bool TryGetHologramMaterial(const Material* original, std::shared_ptr<Material>& hologram) const;
    bool TryGetOriginalMaterial(const Material* hologram, std::shared_ptr<Material>& original) const;
    void ConfigureMaterial(Material& material, bool backing, bool glitch) const;
    void ApplyRenderingSettings(const std::string& settingName);
    void UpdateBackingEnabled();
    void UpdateGlitchEnabled();

    float NoiseHeight() const { return _hologramNoiseHeight; }
    bool BackingEnabled() const { return _backingEnabled; }
    bool GlitchEnabled() const { return _glitchEnabled; }
    const std::vector<HologramMaterialInfo>& MaterialInfos() const { return _hologramMaterialInfos; }
    Vec2 EmissiveOffsets() const { return {_emissiveTexVOffset1, _emissiveTexVOffset2}; }
    /// Counts the models that hold hologram copies now; only while there are any do the shaders need the values.
    void ShowingHologram(bool showing) { _modelsShowingHologram += showing ? 1 : -1; }

    std::vector<std::string> _shadersToSwapOut;
    Sprite _hologramEmissiveTex1, _hologramEmissiveTex2;
    float _hologramEmissiveUVScale1 = 10, _hologramEmissiveUVScale2 = 10;
    /// Texture units a second.
    float _hologramEmissiveScrollSpeed1 = 0.03f, _hologramEmissiveScrollSpeed2 = 0.06f;
    float _hologramIntensity = 1;
    /// 0 switches the glitch off.
    float _hologramGlitchMagnitude = 0;
    Sprite _hologramNoiseTex;
    float _hologramNoiseUVScale = 1;
    float _hologramNoiseHeight = 1;
    Sprite _hologramTransitionBorderTex;
    float _hologramTransitionBorderThickness = 0.1f;
    /// Black switches the backing pass off.
    Color _backingEmissiveColour{1, 1, 1, 1};
    std::string _hologramShader = FadeShader;

private:
    void PublishGlobals() const;
    bool BackingWanted() const;
    bool GlitchWanted() const;

    float _emissiveTexVOffset1 = 0, _emissiveTexVOffset2 = 0;
    bool _enableBackingPassQualitySettings = true, _enableGlitchQualitySettings = true;
    bool _backingEnabled = true, _glitchEnabled = true;
    int _modelsShowingHologram = 0;
    std::vector<HologramMaterialInfo> _hologramMaterialInfos;
    std::map<const Material*, size_t> _originalMaterialToInfoLookup;
    std::map<const Material*, size_t> _hologramMaterialToInfoLookup;
};

/// A model that turns into a hologram by its fade: at 1 its renderers hold their own materials, below 1 the group's
/// hologram copies, which show it solid up to a height that rises with the fade and as a hologram above.
class HologramBehaviour : public Component {
public:
    enum class MaterialType { Original, Hologram };

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    float Fade() const { return _fade; }
    void SetFade(float fade) { _fade = fade; }
    /// What creation and the first frame do, for a model that was just built or hung elsewhere.
    void ReInit();
    void SetVisible(bool visible) { _visible = visible; }
    void SwapMeshRenderersMaterials(MaterialType type);
    void UpdateMaterialParameters();
    void RegisterMeshRenderersMaterials();

    MaterialType MaterialTypeInUse() const { return _materialTypeInUse; }
    Ref<HologramGroupBehaviour> Group() const { return _groupBehaviour; }

    /// In the units of the model's meshes, above the object's origin.
    float _startHeight = 0;
    float _endHeight = 50;

private:
    void Collect();
    void Step();

    float _fade = 1;
    bool _visible = true;
    Ref<HologramGroupBehaviour> _groupBehaviour;
    std::vector<Ref<Renderer>> _meshRenderers;
    MaterialType _materialTypeInUse = MaterialType::Original;
    bool _visibleApplied = true;
};

} // namespace Nimbra
