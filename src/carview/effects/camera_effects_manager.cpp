/*
 * Keeps one scene camera drawing and carries the quality settings over to it. Init applies the
 * rendering, culling and post-processing settings once, then subscribes the same handlers, so
 * later changes take the same path. The handlers keep switches in fields, and SetActiveCamera
 * applies these to each new camera, so settings and cameras may arrive in either order. With
 * scaling on, the active camera draws into a smaller target, and UpdateTargets keeps the camera
 * and the image that shows it in step. DeInit unsubscribes and lets go of both.
 */
#include "carview/effects/camera_effects_manager.h"

#include "carview/effects/slowmo_debug_behaviour.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "engine/animation/animator.h"
#include "engine/rendering/post_processing.h"

namespace Nimbra {
namespace {

using Quality = NimbraQualitySettings;

// Holds the manager that ran Init last; DeInit empties it.
struct Registry {
    Ref<CameraEffectsManager> instance;
};

// Maps the setting's number to a mode: 0 is none, 1 fast approximate, 2 to 4 subpixel
// morphological, 5 temporal. Any other number leaves the layer as it was.
void SetAntiAliasing(PostProcessLayer& layer, int type) {
    using enum PostProcessLayer::Antialiasing;
    if (type == 0) {
        layer.antialiasing = None;
    } else if (type == 1) {
        layer.antialiasing = FastApproximate;
        layer.fastMode = true;
    } else if (type >= 2 && type <= 4) {
        layer.antialiasing = SubpixelMorphological;
        // The three numbers become qualities 0 to 2, so type 3 gives quality 1.
        layer.quality = static_cast<PostProcessLayer::Quality>(type - 2);
    } else if (type == 5) {
        layer.antialiasing = Temporal;
    }
}

} // namespace

Ref<CameraEffectsManager> CameraEffectsManager::Instance() {
    return Global<Registry>().instance;
}

Ref<Animator> CameraEffectsManager::FXAnimator() const {
    return _fxAnimator;
}

void CameraEffectsManager::Init(Ref<SceneObject> targetImage) {
    // A repeated Init returns here, so the handlers are not subscribed twice; the image passed
    // with that second call is ignored.
    if (std::exchange(_inited, true))
        return;
    _targetImage = targetImage;
    Global<Registry>().instance = this;
    // The handlers ignore their argument and reread the parameters themselves, so nothing need be
    // passed.
    ApplyRenderingSettings({});
    ApplyCullingSettings({});
    ApplyPostProcessingSettings({});

    Quality::RegisterOnSettingChanged(Quality::RenderingSetting, this, &CameraEffectsManager::ApplyRenderingSettings);
    Quality::RegisterOnSettingChanged(Quality::CullingSetting, this, &CameraEffectsManager::ApplyCullingSettings);
    Quality::RegisterOnSettingChanged(Quality::PostProcessingSetting, this,
                                      &CameraEffectsManager::ApplyPostProcessingSettings);
    Quality::RegisterOnSettingChanged(Quality::DebugSetting, this, &CameraEffectsManager::ApplyDebugSettings);
    AddLayerSettings("NearCulling", 150);
    AddLayerSettings("MediumCulling", 300);
    AddLayerSettings("FarCulling", 600);
}

void CameraEffectsManager::DeInit() {
    // Makes a DeInit without an Init, or a second one, do nothing.
    if (!std::exchange(_inited, false))
        return;
    Quality::UnRegisterOnSettingChanged(Quality::RenderingSetting, this, &CameraEffectsManager::ApplyRenderingSettings);
    Quality::UnRegisterOnSettingChanged(Quality::CullingSetting, this, &CameraEffectsManager::ApplyCullingSettings);
    Quality::UnRegisterOnSettingChanged(Quality::PostProcessingSetting, this,
                                        &CameraEffectsManager::ApplyPostProcessingSettings);
    Quality::UnRegisterOnSettingChanged(Quality::DebugSetting, this, &CameraEffectsManager::ApplyDebugSettings);
    // Goes before the render target is dropped: it takes the target from the old camera, disables
    // the registered cameras and hides the image. The list of registered cameras is kept.
    SetActiveCamera(nullptr);
    DestoryRenderTexture();
    Global<Registry>().instance = nullptr;
}

void CameraEffectsManager::RegisterSceneCamera(Ref<Camera> camera) {
    // Returning early for a camera already listed matters beyond the duplicate: it also keeps the
    // active camera from being disabled below.
    if (!camera || std::ranges::count(_registeredSceneCameras, camera) > 0)
        return;
    _registeredSceneCameras.push_back(camera);
    AddSlowmoDebugBehaviourIfEnabled(camera);
    camera->SetEnabled(false);
}

void CameraEffectsManager::UnregisterSceneCamera(Ref<Camera> camera) {
    if (!camera)
        return;
    // Must come before the erase: SetActiveCamera disables only cameras still in the list, so a
    // camera erased first would stay enabled.
    if (camera == _activeCamera)
        SetActiveCamera(nullptr);
    std::erase(_registeredSceneCameras, camera);
}

void CameraEffectsManager::UnregisterAllSceneCameras() {
    // Comes before the clear for the same reason: the loop in SetActiveCamera needs the list to
    // disable the cameras.
    SetActiveCamera(nullptr);
    _registeredSceneCameras.clear();
}

// Moves everything tied to the active camera from the old one to the new. The component references
// are replaced first, because the apply steps after them work through those references. Each may
// be null when the camera lacks the component, and their users check for that.
void CameraEffectsManager::SetActiveCamera(Ref<Camera> camera) {
    // The old camera must let go of the shared target, or it would still point at it after the
    // switch.
    if (_activeCamera)
        _activeCamera->target = nullptr;
    _activeCamera = camera;
    _activeCameraPostLayer = camera ? camera->GetComponent<PostProcessLayer>() : nullptr;
    _activeCameraPostVolume = camera ? camera->GetComponent<PostProcessVolume>() : nullptr;
    _activeFlareLayer = camera ? camera->GetComponent<FlareLayer>() : nullptr;
    _fxAnimator = camera ? camera->GetComponent<Animator>() : nullptr;

    ApplyPostProcessingSettings({});
    ApplyCameraSwitches();
    if (camera)
        camera->layerCullDistances = _layerCullingDistances;
    // Enabling goes through the registered list, so a camera made active without being registered
    // is not enabled here.
    for (const Ref<Camera>& registered : _registeredSceneCameras) {
        if (registered)
            registered->SetEnabled(registered == camera);
    }
    UpdateTargets();
}

// With no camera registered, the active one stays as it is.
void CameraEffectsManager::SetFirstRegisteredCameraAsActive() {
    if (!_registeredSceneCameras.empty())
        SetActiveCamera(_registeredSceneCameras.front());
}

// Writes the stored switches to the active camera. Both the setting handlers and SetActiveCamera
// call it, and without a camera the values wait in the fields.
void CameraEffectsManager::ApplyCameraSwitches() const {
    if (_activeFlareLayer)
        _activeFlareLayer->SetEnabled(_lensFlareEnabled);
    if (_activeCamera) {
        _activeCamera->occlusionCulling = _occlusionCullingEnabled;
        _activeCamera->allowHdr = _hdrEnabled;
    }
}

void CameraEffectsManager::ApplyRenderingSettings(const std::string&) {
    bool scaling = false;
    int maxWidth = 256;
    int maxHeight = 256;
    Quality::TryGetBoolParameter(Quality::RenderingSetting, Quality::RenderingSceneScalingEnabledParam, scaling);
    Quality::TryGetIntParameter(Quality::RenderingSetting, Quality::RenderingSceneScalingMaxWidthParam, maxWidth);
    Quality::TryGetIntParameter(Quality::RenderingSetting, Quality::RenderingSceneScalingMaxHeightParam, maxHeight);
    if (scaling)
        EnableSceneScaling(maxWidth, maxHeight);
    else
        DisableSceneScaling();

    // Read straight into fields, unlike the scaling values above, so that a camera activated later
    // gets them too.
    Quality::TryGetBoolParameter(Quality::RenderingSetting, Quality::RenderingLensFlareEnabledParam, _lensFlareEnabled);
    Quality::TryGetBoolParameter(Quality::RenderingSetting, Quality::RenderingHDRParam, _hdrEnabled);
    ApplyCameraSwitches();
}

void CameraEffectsManager::ApplyCullingSettings(const std::string&) {
    Quality::TryGetBoolParameter(Quality::CullingSetting, Quality::CullingOcclusionCullingEnabledParam,
                                 _occlusionCullingEnabled);
    ApplyCameraSwitches();
}

// Switches one effect in the active profile; an effect the profile lacks is skipped. The volume
// and its profile must exist, which ApplyPostProcessingSettings checks before it calls this. The
// result is true only when the effect is present and switched on.
template <class Effect>
bool CameraEffectsManager::SetPostProcessingEnabled(std::string_view parameterName) const {
    const Ref<Effect> block = _activeCameraPostVolume->profile->Find<Effect>();
    bool enabled = false;
    Quality::TryGetBoolParameter(Quality::PostProcessingSetting, parameterName, enabled);
    if (block)
        block->enabled = enabled;
    return block && enabled;
}

void CameraEffectsManager::ApplyPostProcessingSettings(const std::string&) {
    // Nothing is lost by leaving here: SetActiveCamera calls this again for the next camera, and
    // the settings are read afresh.
    if (!_activeCameraPostLayer || !_activeCameraPostVolume || !_activeCameraPostVolume->profile)
        return;
    int type = 0;
    Quality::TryGetIntParameter(Quality::PostProcessingSetting, Quality::PostProcessingAntiAliasingTypeEnabledParam,
                                type);
    SetAntiAliasing(*_activeCameraPostLayer, type);

    SetPostProcessingEnabled<MotionBlur>(Quality::PostProcessingMotionBlurEnabledParam);
    SetPostProcessingEnabled<Bloom>(Quality::PostProcessingBloomEnabledParam);
    SetPostProcessingEnabled<ColorGrading>(Quality::PostProcessingColourGradingEnabledParam);
    SetPostProcessingEnabled<ChromaticAberration>(Quality::PostProcessingChromaticAbEnabledParam);
    SetPostProcessingEnabled<Grain>(Quality::PostProcessingGrainEnabledParam);
    SetPostProcessingEnabled<Vignette>(Quality::PostProcessingVignetteEnabledParam);
    SetPostProcessingEnabled<DepthOfField>(Quality::PostProcessingDepthOfFieldEnabledParam);
    SetPostProcessingEnabled<AmbientOcclusion>(Quality::PostProcessingAmbientOcclusionEnabledParam);
}

void CameraEffectsManager::ApplyDebugSettings(const std::string&) {
    Quality::TryGetBoolParameter(Quality::DebugSetting, Quality::DebugSlowmoEnabledParam, _debugSlowmoEnabled);
    AddSlowmoDebugBehaviourIfEnabled(_activeCamera);
}

// Only adds the behaviour, and at most once per camera; it does not take it away when the switch
// is off.
void CameraEffectsManager::AddSlowmoDebugBehaviourIfEnabled(Ref<Camera> camera) const {
    if (_debugSlowmoEnabled && camera)
        camera->GetObject().GetOrAddComponent<SlowmoDebugBehaviour>();
}

// A layer name that is not known is ignored. The table reaches a camera in SetActiveCamera, so an
// entry added while a camera is active counts from the next activation.
void CameraEffectsManager::AddLayerSettings(std::string_view layerName, float cullingDistance) {
    if (const std::optional<int> layer = Layers::FromName(layerName))
        _layerCullingDistances[static_cast<size_t>(*layer)] = cullingDistance;
}

// Fits the screen into the given limits with its shape kept. A 1920 by 1080 screen with limits of
// 1280 by 1280 has room for factors of 0.67 and 1.19; the smaller one gives 1280 by 720.
void CameraEffectsManager::EnableSceneScaling(int maxWidth, int maxHeight) {
    _scalingEnabled = true;
    const glm::ivec2 full{Quality::CurrentResolutionWidth(), Quality::CurrentResolutionHeight()};
    // The lower bound of 1 avoids dividing by zero while the resolution is reported as 0.
    const Vec2 room = Vec2(maxWidth, maxHeight) / Vec2(glm::max(full, 1));
    // The cap of 1 means the scene is never enlarged when the limits exceed the screen.
    const glm::ivec2 size = glm::roundEven(Vec2(full) * std::min({room.x, room.y, 1.0f}));
    // At full size no separate target is needed, so scaling can be on with no target. An existing
    // target of the right size is reused.
    if (size == full)
        DestoryRenderTexture();
    else if (!_scaledRenderTarget || _scaledRenderTarget->size != size)
        CreateRenderTexture(size.x, size.y);
    UpdateTargets();
}

void CameraEffectsManager::DisableSceneScaling() {
    DestoryRenderTexture();
    _scalingEnabled = false;
    UpdateTargets();
}

// The new target is not attached to the camera here; the caller has to run UpdateTargets
// afterwards, as EnableSceneScaling does.
void CameraEffectsManager::CreateRenderTexture(int width, int height) {
    DestoryRenderTexture();
    _scaledRenderTarget = std::make_shared<RenderTarget>(glm::ivec2(width, height));
    _scaledRenderTarget->fillsScreen = true;
}

void CameraEffectsManager::DestoryRenderTexture() {
    // The camera shares ownership of the target, so its reference is cleared as well. If there was
    // no target, the camera is left alone.
    if (std::exchange(_scaledRenderTarget, nullptr) && _activeCamera)
        _activeCamera->target = nullptr;
}

void CameraEffectsManager::UpdateTargets() const {
    const std::shared_ptr<RenderTarget> target = _scalingEnabled ? _scaledRenderTarget : nullptr;
    if (_activeCamera)
        _activeCamera->target = target;
    // Needs both a target and a camera, since without either nothing fresh would be drawn for the
    // image to show.
    if (_targetImage)
        _targetImage->SetActive(target && _activeCamera);
}

} // namespace Nimbra
