/*
 * Carries the chosen quality level's parameters over to the engine. A store read from a config
 * text holds the values, and a change in one of four settings calls the matching apply method,
 * which writes to the graphics settings, the runtime, the clock or the camera. `Init` creates the
 * store that the other methods read through the single shared instance. A parameter that is absent
 * mostly leaves the engine's value alone or falls back to a local default. Separately, normal maps
 * can be switched off on the materials of given scenes.
 */
#include "carview/quality/nimbra_quality_settings.h"

#include "app/core/application_behaviour.h"
#include "app/core/util.h"
#include "engine/cameras/camera.h"
#include "engine/rendering/graphics_settings.h"
#include "engine/rendering/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"

namespace Nimbra {
namespace {

// Mode 0 clears nothing, 1 and 2 clear to black, and 3 clears to magenta so that pixels nobody
// drew stand out.
void SetClearMode(Camera& camera, int clearMode) {
    constexpr int ShowUnclearedPixels = 3;
    camera.backgroundColor = clearMode == ShowUnclearedPixels ? Color{1, 0, 1, 1} : Color{0, 0, 0, 1};
    // A mode outside 0 to 3 keeps the camera's clear mode, though the background has been set to
    // black by then.
    if (clearMode >= 0 && clearMode <= ShowUnclearedPixels)
        camera.clearMode = clearMode == 0 ? Camera::ClearMode::Nothing : Camera::ClearMode::Color;
}

} // namespace

void NimbraQualitySettings::Init(const std::filesystem::path& qualitySettingsConfigPath) {
    NimbraQualitySettings& self = Self();
    self._qualitySettings.emplace().Init();
    self._qualitySettings->LoadFromConfigFileString(Util::LoadStreamingAssetsTextFile(qualitySettingsConfigPath));
    // The native size is taken once, here. Later resolutions are worked out from it and not from
    // the current one, so repeated changes do not shrink the picture step by step.
    self._nativeScreen = self._currentResolution = GraphicsSettings::ScreenSize();
    for (const Name setting : {LoadingSetting, UpdateSetting, RenderingSetting, ShadowsSetting})
        RegisterOnSettingChanged(setting, &self, &NimbraQualitySettings::OnSettingChanged);
}

void NimbraQualitySettings::DeInit() {
    // Without the store, the parameter getters and `TrySetQualityLevel` return false.
    Self()._qualitySettings.reset();
}

void NimbraQualitySettings::OnSettingChanged(const std::string& settingName) {
    if (settingName == LoadingSetting)
        ApplyLoadingSettings();
    else if (settingName == UpdateSetting)
        ApplyUpdateSettings();
    else if (settingName == RenderingSetting)
        ApplyRenderingSettings();
    else
        ApplyShadowSettings();
}

bool NimbraQualitySettings::TrySetQualityLevel(int qualityLevel, bool notifyOnlyChanged) {
    if (!Self()._qualitySettings || !QualitySettings::IsQualityLevelValid(qualityLevel))
        return false;
    // Stored before the call below, so that code run by that call already reads the new level.
    Self()._qualityLevel = qualityLevel;
    Self()._qualitySettings->SetQualityLevel(qualityLevel, notifyOnlyChanged);
    return true;
}

// Without a store this leaves `value` as it was. Callers such as `ChooseResolution` therefore put
// their default into it first and may ignore the answer.
bool NimbraQualitySettings::TryGetIntParameter(Name settingName, Name parameterName, int& value) {
    const auto& store = Self()._qualitySettings;
    return store && store->TryGetIntParameter(settingName, parameterName, value);
}

bool NimbraQualitySettings::TryGetBoolParameter(Name settingName, Name parameterName, bool& value) {
    const auto& store = Self()._qualitySettings;
    return store && store->TryGetBoolParameter(settingName, parameterName, value);
}

bool NimbraQualitySettings::TryGetFloatParameter(Name settingName, Name parameterName, float& value) {
    const auto& store = Self()._qualitySettings;
    return store && store->TryGetFloatParameter(settingName, parameterName, value);
}

void NimbraQualitySettings::ApplyLoadingSettings() {
    NimbraQualitySettings& self = Self();
    GraphicsSettings& graphics = Global<GraphicsSettings>();
    TryGetBoolParameter(LoadingSetting, LoadingLoadScreenLoadScenesAsyncParam, self._loadingLoadScreenLoadScenesAsync);
    // Only the default time slice takes effect at once. The two read next are just remembered
    // until `SetAsyncUploadTimeToLoadingScreen` or `SetAsyncUploadTimeToBaseLayer` puts them in
    // force.
    if (TryGetIntParameter(LoadingSetting, LoadingAsyncUploadTimeSliceDefaultParam,
                           self._loadingAsyncUploadTimeSliceDefault))
        SetAsyncUploadTimeToDefault();
    TryGetIntParameter(LoadingSetting, LoadingAsyncUploadTimeSliceLoadingScreenParam,
                       self._loadingAsyncUploadTimeSliceLoadingScreen);
    TryGetIntParameter(LoadingSetting, LoadingAsyncUploadTimeSliceBaseLayerParam,
                       self._loadingAsyncUploadTimeSliceBaseLayer);
    TryGetIntParameter(LoadingSetting, LoadingAsyncUploadBufferSizeParam, graphics.asyncUploadBufferSize);
    TryGetBoolParameter(LoadingSetting, LoadingAsyncUploadPersistentBufferParam, graphics.asyncUploadPersistentBuffer);
}

void NimbraQualitySettings::ApplyUpdateSettings() {
    TryGetIntParameter(UpdateSetting, UpdateVSyncCountParam, Global<GraphicsSettings>().vSyncCount);
    TryGetIntParameter(UpdateSetting, UpdateTargetFPSParam, Service<Runtime>().targetFrameRate);
    // Read into a local first, so the clock is touched only when the parameter exists.
    if (float step = 0; TryGetFloatParameter(UpdateSetting, UpdateMaxTimestepParam, step))
        Time::SetMaximumStep(step);
}

glm::ivec2 NimbraQualitySettings::ChooseResolution() {
    const glm::ivec2 native = Self()._nativeScreen;
    bool enabled = false;
    float factor = 1;
    TryGetBoolParameter(RenderingSetting, RenderingNativeScalingEnabledParam, enabled);
    TryGetFloatParameter(RenderingSetting, RenderingNativeScalingFactorOverrideParam, factor);
    if (!enabled)
        return native;
    // A positive factor decides alone: 1080 x 2400 at 0.75 gives 810 x 1800, with fractions cut
    // off. As the factor starts at 1, the pixel limit below is reached only when the config sets
    // it to 0 or less.
    if (factor > 0) {
        const Vec2 scaled = Vec2(native) * factor;
        return {Math::TruncateToInt(scaled.x), Math::TruncateToInt(scaled.y)};
    }

    int maxPixels = std::numeric_limits<int>::max();
    TryGetIntParameter(RenderingSetting, RenderingNativeScalingMaxPixelsParam, maxPixels);
    glm::ivec2 size = native;
    // Tries nine tenths of the native size, then eight, until the size fits. With 1000 x 2000 and
    // a limit of 1000000, 0.9 gives 1620000 pixels, 0.8 gives 1280000, and 0.7 gives 980000, which
    // is taken. It stops at one tenth even if that is still too large.
    for (int tenths = 9; tenths > 0 && size.x * size.y > maxPixels; --tenths)
        size = glm::roundEven(Vec2(native) * (static_cast<float>(tenths) / 10));
    return size;
}

void NimbraQualitySettings::ApplyRenderingSettings() {
    GraphicsSettings& graphics = Global<GraphicsSettings>();
    Self()._currentResolution = ChooseResolution();
    // Needs the resolution chosen just above. Both sides shrink by the same factor, so the heights
    // alone give the scale, such as 1400 / 2000 = 0.7; the test avoids dividing by zero.
    if (NativeResolutionHeight() > 0)
        graphics.renderScale =
            static_cast<float>(CurrentResolutionHeight()) / static_cast<float>(NativeResolutionHeight());

    int textureQuality = MaxTextureQuality;
    TryGetIntParameter(RenderingSetting, RenderingTextureQualityParam, textureQuality);
    // The two scales run in opposite directions: the highest quality gives a limit of 0, and one
    // step lower gives 1. An absent parameter counts as the highest quality.
    graphics.textureMipLimit = MaxTextureQuality - textureQuality;

    if (const Ref<Camera> camera = ApplicationBehaviour::Camera()) {
        int clearMode = 0;
        TryGetIntParameter(RenderingSetting, RenderingClearModeParam, clearMode);
        SetClearMode(*camera, clearMode);
    }
}

void NimbraQualitySettings::ApplyShadowSettings() {
    GraphicsSettings& graphics = Global<GraphicsSettings>();
    // The number is cast unchecked, so the config has to use the enum's own values. These are
    // plain assignments, so they can undo what `RaiseShadowSettings` raised before.
    if (int quality = 0; TryGetIntParameter(ShadowsSetting, ShadowsDynamicShadowsQualityParam, quality))
        graphics.shadows = static_cast<ShadowQuality>(quality);
    TryGetBoolParameter(ShadowsSetting, ShadowsDynamicShadowUseStableFitParam, graphics.stableShadowFit);
    TryGetBoolParameter(ShadowsSetting, ShadowsDynamicShadowWithMaskedShadowsParam, graphics.distanceShadowMask);
    TryGetFloatParameter(ShadowsSetting, ShadowsDynamicShadowsDistanceParam, graphics.shadowDistance);
    TryGetFloatParameter(ShadowsSetting, ShadowsDynamicShadowsNearPlaneParam, graphics.shadowNearPlaneOffset);
    if (int size = 0; TryGetIntParameter(ShadowsSetting, ShadowsDynamicShadowsResolutionQualityParam, size))
        graphics.shadowResolution = static_cast<ShadowResolution>(size);
}

void NimbraQualitySettings::SetAsyncUploadTimeToDefault() {
    // This and the next two methods write the same engine field, so the last one called holds.
    Global<GraphicsSettings>().asyncUploadTimeSlice = Self()._loadingAsyncUploadTimeSliceDefault;
}

void NimbraQualitySettings::SetAsyncUploadTimeToLoadingScreen() {
    Global<GraphicsSettings>().asyncUploadTimeSlice = Self()._loadingAsyncUploadTimeSliceLoadingScreen;
}

void NimbraQualitySettings::SetAsyncUploadTimeToBaseLayer() {
    Global<GraphicsSettings>().asyncUploadTimeSlice = Self()._loadingAsyncUploadTimeSliceBaseLayer;
}

std::string NimbraQualitySettings::CreateSettingsString() {
    return Self()._qualitySettings ? Self()._qualitySettings->CreateSettingsString() : "";
}

std::vector<std::shared_ptr<Material>>
NimbraQualitySettings::GenerateListOfAllLoadedMaterialsWithNormalMaps(const std::vector<std::string>& scenes) {
    // The keyword is what marks a material here, so the list must be gathered before
    // `DisableNormalMaps` runs; afterwards the same materials would no longer be found.
    const auto hasNormalMap = [](const auto& material) { return material->HasKeyword(NormalMapKeyword); };
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& scene : scenes) {
        for (const Ref<SceneObject>& root : Scenes::RootObjects(scene)) {
            for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(true)) {
                // The others keep sharing their materials, which may be animated.
                if (std::ranges::any_of(renderer->SharedMaterials(), hasNormalMap))
                    std::ranges::copy_if(renderer->OwnMaterials(), std::back_inserter(materials), hasNormalMap);
            }
        }
    }
    return materials;
}

// Changes exactly the materials passed in. Given the list built above, these are the renderers'
// own, so shared materials keep their normal maps.
void NimbraQualitySettings::DisableNormalMaps(const std::vector<std::shared_ptr<Material>>& materials) {
    for (const auto& material : materials)
        material->SetKeyword(NormalMapKeyword, false);
}

} // namespace Nimbra
