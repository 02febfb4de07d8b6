/*
 * Checks the floor before the placed car may grow or play, and raises one shared event when there
 * is no room. A pinch enters at ScaleCar, which either writes the scale parent's size at once or
 * starts a coroutine that glides there over several frames. Two kinds of test decide: rays cast
 * down from the corners of a footprint, and a comparison with the bounds of the plane the car
 * stands on. Pinches count only after SpawnFinalCarFromAnimation has set the finished stage.
 * Coroutines test the references they use after a wait, since objects can go away in between.
 */
#include "app/core/routine_runner.h"
#include "ar/ar_animator_controller.h"
#include "ar/ar_light.h"
#include "ar/ar_scene_manager.h"
#include "ar/session/ar_session.h"
#include "audio/audio_manager_sound.h"
#include "carview/showroom/drag_controls.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/host.h"
#include "engine/scene/layers.h"

// Turning and sizing the placed car, and its show: animations, drop box, info card, light and photos.
namespace Nimbra {
namespace {

using ObjectState = ARSceneManager::ARObjectState;

// One bit for the layer, as the ray cast expects a mask; an unknown layer name falls back to the
// bit of layer 0.
uint32_t TrackSurfaceMask() {
    return 1u << Layers::FromName("TrackSurface").value_or(0);
}

} // namespace

void ARSceneManager::ScaleCar(float pinchScalingFactor, float uniformScaleMin, float uniformScaleMax, int& newIndex,
                              int currentIndex, bool steppedScaling, const std::vector<CarScaleInfo>& steps) {
    // Set before the first return, so that a refused or ignored pinch leaves the caller on its
    // present step.
    newIndex = currentIndex;
    if (CurrentARObjectState != ObjectState::PlacementComplete || !_scaleParent)
        return;
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 2) {
        // A pinch is dropped when either finger is on a spot that the validator claims, so it does
        // not size the car as well.
        const auto& claimed = CameraInputValidation::ValidateCameraInput();
        if (claimed && (claimed(touches[1].position) || claimed(touches[0].position)))
            return;
        const Touch& first = touches[0];
        const Touch& second = touches[1];
        // Taking each finger's movement off its position gives the distance one frame earlier.
        // Fingers 100 apart before and 120 apart now make a change of 20; a negative change means
        // they are closing.
        const float previous =
            glm::length((first.position - first.deltaPosition) - (second.position - second.deltaPosition));
        const float change = glm::length(first.position - second.position) - previous;

        // Only growth is refused when a corner has no floor below it. Closing the fingers still
        // passes, so a car that overhangs can be made smaller.
        if (!CheckIfARObjectIsOffEdge(_arCar, _originalXBounds, _originalZBounds) && change > 0) {
            if (ARCarScaleChangeWontFit().HasHandlers())
                ARCarScaleChangeWontFit()(Vec3(1), Vec2(0));
            return;
        }
        if (steppedScaling && change != 0 && !steps.empty()) {
            // One pinch lasts many frames, so the running change has to finish before the next
            // step is taken.
            if (_isScalingOverTime)
                return;
            const int last = static_cast<int>(steps.size()) - 1;
            // Moves one step at a time and stops at both ends: with four steps, growing from index
            // 3 stays at 3 and shrinking from 0 stays at 0.
            newIndex = change > 0 ? std::min(currentIndex + 1, last) : std::max(currentIndex - 1, 0);
            const CarScaleInfo& step = steps[static_cast<size_t>(Math::Clamp(newIndex, 0, last))];
            UpdateLightingSettings(step._cameraLightRange, step._cameraLightIntensity, step._carLightRange,
                                   step._carLightIntensity);
            RoutineRunner::StartRoutine(ScaleARCarToSizeOverTime(step._arCarUniformScale, step._uiUniformScale,
                                                                 step._uiOffset, step._arCarScaleTime));
        } else if (!steppedScaling) {
            // With a factor of 0.001, a change of 20 adds 0.02 to each axis, so 0.03 becomes 0.05.
            // A request on or beyond a limit is dropped, not clamped, and the old size stays.
            const Vec3 requested = _scaleParent->LocalScale() + Vec3(1) * change * pinchScalingFactor;
            if (requested.x > uniformScaleMin && requested.x < uniformScaleMax) {
                if (CheckNewCarScaleFits(requested)) {
                    _scaleParent->SetLocalScale(requested);
                } else {
                    const Bounds plane = _planeScenePlacedOn ? _planeScenePlacedOn->RenderedBounds() : Bounds{};
                    ARCarScaleChangeWontFit()(requested, {plane.Size().x, plane.Size().z});
                }
            }
        }
    }
    // The drop shadow is a mesh below the car, which grows and shrinks with it; nothing to do for it here.
}

Routine ARSceneManager::ScaleARCarToSizeOverTime(float scale, Vec2 uiScale, Vec3 uiOffset, float seconds) {
    co_await ScaleARCarToSizeOverTime(Vec3(scale), uiScale, uiOffset, seconds);
}

Routine ARSceneManager::ScaleARCarToSizeOverTime(float scale, float uiScale, Vec3 uiOffset, float seconds) {
    co_await ScaleARCarToSizeOverTime(Vec3(scale), Vec2(uiScale), uiOffset, seconds);
}

Routine ARSceneManager::ScaleARCarToSizeOverTime(Vec3 scale, Vec2 uiScale, Vec3 uiOffset, float seconds) {
    // Played ahead of the guard below, so this animation restarts even when the size change itself
    // is turned away.
    if (_carAnimator && _carAnimator->HasState("ScaleUp"))
        _carAnimator->Play("ScaleUp", 0, 0.f);
    if (_isScalingOverTime)
        co_return;
    _isScalingOverTime = true;
    if (!_arCar) {
        _isScalingOverTime = false;
        co_return;
    }
    // The time is turned into a number of frames: 30 frames a second over 0.5 seconds give 15. At
    // least one frame is kept, so zero seconds still reaches the new size.
    const int rate = Service<Runtime>().targetFrameRate > 0 ? Service<Runtime>().targetFrameRate : 30;
    const int frames = std::max(1, Math::CeilToInt(rate * seconds));
    // The plane is tested first because the fit test answers false without one, which would block
    // sizing a car that is not placed.
    if (_planeScenePlacedOn && !CheckNewCarScaleFits(scale)) {
        if (ARCarScaleChangeWontFit().HasHandlers()) {
            const Bounds plane = _planeScenePlacedOn->RenderedBounds();
            ARCarScaleChangeWontFit()(scale, {plane.Size().x, plane.Size().z});
        }
        _isScalingOverTime = false;
        co_return;
    }
    co_await EndOfFrame{};
    // The card's step has two numbers only; x serves for depth too.
    const Vec3 cardScale{uiScale.x, uiScale.y, uiScale.x};
    for (int k = 1; k <= frames; ++k) {
        const float t = Math::Clamp01(static_cast<float>(k) / static_cast<float>(frames));
        if (!_scaleParent)
            break;
        // Each frame blends from the size reached so far, not from the starting size, so the
        // change runs ahead of a straight line. From 1 to 2 in four frames it passes 1.25, 1.625
        // and 1.906; the last blend has t at 1 and lands on the target.
        _scaleParent->SetLocalScale(Math::Lerp(_scaleParent->LocalScale(), scale, t));
        if (_canvas) {
            _canvas->SetLocalScale(Math::Lerp(_canvas->LocalScale(), cardScale, t));
            _canvas->SetLocalPosition(Math::Lerp(_canvas->LocalPosition(), uiOffset, t));
        }
        co_await EndOfFrame{};
    }
    ++_timeScalebuttonsUsed;
    // Emptied once the size has changed, so no candidate found before the change is carried over.
    _candidatePlacementPlanes.clear();
    _isScalingOverTime = false;
}

void ARSceneManager::UpdateLightingSettings(float cameraLightRange, float cameraLightIntensity, float carLightRange,
                                            float carLightIntensity) {
    if (_sceneLight) {
        _sceneLight->range = carLightRange;
        _sceneLight->intensity = carLightIntensity;
    }
    if (_cameraLight) {
        _cameraLight->range = cameraLightRange;
        _cameraLight->intensity = cameraLightIntensity;
    }
}

/// The plane's size in metres is measured against the scale factor itself, as the car is about a unit long.
bool ARSceneManager::CheckNewCarScaleFits(Vec3 scale) const {
    if (!_planeScenePlacedOn)
        return false;
    const Vec3 plane = _planeScenePlacedOn->RenderedBounds().Size();
    return scale.x <= plane.x && scale.z <= plane.z;
}

// Leaves out the object's scale, so the offsets given must already be in world units.
Vec3 ARSceneManager::TransformPointUnscaled(const SceneObject& transform, Vec3 point) {
    return transform.Position() + transform.Rotation() * point;
}

/// True when every corner of the object's footprint has a surface below it.
bool ARSceneManager::CheckIfARObjectIsOffEdge(Ref<SceneObject> object, float width, float length) {
    if (!object || !object->ActiveInHierarchy() || !_planeManager)
        return true;
    std::array<Vec3, 4> corners;
    // A box collider gives the footprint itself, through the object's full transform. The corners
    // are lifted by one of the object's units, so the rays start above the box's centre.
    if (const Ref<BoxCollider> box = object->GetComponent<BoxCollider>()) {
        size_t i = 0;
        for (const float sx : {-0.5f, 0.5f}) {
            for (const float sz : {-0.5f, 0.5f})
                corners[i++] = object->TransformPoint(box->center + Vec3(sx * box->size.x, 1, sz * box->size.z));
        }
    } else {
        // A capsule along z, as long as the object and as wide as it, in the object's own units.
        const float worldScale = glm::length(object->TransformPoint(Math::Right) - object->Position());
        const float halfWidth = width / 2 * worldScale;
        const float halfLength = length / 2 * worldScale;
        const Vec3 centre = object->Position();
        size_t i = 0;
        for (const float sx : {-1.f, 1.f}) {
            for (const float sz : {-1.f, 1.f})
                corners[i++] = centre + TransformPointUnscaled(*object, Vec3(sx * halfWidth, 1, sz * halfLength)) -
                               object->Position();
        }
    }
    // One miss settles it. The rays go straight down in the world, however the object is tilted.
    for (const Vec3& corner : corners) {
        if (!_planeManager->Raycast({corner, {0, -1, 0}}, 1000, TrackSurfaceMask()))
            return false;
    }
    return true;
}

bool ARSceneManager::DoesBoxColliderFitOntoCurrentARPlane(const BoxCollider* box) const {
    if (!box || !_planeScenePlacedOn)
        return false;
    const SceneObject& object = box->GetObject();
    // Starts as a point at the box's centre, so the bounds grow from the box and do not take in
    // the world's origin.
    Bounds world{object.TransformPoint(box->center), object.TransformPoint(box->center)};
    for (const float sx : {-0.5f, 0.5f}) {
        for (const float sy : {-0.5f, 0.5f}) {
            for (const float sz : {-0.5f, 0.5f})
                world.Encapsulate(object.TransformPoint(box->center + box->size * Vec3(sx, sy, sz)));
        }
    }
    const Vec3 plane = _planeScenePlacedOn->RenderedBounds().Size();
    return world.Size().x < plane.x && world.Size().z < plane.z;
}

float ARSceneManager::PlayCarAnimation(bool& canPlay, const std::string& stateName, int animationIndex) {
    canPlay = true;
    // An index outside the array skips both the floor test and the sound, and the state is still
    // played.
    if (animationIndex >= 0 && static_cast<size_t>(animationIndex) < _animationBounds.size()) {
        // Zero width and length shrink the footprint of an object without a box collider to a
        // single point.
        if (!CheckIfARObjectIsOffEdge(_animationBounds[static_cast<size_t>(animationIndex)], 0, 0)) {
            if (ARCarScaleChangeWontFit().HasHandlers()) {
                ARCarScaleChangeWontFit()(Vec3(1), Vec2(0));
                canPlay = false;
            }
            return 0;
        }
        if (_arCar)
            AnimationSound(static_cast<size_t>(animationIndex))->Play(_arCar->Position());
    }
    if (_carAnimator && _carAnimator->HasState(stateName))
        _carAnimator->Play(stateName, 0, 0.f);
    return _carController ? _carController->ClipLength(stateName) : 0;
}

Routine ARSceneManager::PlayAnimation(Ref<SceneObject> object, std::string stateName, int layer, float normalisedTime) {
    // Waits a frame before playing, as the object may have been switched on just before the call.
    co_await NextFrame{};
    // Covers an object destroyed during the wait as well as a null one passed in.
    if (!object)
        co_return;
    if (const Ref<Animator> animator = object->GetComponent<Animator>(); animator && animator->HasState(stateName))
        animator->Play(stateName, layer, normalisedTime);
}

void ARSceneManager::SpawnFinalCarFromAnimation() {
    CurrentARObjectState = ObjectState::PlacementComplete;
    if (_arWorldUI) {
        // Switched on before the coroutine starts, so the panel is already active when "Reveal"
        // plays a frame later.
        _arWorldUI->SetActive(true);
        RoutineRunner::StartRoutine(PlayAnimation(_arWorldUI, "Reveal", 0, 0));
    }
}

void ARSceneManager::HideCarForResetAnimation() {
    if (_arCar)
        _arCar->SetActive(false);
}

void ARSceneManager::StartARResetAnimation() {
    CurrentARObjectState = ObjectState::WaitingForResetAnimation;
    if (_carDropBox) {
        // Attached first, because the local values that follow count from the parent; together
        // they put the box exactly on the scale parent's origin, unturned and at its scale.
        _carDropBox->SetParent(_scaleParent);
        _carDropBox->SetLocalPosition(Vec3(0));
        _carDropBox->SetLocalRotation(Quat(1, 0, 0, 0));
        _carDropBox->SetLocalScale(Vec3(1));
        if (const Ref<Animator> animator = _carDropBox->GetComponent<Animator>())
            animator->Play("Anim_ARBoxPickUp", 0, 0.f);
    }
    RoutineRunner::StartRoutine(PlayAnimation(_arWorldUI, "Hide", 0, 0));
}

void ARSceneManager::DestroyCurrentDropBox() {
    // The field is emptied before the object is destroyed, so a second call finds nothing to do.
    if (_carDropBox)
        Destroy(std::exchange(_carDropBox, nullptr));
}

void ARSceneManager::ToggleBaseballCard() {
    if (!_baseballPlane)
        return;
    _shouldEnableBaseball = !_shouldEnableBaseball;
    // Switched on in both directions, so the hiding animation also has an active card to move.
    _baseballPlane->SetActive(true);
    if (_rootAnimator)
        _rootAnimator->Play(_shouldEnableBaseball ? ShowBaseballCardStateName : HideBaseballCardStateName, 0, 0.f);
}

void ARSceneManager::HideBaseballCardIfShowing() {
    // Goes by the state the animator is really in, not by the flag. The layer count is tested
    // before layer 0 is read.
    if (!_rootAnimator || _rootAnimator->LayerCount() == 0 ||
        _rootAnimator->CurrentState(0).name != ShowBaseballCardStateName)
        return;
    _rootAnimator->Play(HideBaseballCardStateName, 0, 0.f);
    // Keeps the flag in step, so the next toggle shows the card again.
    _shouldEnableBaseball = false;
}

void ARSceneManager::OnARFrameReceived(const Platform::ARLightEstimate& estimate) {
    for (const Ref<ARLight>& light : {_sceneLight, _cameraLight}) {
        if (!light)
            continue;
        // An estimate needs both a value in this frame and its switch. With the switch on,
        // brightness replaces the intensity set by UpdateLightingSettings.
        if (estimate.averageBrightness && _shouldUseLightIntensityEstimation)
            light->intensity = *estimate.averageBrightness;
        if (estimate.averageColorTemperature && _shouldUseLightTemperatureColourEstimation)
            light->colorTemperature = *estimate.averageColorTemperature;
        if (estimate.colorCorrection && _shouldUseLightColourEstimation)
            light->color = *estimate.colorCorrection;
    }
}

/// What the AR camera shows, drawn once the frame's scene is in place.
Routine ARSceneManager::MakeScreenshot(std::shared_ptr<Bytes> picture) {
    if (!_camera)
        co_return;
    co_await EndOfFrame{};
    Host* host = FindService<Host>();
    // The camera is tested again, as it may have gone during the wait. If nothing is captured, the
    // caller's bytes stay untouched.
    if (host && _camera)
        *picture = host->CaptureScenePng();
}

} // namespace Nimbra
