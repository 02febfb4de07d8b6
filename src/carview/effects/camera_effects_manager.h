#pragma once

#include "engine/cameras/camera.h"
#include "game.h"

namespace Engine {
class Animator;
class FlareLayer;
class PostProcessLayer;
class PostProcessVolume;
} // namespace Engine

namespace Nimbra {

/// The registry of scene cameras: it keeps one of them enabled, and applies the quality settings to that one.
class CameraEffectsManager : public Object {
public:
    static constexpr int MaxLayers = Layers::Count;

    /// Absent unless one is initialised.
    static Ref<CameraEffectsManager> Instance();

    /// The image is active exactly while the scene is shown through the reduced-size target.
    void Init(Ref<SceneObject> targetImage);
    void DeInit();
    bool IsInited() const { return _inited; }

    Ref<Camera> ActiveCamera() const { return _activeCamera; }
    /// The active camera's animator, which plays post-processing effects.
    Ref<Animator> FXAnimator() const;

    /// Disables the camera: it draws only once it is made active.
    void RegisterSceneCamera(Ref<Camera> camera);
    void UnregisterSceneCamera(Ref<Camera> camera);
    void UnregisterAllSceneCameras();
    /// An absent camera leaves none active.
    void SetActiveCamera(Ref<Camera> camera);
    void SetFirstRegisteredCameraAsActive();

    void EnableSceneScaling(int maxWidth, int maxHeight);
    void DisableSceneScaling();
    void AddLayerSettings(std::string_view layerName, float cullingDistance);

private:
    void ApplyRenderingSettings(const std::string& settingName);
    void ApplyCullingSettings(const std::string& settingName);
    void ApplyPostProcessingSettings(const std::string& settingName);
    void ApplyDebugSettings(const std::string& settingName);
    template <class Effect>
    bool SetPostProcessingEnabled(std::string_view parameterName) const;
    void ApplyCameraSwitches() const;
    void AddSlowmoDebugBehaviourIfEnabled(Ref<Camera> camera) const;

    void CreateRenderTexture(int width, int height);
    void DestoryRenderTexture();
    void UpdateTargets() const;

    bool _inited = false;
    bool _scalingEnabled = false;
    std::shared_ptr<RenderTarget> _scaledRenderTarget;
    Ref<SceneObject> _targetImage;
    bool _occlusionCullingEnabled = false;
    bool _lensFlareEnabled = false;
    bool _hdrEnabled = true;
    bool _debugSlowmoEnabled = false;
    Ref<Camera> _activeCamera;
    Ref<PostProcessLayer> _activeCameraPostLayer;
    Ref<PostProcessVolume> _activeCameraPostVolume;
    Ref<FlareLayer> _activeFlareLayer;
    Ref<Animator> _fxAnimator;
    std::vector<Ref<Camera>> _registeredSceneCameras;
    std::array<float, MaxLayers> _layerCullingDistances{};
};

} // namespace Nimbra
