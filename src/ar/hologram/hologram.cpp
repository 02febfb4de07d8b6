/*
 * Swaps the materials of models for copies drawn with the fade shader, and back again. The group
 * pairs each eligible material with one copy, held in a vector that two maps index, one by
 * original and one by copy. A behaviour below the group registers its renderers' materials at
 * start and then picks originals or copies from its fade every frame. Registration has to come
 * before the swap, because a slot whose material has no pair is left alone. Fade heights go to
 * each renderer's own parameter blocks, while the shared look goes to the graphics settings'
 * globals.
 */
#include "ar/hologram/hologram.h"

#include "carview/quality/nimbra_quality_settings.h"
#include "engine/rendering/graphics_settings.h"
#include "engine/rendering/renderer.h"

namespace Nimbra {

REGISTER_COMPONENT(HologramGroupBehaviour);
REGISTER_COMPONENT(HologramBehaviour);

namespace {

using Quality = NimbraQualitySettings;

/// What the quality tier allows: 0 neither the backing pass nor the glitch, 1 the backing pass, 2 both.
int HologramQuality() {
    // The starting value of 2 allows everything, and stands wherever the lookup leaves it
    // untouched.
    int quality = 2;
    Quality::TryGetIntParameter(Quality::RenderingSetting, Quality::RenderingHologramQualityParam, quality);
    return quality;
}

/// Kept in [0, 1).
float Wrapped(float offset) {
    // Positive scroll speeds push the offset downwards, so it is wrapped from below: -0.015
    // becomes 0.985. The loop covers a frame long enough to scroll past more than one whole unit,
    // as -2.25 takes three passes to reach 0.75.
    while (offset < 0)
        offset += 1;
    return offset;
}

} // namespace

void HologramGroupBehaviour::Bind(Fields& fields) {
    fields.Optional("_shadersToSwapOut", _shadersToSwapOut);
    fields.Optional("_hologramEmissiveTex1", _hologramEmissiveTex1);
    fields.Optional("_hologramEmissiveTex2", _hologramEmissiveTex2);
    fields.Optional("_hologramEmissiveUVScale1", _hologramEmissiveUVScale1);
    fields.Optional("_hologramEmissiveUVScale2", _hologramEmissiveUVScale2);
    fields.Optional("_hologramEmissiveScrollSpeed1", _hologramEmissiveScrollSpeed1);
    fields.Optional("_hologramEmissiveScrollSpeed2", _hologramEmissiveScrollSpeed2);
    fields.Optional("_hologramIntensity", _hologramIntensity);
    fields.Optional("_hologramGlitchMagnitude", _hologramGlitchMagnitude);
    fields.Optional("_hologramNoiseTex", _hologramNoiseTex);
    fields.Optional("_hologramNoiseUVScale", _hologramNoiseUVScale);
    fields.Optional("_hologramNoiseHeight", _hologramNoiseHeight);
    fields.Optional("_hologramTransitionBorderTex", _hologramTransitionBorderTex);
    fields.Optional("_hologramTransitionBorderThickness", _hologramTransitionBorderThickness);
    fields.Optional("_backingEmissiveColour", _backingEmissiveColour);
}

void HologramGroupBehaviour::OnAwake() {
    _hologramMaterialInfos.reserve(InitialMaterialCapacity);
    // Applied once by hand so that the flags match the tier before the first change is announced.
    // The argument is the setting's name, which the method ignores because it reads the tier
    // itself.
    ApplyRenderingSettings(std::string(Quality::RenderingSetting));
    Quality::RegisterOnSettingChanged(Quality::RenderingSetting, this, &HologramGroupBehaviour::ApplyRenderingSettings);
    // The standard shader counts as swappable even when the bound list leaves it out; the search
    // avoids a second entry when it is already there.
    if (std::ranges::find(_shadersToSwapOut, StandardShader) == _shadersToSwapOut.end())
        _shadersToSwapOut.emplace_back(StandardShader);
    _hologramShader = FadeShader;
}

void HologramGroupBehaviour::OnDestroy() {
    // Takes the same setting, object and method as the registration in OnAwake, so that no later
    // change calls into a destroyed component.
    Quality::UnRegisterOnSettingChanged(Quality::RenderingSetting, this,
                                        &HologramGroupBehaviour::ApplyRenderingSettings);
}

bool HologramGroupBehaviour::BackingWanted() const {
    // Only the colour channels count, not alpha: (0, 0, 0, 1) switches the pass off, (0.1, 0, 0,
    // 1) leaves it on.
    const Color c = _backingEmissiveColour;
    return _enableBackingPassQualitySettings && c.r + c.g + c.b > 0;
}

bool HologramGroupBehaviour::GlitchWanted() const {
    return _enableGlitchQualitySettings && _hologramGlitchMagnitude > 0;
}

void HologramGroupBehaviour::ApplyRenderingSettings(const std::string&) {
    // The tier only permits; the colour and the magnitude still have their say in BackingWanted
    // and GlitchWanted. Tier 1 with a magnitude of 0.5 therefore gives backing but no glitch.
    const int quality = HologramQuality();
    _enableBackingPassQualitySettings = quality > 0;
    _enableGlitchQualitySettings = quality > 1;
    _backingEnabled = BackingWanted();
    _glitchEnabled = GlitchWanted();
}

void HologramGroupBehaviour::UpdateBackingEnabled() {
    _backingEnabled = BackingWanted();
}

void HologramGroupBehaviour::UpdateGlitchEnabled() {
    _glitchEnabled = GlitchWanted();
}

/// The kit's materials take their switches as values, so the pass and the keyword also travel as two flags.
void HologramGroupBehaviour::ConfigureMaterial(Material& material, bool backing, bool glitch) const {
    material.Set("_hologramBacking", backing);
    material.SetKeyword(_glitchShaderKeyword, glitch);
    material.Set("_hologramGlitch", glitch);
}

bool HologramGroupBehaviour::RegisterMaterial(const std::shared_ptr<Material>& material) {
    // A hologram copy carries the fade shader, so unless that shader is listed too, a copy offered
    // here is refused and gets no copy of its own.
    if (!material || std::ranges::find(_shadersToSwapOut, material->Shader()) == _shadersToSwapOut.end())
        return false;
    // A material shared by several renderers or models keeps its single copy, so a change to that
    // copy shows on all of them.
    if (const auto known = _originalMaterialToInfoLookup.find(material.get());
        known != _originalMaterialToInfoLookup.end())
        return true;
    // A copy in every respect but its shader: the same values, and the keywords of the original.
    auto hologram = std::make_shared<Material>(_hologramShader);
    // Assigning through the base class replaces only the parameters and leaves the shader given to
    // the constructor in place.
    static_cast<ShaderParameters&>(*hologram) = *material;
    // Has to follow the assignment above, which would otherwise overwrite these switches with the
    // original's values.
    ConfigureMaterial(*hologram, _backingEnabled, _glitchEnabled);
    // Taken before the push, so it is the position the new entry will get: with three entries
    // present it is 3. The maps store positions rather than pointers because the vector may move
    // its entries when it grows.
    const size_t index = _hologramMaterialInfos.size();
    // The entry owns both materials, which keeps the raw addresses used as map keys from being
    // freed and reused while the pair exists.
    _hologramMaterialInfos.push_back({1, material, hologram});
    _originalMaterialToInfoLookup[material.get()] = index;
    _hologramMaterialToInfoLookup[hologram.get()] = index;
    return true;
}

/// The entry stays, emptied, so that the indexes of the others keep their meaning.
void HologramGroupBehaviour::UnregisterMaterial(const std::shared_ptr<Material>& original) {
    const auto known = _originalMaterialToInfoLookup.find(original.get());
    if (known == _originalMaterialToInfoLookup.end())
        return;
    HologramMaterialInfo& info = _hologramMaterialInfos[known->second];
    if (info._originalMaterialRefCount-- > 1)
        return;
    // Both keys are erased while the entry still holds the materials, since the copy's address is
    // read from the entry and the lookups must never lead to an emptied one.
    _hologramMaterialToInfoLookup.erase(info._hologramMaterial.get());
    _originalMaterialToInfoLookup.erase(known);
    info._originalMaterial = nullptr;
    info._hologramMaterial = nullptr;
}

bool HologramGroupBehaviour::TryGetHologramMaterial(const Material* original,
                                                    std::shared_ptr<Material>& hologram) const {
    // The result is overwritten on failure as well, so a caller never keeps a stale material. A
    // null original is never registered and finds nothing.
    const auto known = _originalMaterialToInfoLookup.find(original);
    hologram = known == _originalMaterialToInfoLookup.end() ? nullptr
                                                            : _hologramMaterialInfos[known->second]._hologramMaterial;
    return hologram != nullptr;
}

bool HologramGroupBehaviour::TryGetOriginalMaterial(const Material* hologram,
                                                    std::shared_ptr<Material>& original) const {
    const auto known = _hologramMaterialToInfoLookup.find(hologram);
    original = known == _hologramMaterialToInfoLookup.end() ? nullptr
                                                            : _hologramMaterialInfos[known->second]._originalMaterial;
    return original != nullptr;
}

void HologramGroupBehaviour::OnUpdate() {
    const bool backing = BackingWanted(), glitch = GlitchWanted();
    if (std::exchange(_backingEnabled, backing) != backing || std::exchange(_glitchEnabled, glitch) != glitch) {
        for (const HologramMaterialInfo& info : _hologramMaterialInfos) {
            // Entries emptied by UnregisterMaterial stay in the vector without a copy.
            if (info._hologramMaterial)
                ConfigureMaterial(*info._hologramMaterial, _backingEnabled, _glitchEnabled);
        }
    }
    // The offsets advance even while no hologram shows; only publishing them waits. At speed 0.03
    // a frame of 0.5 seconds moves the offset by 0.015.
    const float dt = Time::Delta();
    _emissiveTexVOffset1 = Wrapped(_emissiveTexVOffset1 - _hologramEmissiveScrollSpeed1 * dt);
    _emissiveTexVOffset2 = Wrapped(_emissiveTexVOffset2 - _hologramEmissiveScrollSpeed2 * dt);
    // Every change of the values reaches every material of the scene, so they go out only while a hologram shows.
    if (_modelsShowingHologram > 0)
        PublishGlobals();
}

void HologramGroupBehaviour::PublishGlobals() const {
    ShaderParameters& globals = Global<GraphicsSettings>().globals;
    globals.Set("_hologramEmissiveTex1", _hologramEmissiveTex1.url);
    globals.Set("_hologramEmissiveTex2", _hologramEmissiveTex2.url);
    // Packs both scroll offsets into the first two components and both inverse scales into the
    // last two. A scale of 10 goes out as 0.1, so neither scale may be 0.
    globals.Set("_hologramEmissiveUVOffsetScale", Vec4(_emissiveTexVOffset1, _emissiveTexVOffset2,
                                                       1 / _hologramEmissiveUVScale1, 1 / _hologramEmissiveUVScale2));
    globals.Set("_hologramNoiseInvUVScale", 1 / _hologramNoiseUVScale);
    globals.Set("_hologramNoiseHeight", _hologramNoiseHeight);
    globals.Set("_hologramNoiseTex", _hologramNoiseTex.url);
    globals.Set("_hologramTransitionBorderTex", _hologramTransitionBorderTex.url);
    globals.Set("_hologramTransitionBorderThickness", _hologramTransitionBorderThickness);
    globals.Set("_hologramIntensity", _hologramIntensity);
    globals.Set("_hologramGlitchMag", _hologramGlitchMagnitude);
    globals.Set("_backingEmissiveColour", _backingEmissiveColour);
}

void HologramBehaviour::Bind(Fields& fields) {
    fields.Optional("_fade", _fade);
    fields.Optional("_startHeight", _startHeight);
    fields.Optional("_endHeight", _endHeight);
    fields.Optional("_visible", _visible);
}

void HologramBehaviour::Collect() {
    // The group and the renderers are a snapshot. A model that gains renderers or moves under
    // another group needs ReInit before they are noticed.
    _groupBehaviour = GetComponentInParent<HologramGroupBehaviour>();
    _meshRenderers.clear();
    for (const Ref<Renderer>& renderer : GetObject().GetComponentsInChildren<Renderer>(true))
        _meshRenderers.push_back(renderer);
}

void HologramBehaviour::OnAwake() {
    Collect();
}

void HologramBehaviour::OnStart() {
    // The pairs must exist before Step, which may swap at once when the fade starts below 1.
    // Registering in turn relies on the group's OnAwake having completed its shader list.
    RegisterMeshRenderersMaterials();
    Step();
}

void HologramBehaviour::OnDestroy() {
    // Gives back this model's place in the group's count, so that publishing can stop with the
    // last hologram.
    if (_groupBehaviour && _materialTypeInUse == MaterialType::Hologram)
        _groupBehaviour->ShowingHologram(false);
}

void HologramBehaviour::ReInit() {
    // The renderers go back to their own materials first, so that those are what is registered.
    SwapMeshRenderersMaterials(MaterialType::Original);
    // This may find a different group. The swap above has already lowered the old group's count,
    // so the new one starts its own.
    Collect();
    RegisterMeshRenderersMaterials();
    Step();
}

void HologramBehaviour::RegisterMeshRenderersMaterials() {
    if (!_groupBehaviour)
        return;
    for (const Ref<Renderer>& renderer : _meshRenderers) {
        if (!renderer)
            continue;
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials())
            _groupBehaviour->RegisterMaterial(material);
    }
}

void HologramBehaviour::OnUpdate() {
    Step();
}

void HologramBehaviour::Step() {
    if (!_groupBehaviour)
        return;
    // Renderers are switched only when the wish changes, not every frame.
    if (_visible != _visibleApplied) {
        for (const Ref<Renderer>& renderer : _meshRenderers) {
            if (renderer)
                renderer->SetEnabled(_visible);
        }
        _visibleApplied = _visible;
    }
    // Anything below 1 uses the copies, so 0.99 is still a hologram while 1 and above return the
    // originals.
    const MaterialType wanted = _fade >= 1 ? MaterialType::Original : MaterialType::Hologram;
    if (wanted != _materialTypeInUse)
        SwapMeshRenderersMaterials(wanted);
    // Repeated every frame while copies are in use, since the fade, the position and the scale can
    // change without a swap.
    if (_materialTypeInUse == MaterialType::Hologram)
        UpdateMaterialParameters();
}

void HologramBehaviour::SwapMeshRenderersMaterials(MaterialType type) {
    if (_groupBehaviour) {
        for (const Ref<Renderer>& renderer : _meshRenderers) {
            if (!renderer)
                continue;
            // The list is edited as a local copy and handed back only if some slot found its
            // counterpart. Slots without a pair keep their material, so one renderer may mix
            // copies and ordinary materials.
            Renderer::MaterialList materials = renderer->SharedMaterials();
            bool changed = false;
            for (std::shared_ptr<Material>& material : materials) {
                std::shared_ptr<Material> other;
                const bool paired = type == MaterialType::Hologram
                                        ? _groupBehaviour->TryGetHologramMaterial(material.get(), other)
                                        : _groupBehaviour->TryGetOriginalMaterial(material.get(), other);
                if (paired) {
                    material = other;
                    changed = true;
                }
            }
            if (changed)
                renderer->SetMaterials(std::move(materials));
        }
        // Counts only a real change of type. ReInit on a model that already shows its originals
        // must not lower the group's count.
        if (type != _materialTypeInUse)
            _groupBehaviour->ShowingHologram(type == MaterialType::Hologram);
    }
    _materialTypeInUse = type;
}

/// Heights are measured in the units of each renderer's own mesh above the model's origin, so the fade covers the
/// model alike at any size.
void HologramBehaviour::UpdateMaterialParameters() {
    if (!_groupBehaviour)
        return;
    // The start is lowered by the noise height and the height is a distance from there. With start
    // 0, noise 1 and end 50, a fade of 0.5 gives a start of -1 and a height of 0.5 * 51 = 25.5.
    const float start = _startHeight - _groupBehaviour->NoiseHeight();
    const float height = Math::Clamp01(_fade) * (_endHeight - start);
    const float origin = GetObject().Position().y;
    for (const Ref<Renderer>& renderer : _meshRenderers) {
        if (!renderer)
            continue;
        const SceneObject& object = renderer->GetObject();
        // The world length of one mesh unit along the renderer's up axis: 0.02 for a renderer
        // scaled to 0.02.
        const float unit = glm::length(object.TransformPoint(Math::Up) - object.Position());
        // Writes at least one block, even for a renderer that lists no materials.
        for (size_t slot = 0; slot < std::max<size_t>(1, renderer->SharedMaterials().size()); ++slot) {
            ShaderParameters& block = renderer->Block(slot);
            block.Set("_hologramFadeHeight", height);
            block.Set("_hologramFadeStart", start);
            // A renderer scaled to nothing sends a unit of 1 instead of 0.
            block.Set("_hologramFrame", Vec2(origin, unit > 0 ? unit : 1));
        }
    }
}

} // namespace Nimbra
