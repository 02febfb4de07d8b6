/*
 * Puts one shared QualitySettings store behind static functions, together with the setting and
 * parameter names that callers pass to it. The inline functions reach the shared instance through
 * Self(), so callers hold no object of their own. The store is optional: while it is empty,
 * registering does nothing, and the plain getters return the initial values of their fields.
 * Listeners register for a setting, not for a single parameter, so a change to one parameter calls
 * back for its whole group.
 */
#pragma once

#include "carview/quality/quality_settings.h"

namespace Engine {
// The signatures below only hold Material through shared_ptr, so a declaration is enough here.
// Code that uses a material's members needs the full type.
class Material;
}

namespace Nimbra {

/// The game's quality settings: it names them, applies those that concern the engine, and lets others read the rest.
/// Before `Init`, every read fails and leaves the caller's value.
class NimbraQualitySettings : public Object {
public:
    using Name = std::string_view;

    static constexpr int MaxTextureQuality = 3;
    static constexpr const char* NormalMapKeyword = "_NORMALMAP";

    // Names must match the configuration text exactly, including case: the setting's name stands
    // in the brackets, the parameter's name is the key up to its first dot. A literal that differs
    // makes the lookup fail without a report, and the caller keeps its own value.
    static constexpr Name LoadingSetting = "Loading";
    static constexpr Name LoadingLoadScreenLoadScenesAsyncParam = "LoadScreenLoadScenesAsync";
    static constexpr Name LoadingAsyncUploadTimeSliceDefaultParam = "AsyncUploadTimeSliceDefault";
    static constexpr Name LoadingAsyncUploadTimeSliceLoadingScreenParam = "AsyncUploadTimeSliceLoadingScreen";
    static constexpr Name LoadingAsyncUploadTimeSliceBaseLayerParam = "AsyncUploadTimeSliceBaseLayer";
    static constexpr Name LoadingAsyncUploadBufferSizeParam = "AsyncUploadBufferSize";
    static constexpr Name LoadingAsyncUploadPersistentBufferParam = "AsyncUploadPersistentBuffer";

    // The configuration decides the kind of each value, not the constant's name. A value written
    // as true or false can be read only as a bool, one written as a number only as an int or a
    // float.
    static constexpr Name UpdateSetting = "Update";
    static constexpr Name UpdateVSyncCountParam = "VSyncCount";
    static constexpr Name UpdateTargetFPSParam = "TargetFPS";
    static constexpr Name UpdateMaxTimestepParam = "MaxTimestep";

    static constexpr Name RenderingSetting = "Rendering";
    static constexpr Name RenderingNativeScalingEnabledParam = "NativeScalingEnabled";
    static constexpr Name RenderingNativeScalingFactorOverrideParam = "NativeScalingFactorOverride";
    static constexpr Name RenderingNativeScalingMaxPixelsParam = "NativeScalingMaxPixels";
    static constexpr Name RenderingTextureQualityParam = "TextureQuality";
    static constexpr Name RenderingClearModeParam = "ClearMode";
    static constexpr Name RenderingSceneScalingEnabledParam = "SceneScalingEnabled";
    static constexpr Name RenderingSceneScalingMaxWidthParam = "SceneScalingMaxWidth";
    static constexpr Name RenderingSceneScalingMaxHeightParam = "SceneScalingMaxHeight";
    static constexpr Name RenderingLensFlareEnabledParam = "LensFlareEnabled";
    // The text to look for is HDREnabled; the string counts, not the constant's name.
    static constexpr Name RenderingHDRParam = "HDREnabled";
    static constexpr Name RenderingPlanarReflectionsQualityParam = "PlanarReflectionQuality";
    static constexpr Name RenderingHologramQualityParam = "HologramQuality";
    static constexpr Name RenderingBaseLayerNormalMapsEnabledParam = "BaseLayerNormalMapsEnabled";

    static constexpr Name ShadowsSetting = "Shadows";
    static constexpr Name ShadowsDynamicShadowsQualityParam = "DynamicShadowsQuality";
    static constexpr Name ShadowsDynamicShadowUseStableFitParam = "DynamicShadowUseStableFit";
    static constexpr Name ShadowsDynamicShadowWithMaskedShadowsParam = "DynamicShadowWithMaskedShadows";
    static constexpr Name ShadowsDynamicShadowsDistanceParam = "DynamicShadowsDistance";
    static constexpr Name ShadowsDynamicShadowsNearPlaneParam = "DynamicShadowsNearPlane";
    static constexpr Name ShadowsDynamicShadowsResolutionQualityParam = "DynamicShadowsResolutionQuality";

    static constexpr Name PostProcessingSetting = "PostProcessing";
    // Despite the Enabled in the constant's name, the key is AntiAliasingType.
    static constexpr Name PostProcessingAntiAliasingTypeEnabledParam = "AntiAliasingType";
    static constexpr Name PostProcessingMotionBlurEnabledParam = "MotionBlurEnabled";
    static constexpr Name PostProcessingBloomEnabledParam = "BloomEnabled";
    static constexpr Name PostProcessingColourGradingEnabledParam = "ColourGradingEnabled";
    static constexpr Name PostProcessingChromaticAbEnabledParam = "ChromaticAbEnabled";
    static constexpr Name PostProcessingGrainEnabledParam = "GrainEnabled";
    static constexpr Name PostProcessingVignetteEnabledParam = "VignetteEnabled";
    static constexpr Name PostProcessingDepthOfFieldEnabledParam = "DepthOfFieldEnabled";
    static constexpr Name PostProcessingAmbientOcclusionEnabledParam = "AmbientOcclusion";

    static constexpr Name CullingSetting = "Culling";
    // ObjectVisibilityListBehaviour reads this as an int. Lower values hide more: 3 hides one of
    // its lists, 1 hides all three.
    static constexpr Name CullingObjectVisibilityLevelParam = "ObjectVisibilityLevel";
    static constexpr Name CullingOcclusionCullingEnabledParam = "OcclusionCullingEnabled";
    static constexpr Name CullingDropTrackNearLodDistanceParam = "DropTrackNearLodDistance";
    static constexpr Name CullingDropTrackMediumLodDistanceParam = "DropTrackMediumLodDistance";
    static constexpr Name CullingDropTrackFarLodDistanceParam = "DropTrackFarLodDistance";
    static constexpr Name CullingRemoveDistanceTrackDressingParam = "RemoveDistanceTrackDressing";

    static constexpr Name DebugSetting = "Debug";
    static constexpr Name DebugSlowmoEnabledParam = "SlowmoEnabled";

    static void Init(const std::filesystem::path& qualitySettingsConfigPath);
    static void DeInit();
    // QualitySettings accepts levels from -1 to 2 and ignores others. With notifyOnlyChanged it
    // calls only the listeners of settings in which a number really changed, otherwise those of
    // every setting.
    static bool TrySetQualityLevel(int qualityLevel, bool notifyOnlyChanged);
    // Gives 0 until a level has been stored. As 0 is also a valid level, the result does not tell
    // whether one was set.
    static int GetQualityLevel() { return Self()._qualityLevel; }

    // The store also reads a float as an int by cutting off the fraction, so 2.9 gives 2.
    static bool TryGetIntParameter(Name settingName, Name parameterName, int& value);
    static bool TryGetBoolParameter(Name settingName, Name parameterName, bool& value);
    static bool TryGetFloatParameter(Name settingName, Name parameterName, float& value);

    /// The method takes the setting's name.
    static void RegisterOnSettingChanged(Name settingName, auto* owner, auto method) {
        // Without a store the request is dropped, not kept for later, so an owner that registers
        // too early gets no calls. The store ignores an unknown setting name in the same quiet
        // way.
        if (auto& store = Self()._qualitySettings)
            store->RegisterOnSettingChanged(settingName, owner, method);
    }
    static void UnRegisterOnSettingChanged(Name settingName, const Object* owner, auto method) {
        // Does nothing once the store has gone, so the order of shutdown does not matter to this
        // call.
        if (auto& store = Self()._qualitySettings)
            store->UnRegisterOnSettingChanged(settingName, owner, method);
    }

    static void ApplyLoadingSettings();
    static void ApplyUpdateSettings();
    static void ApplyRenderingSettings();
    static void ApplyShadowSettings();
    static void SetAsyncUploadTimeToDefault();
    static void SetAsyncUploadTimeToLoadingScreen();
    static void SetAsyncUploadTimeToBaseLayer();

    static bool LoadingLoadScreenLoadScenesAsync() { return Self()._loadingLoadScreenLoadScenesAsync; }
    // The four resolution getters return 0 until a size has been stored. Rule that out before
    // dividing by one of them.
    static int NativeResolutionWidth() { return Self()._nativeScreen.x; }
    static int NativeResolutionHeight() { return Self()._nativeScreen.y; }
    static int CurrentResolutionWidth() { return Self()._currentResolution.x; }
    static int CurrentResolutionHeight() { return Self()._currentResolution.y; }
    static std::string CreateSettingsString();

    /// The renderers' own instances, so that changing them leaves the shared assets alone.
    static std::vector<std::shared_ptr<Material>>
    GenerateListOfAllLoadedMaterialsWithNormalMaps(const std::vector<std::string>& scenes);
    static void DisableNormalMaps(const std::vector<std::shared_ptr<Material>>& materials);

private:
    static NimbraQualitySettings& Self() { return Global<NimbraQualitySettings>(); }
    static glm::ivec2 ChooseResolution();
    // The parameter fits the event of a setting, which passes the setting's name, so one method
    // can serve several settings and tell them apart.
    void OnSettingChanged(const std::string& settingName);

    // Being optional, it keeps "no store yet" apart from a store that is there but has no
    // settings.
    std::optional<QualitySettings> _qualitySettings;
    int _qualityLevel = 0;
    bool _loadingLoadScreenLoadScenesAsync = true;
    // A read that fails does not touch its target, so a field passed to one keeps the initial
    // value given here.
    int _loadingAsyncUploadTimeSliceDefault = 2;
    int _loadingAsyncUploadTimeSliceLoadingScreen = 2;
    int _loadingAsyncUploadTimeSliceBaseLayer = 2;
    glm::ivec2 _nativeScreen{0};
    glm::ivec2 _currentResolution{0};
};

} // namespace Nimbra
