/*
 * Holds the state of one AR car showing and declares the steps that take the car from plane search
 * through placing and the show to a reset. Session changes, plane changes and light estimates have
 * private handlers, while Update and the public methods serve the owner and the screen. The stage
 * of the car decides what input may do, so methods that look independent are tied together through
 * CurrentARObjectState. Size is carried by the scale parent, and the plane the car was placed on
 * sets the limit for it. Refusals and stage changes have static events, shared by every manager.
 */
#pragma once

#include "ar/car_scale_info.h"
#include "engine/math/bounds.h"
#include "gamedata/cars/car_data.h"
#include "platform/ar_framework.h"

#include <map>

namespace Engine {
class Animator;
class BoxCollider;
class Camera;
class Renderer;
} // namespace Engine

namespace Nimbra {

// Declarations are enough here, because the class holds or passes these types through Ref,
// pointers and references; a source file that calls their members includes the full headers.
class ARAnimatorController;
class ARCameraManager;
class ARLight;
class ARPlane;
class ARPlaneManager;
class ARRaycastManager;
class ARReferencePointManager;
class ARSession;
class AudioManagerSound;
struct ARPlaneManagerChanges;

/// One AR showroom session for one car: the session and its planes, the objects that carry the car, finding a surface
/// that is large enough, the preview that follows the centre of the screen, placing, turning, sizing, the car's show
/// and the photo. The AR context owns it and steps it every frame; the AR screen drives it and follows its events.
class ARSceneManager : public Object {
public:
    enum class ARSceneState { GeneratingPlanes, FindingSuitablePlane, AutomaticallyPlaced, ManuallyPlaced };
    // Stage of the car. SpawnFinalCarFromAnimation enters PlacementComplete, the one stage in
    // which ScaleCar acts on a pinch, and StartARResetAnimation sets WaitingForResetAnimation,
    // which shuts pinching off again.
    enum class ARObjectState {
        WaitingForPlane,
        WaitingForPlacement,
        WaitingForRotation,
        WaitingForPlacementAnimation,
        PlacementComplete,
        WaitingForResetAnimation
    };

    using ARObjectStateChange = Event<ARObjectState>;
    using ARObjectTooClose = Event<Ref<SceneObject>>;
    /// The scale asked for and the size of the plane, or one and zero when the floor is not large enough.
    using ARCarScaleChangeFailure = Event<Vec3, Vec2>;

    /// The events, for whoever follows any scene manager.
    static ARObjectStateChange& OnARObjectStateChange();
    static ARObjectTooClose& OnARObjectTooCloseBegin();
    static ARObjectTooClose& OnARObjectTooCloseEnd();
    // The arguments carry a scale and a plane size but no sender, so a handler cannot tell from
    // them which manager refused.
    static ARCarScaleChangeFailure& ARCarScaleChangeWontFit();

    // Equal to the default uniform scale of a CarScaleInfo, so a change to one calls for a look at
    // the other.
    static constexpr float _smallestScale = 0.028f;
    static constexpr int _numSessionInitTries = 5;
    // Both names are states on layer 0 of the root animator. HideBaseballCardIfShowing compares
    // the running state's name with the first, so a rename has to be made in the animator as well.
    static constexpr const char* ShowBaseballCardStateName = "ShowInfoCard";
    static constexpr const char* HideBaseballCardStateName = "HideInfoCard";

    ARSceneManager(Ref<SceneObject> sessionObject, Ref<SceneObject> sceneRoot);
    ~ARSceneManager() override;

    // The car is taken by value, so the coroutine has its own copy while it is suspended.
    Routine Initialize(CarData car);
    Routine StartARSession();
    void Update();
    void Deinitialize();
    void SendARAnalyticsEvent() const;

    void UpdateCarParentTemplate(const std::shared_ptr<Template>& parentTemplate);
    void UpdateARCarAnimator(std::shared_ptr<const ARAnimatorController> controller);
    void UpdateRootAnimator(std::shared_ptr<const ARAnimatorController> controller);
    bool RequestBuildARCar(const std::shared_ptr<Template>& dropBox);
    void ResetARState();

    // Turning and sizing.
    void ScaleCar(float pinchScalingFactor, float uniformScaleMin, float uniformScaleMax, int& newIndex,
                  int currentIndex, bool steppedScaling, const std::vector<CarScaleInfo>& steps);
    // The two overloads with a float scale widen their numbers to vectors and await this one, so
    // the guard against overlapping changes lives in one place.
    Routine ScaleARCarToSizeOverTime(Vec3 scale, Vec2 uiScale, Vec3 uiOffset, float seconds);
    Routine ScaleARCarToSizeOverTime(float scale, Vec2 uiScale, Vec3 uiOffset, float seconds);
    Routine ScaleARCarToSizeOverTime(float scale, float uiScale, Vec3 uiOffset, float seconds);
    void UpdateLightingSettings(float cameraLightRange, float cameraLightIntensity, float carLightRange,
                                float carLightIntensity);
    // False as long as the car stands on no plane, so a caller that wants to size an unplaced car
    // has to test for the plane first.
    bool CheckNewCarScaleFits(Vec3 scale) const;
    // The result is true when there is floor under the whole footprint, and also for a null or
    // inactive object or without a plane manager; false means that a corner has nothing below it.
    // Width and length are in the object's own units and count only when it has no BoxCollider.
    bool CheckIfARObjectIsOffEdge(Ref<SceneObject> object, float width, float length);
    static Vec3 TransformPointUnscaled(const SceneObject& transform, Vec3 point);
    // Measures the box as it stands in the world, turned and scaled, and wants it strictly smaller
    // than the plane in x and z; height is ignored.
    bool DoesBoxColliderFitOntoCurrentARPlane(const BoxCollider* box) const;
    bool IsScaleEffectAvailable() const { return !_isScalingOverTime; }

    // The car's show.
    float PlayCarAnimation(bool& canPlay, const std::string& stateName, int animationIndex);
    // Static, with the object and the name taken by value, so the coroutine depends neither on a
    // manager nor on the caller's strings after its first wait.
    static Routine PlayAnimation(Ref<SceneObject> object, std::string stateName, int layer, float normalisedTime);
    void SpawnFinalCarFromAnimation();
    void HideCarForResetAnimation();
    void StartARResetAnimation();
    void DestroyCurrentDropBox();
    void ToggleBaseballCard();
    void HideBaseballCardIfShowing();
    /// Draws what the AR camera sees into a PNG picture, by the end of the frame; empty without a camera.
    Routine MakeScreenshot(std::shared_ptr<Bytes> picture);

    int GetNumObjectsTooClose() const { return static_cast<int>(_objectsTooClose.size()); }
    void AttemptPhoto() { ++_photoattempts; }
    void PhotoSucceeded() { ++_photosucceses; }

    const std::optional<CarData>& ARCarData() const { return _arCarData; }
    Ref<SceneObject> ARSceneCar() const { return _arCar; }
    Ref<SceneObject> ArWorldUI() const { return _arWorldUI; }
    Ref<SceneObject> ScaleParent() const { return _scaleParent; }
    Ref<SceneObject> AnimationParent() const { return _animationParent; }
    Ref<SceneObject> DropBox() const { return _carDropBox; }
    Ref<SceneObject> BaseballCard() const { return _baseballPlane; }
    Ref<SceneObject> PlacementPreview() const { return _targetLoc; }
    Ref<SceneObject> RotationArrows() const { return _rotateArrowsCanvas; }
    Ref<Camera> ARCamera() const { return _camera; }
    Ref<ARLight> SceneLight() const { return _sceneLight; }
    Ref<ARLight> CameraLight() const { return _cameraLight; }
    Ref<ARPlane> PlaneScenePlacedOn() const { return _planeScenePlacedOn; }
    size_t CandidatePlaneCount() const { return _candidatePlacementPlanes.size(); }
    bool IsCandidate(const ARPlane& plane) const;
    int StateReached() const { return _stateReached; }
    int TimeScaleButtonsUsed() const { return _timeScalebuttonsUsed; }
    int PhotoAttempts() const { return _photoattempts; }
    int PhotoSuccesses() const { return _photosucceses; }
    bool IsScalingOverTime() const { return _isScalingOverTime; }
    Vec2 OriginalBounds() const { return {_originalXBounds, _originalZBounds}; }
    // The position in this array is the animationIndex that PlayCarAnimation takes.
    const std::array<Ref<SceneObject>, 3>& AnimationBounds() const { return _animationBounds; }

    ARSceneState CurrentARSceneState = ARSceneState::GeneratingPlanes;
    // A plain field: writing it raises no event by itself.
    ARObjectState CurrentARObjectState = ARObjectState::WaitingForPlane;
    ARObjectState PreviousARObjectState = ARObjectState::WaitingForPlane;
    bool IsARSupported = false;
    bool IsARReady = false;
    bool IsPlayingCarAnim = false;

private:
    /// The sound of the car's show of that index, made when first needed.
    AudioManagerSound* AnimationSound(size_t index);
    void OnARStateChanged(Platform::ARSessionState state);
    void OnPlanesDetectedChanged(const ARPlaneManagerChanges& changes);
    void OnARFrameReceived(const Platform::ARLightEstimate& estimate);
    void SubscribeHandlers();
    void UnsubscribeHandlers();

    void SetupARCar(Ref<SceneObject> car);
    void SetupPreview(Ref<SceneObject> preview);
    void SetupAnimationBounds();
    void SetupBaseballCard();
    void SetupLights();
    void SetupWorldCard();

    bool PlaneSuits(const ARPlane& plane) const;
    std::optional<Pose> ScreenCentrePlaneHit();
    void MoveAnimationParentTo(const Pose& pose);
    void ApplyObjectState(bool& outlines, bool& shadows);
    void ShowPlaneOutlines(bool on);
    void ShowPlaneShadows(bool on);
    void TestTooClose(Ref<SceneObject> object, float width, float length);
    void TurnBySwipe();
    void SetPlacementHologramShown(bool shown);
    void SetHologramFade(float fade);
    Bounds CarBounds() const;
    Ref<SceneObject> FindDropShadow() const;

    Ref<SceneObject> _sessionObject;
    Ref<ARSession> _session;
    Ref<ARPlaneManager> _planeManager;
    Ref<ARRaycastManager> _raycastManager;
    Ref<ARReferencePointManager> _referencePointManager;
    Ref<ARCameraManager> _cameraManager;
    Ref<Camera> _camera;
    Ref<SceneObject> _canvas;
    Ref<ARLight> _sceneLight;
    Ref<ARLight> _cameraLight;
    Ref<SceneObject> _rotateArrowsCanvas;
    // Keyed by trackable id, so a plane can be listed only once. A completed size change empties
    // the map.
    std::map<Platform::TrackableId, Ref<ARPlane>> _candidatePlacementPlanes;
    // The fit tests measure against this plane and answer false while it is null.
    Ref<ARPlane> _planeScenePlacedOn;
    Ref<SceneObject> _arCar;
    Ref<SceneObject> _targetLoc;
    Ref<Animator> _carAnimator;
    // Supplies the clip lengths that PlayCarAnimation returns; the states themselves are played on
    // _carAnimator.
    std::shared_ptr<const ARAnimatorController> _carController;
    Ref<SceneObject> _animationParent;
    // Its local scale is the car's current size, written by both pinch and stepped sizing. The
    // drop box is hung below it for the reset.
    Ref<SceneObject> _scaleParent;
    Ref<Animator> _rootAnimator;
    Ref<SceneObject> _arWorldUI;
    Ref<SceneObject> _arWorldUI_Copy;
    std::vector<Ref<SceneObject>> _objectsTooClose;
    float _originalXBounds = 0, _originalZBounds = 0;
    float _originalUIXBounds = 0, _originalUIZBounds = 0;
    Ref<SceneObject> _placementReferencePoint;
    std::optional<CarData> _arCarData;
    bool _subscribed = false;

    double _timeSessionStarted = 0;
    int _stateReached = 0;
    int _timeScalebuttonsUsed = 0;
    int _photoattempts = 0;
    int _photosucceses = 0;

    float _rotationVelocity = 0;
    float _swipeToRotationSpeedModifier = 30;
    float _maxRotationVelocity = 270;
    float _previousFrameTouchPos = 0;
    // True from the start of a timed size change until its end. Every way out of the coroutine
    // after setting it must clear it, or stepped sizing stays blocked.
    bool _isScalingOverTime = false;
    RoutineHandle _scalingRoutine;
    float _originalOrthgraphicProjectionSize = 1;

    Ref<SceneObject> _carDropBox;
    std::array<Ref<SceneObject>, 3> _animationBounds;
    // Shares its index with _animationBounds, and PlayCarAnimation checks the index against that
    // array alone, so the two must keep the same length.
    std::array<std::shared_ptr<AudioManagerSound>, 3> _animationSounds;
    Ref<SceneObject> _baseballPlane;
    // The side of the card asked for last; ToggleBaseballCard flips it and
    // HideBaseballCardIfShowing resets it.
    bool _shouldEnableBaseball = false;
    // While these three switches are off, light estimates leave the two AR lights as they were
    // tuned for the size step.
    bool _shouldUseLightIntensityEstimation = false;
    bool _shouldUseLightColourEstimation = false;
    bool _shouldUseLightTemperatureColourEstimation = false;
};

} // namespace Nimbra
