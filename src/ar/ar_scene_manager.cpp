/*
 * Runs the AR showroom: it finds planes that the car fits on, places the car where the screen's
 * centre meets one, and shows the objects that belong to the current step. Initialize loads the
 * car twice, as the real one and as a preview, under a scale node that hangs from the placement
 * node. Plane events fill a table of candidates, which Update searches by raycast. One state
 * variable tells how the scene is placed, another what is visible; requests and resets change
 * them, and the next Update applies them.
 */
#include "ar/ar_scene_manager.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "ar/ar_animator_controller.h"
#include "ar/ar_light.h"
#include "ar/ar_meta_state_context.h"
#include "ar/ar_particles.h"
#include "ar/hologram/hologram.h"
#include "ar/session/ar_session.h"
#include "ar/worldcard/ar_world_card_anchor.h"
#include "audio/audio_manager_sound.h"
#include "audio/scene_audio.h"
#include "carview/factory/car_factory.h"
#include "carview/showroom/drag_controls.h"
#include "content/assets/asset_manager_context.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/host.h"
#include "engine/scene/layers.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

using ObjectState = ARSceneManager::ARObjectState;
using SceneState = ARSceneManager::ARSceneState;

// Fetched through Global and not kept in the manager, so handlers are not tied to one manager's
// lifetime.
struct Events {
    ARSceneManager::ARObjectStateChange stateChange;
    ARSceneManager::ARObjectTooClose tooCloseBegin;
    ARSceneManager::ARObjectTooClose tooCloseEnd;
    ARSceneManager::ARCarScaleChangeFailure wontFit;
};

struct BoundsRow {
    const char* name;
    Vec3 centre;
    Vec3 size;
    const char* sound;
};

// The index joins a row to _animationBounds and _animationSounds, so the order of rows matters.
// Centre and size are in the scale parent's space: the third box has its centre at z 9.5 and is 24
// long, so it runs from -2.5 to 21.5, mostly on the positive side of the car's origin.
constexpr std::array<BoundsRow, 3> AnimationRows{{
    {"AR Animation One Bounds", {0, 0, 0}, {2, 1, 3}, "event:/AR/AR_Fig8"},
    {"AR Animation Two Bounds", {0, 0, 1}, {8, 1, 9}, "event:/AR/AR_BurnoutDonut"},
    {"AR Animation Three Bounds", {0, 0, 9.5f}, {5, 1, 24}, "event:/AR/AR_Burnout"},
}};

constexpr const char* ArrowsTemplate = "ar/ARWorldSpaceArrows";
constexpr const char* WorldCardTemplate = "ar/ARWorldScreen_TrueWorld";
constexpr const char* BaseballCardTemplate = "ar/P-ARBaseballCard";
constexpr float PlaneLineWidth = 0.007f;

// A name that is not registered falls back to layer 0.
int LayerOf(std::string_view name) {
    return Layers::FromName(name).value_or(0);
}

/// The box round every renderer of the object and below it, in the world.
std::optional<Bounds> WorldBoundsOf(SceneObject& object) {
    // Starts empty instead of as a zero box, which would pull the world's origin into the result.
    // Boxes from 1 to 2 and from 4 to 5 on x give 1 to 5. With no mesh at all the result stays
    // empty.
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(true)) {
        if (!renderer->GetMesh())
            continue;
        const Bounds each = renderer->WorldBounds();
        if (!bounds) {
            bounds = each;
        } else {
            bounds->Encapsulate(each.min);
            bounds->Encapsulate(each.max);
        }
    }
    return bounds;
}

/// The object's own renderer's box, else that of the first one below it.
std::optional<Bounds> MeshBoundsOf(SceneObject& object) {
    const Ref<Renderer> renderer = object.GetComponentInChildren<Renderer>(true);
    // Falls back to the joint box when the first renderer found has no mesh. Either way the box is
    // in world units, so the object's present scale and rotation count.
    if (!renderer || !renderer->GetMesh())
        return WorldBoundsOf(object);
    return renderer->WorldBounds();
}

Ref<ARMetaStateContext> ARContext() {
    const Ref<NimbraMetaStateContextManager> contexts = ApplicationBehaviour::NimbraMetaStateManager();
    return contexts ? contexts->GetContext<ARMetaStateContext>(MetaStateContextType::AR) : nullptr;
}

} // namespace

ARSceneManager::ARObjectStateChange& ARSceneManager::OnARObjectStateChange() {
    return Global<Events>().stateChange;
}
ARSceneManager::ARObjectTooClose& ARSceneManager::OnARObjectTooCloseBegin() {
    return Global<Events>().tooCloseBegin;
}
ARSceneManager::ARObjectTooClose& ARSceneManager::OnARObjectTooCloseEnd() {
    return Global<Events>().tooCloseEnd;
}
ARSceneManager::ARCarScaleChangeFailure& ARSceneManager::ARCarScaleChangeWontFit() {
    return Global<Events>().wontFit;
}

ARSceneManager::ARSceneManager(Ref<SceneObject> sessionObject, Ref<SceneObject> sceneRoot)
    : _sessionObject(sessionObject) {
    _shouldUseLightTemperatureColourEstimation = true;
    // Without a session object the scene nodes are not made and _session stays null.
    if (!sessionObject)
        return;
    _animationParent = sceneRoot ? sceneRoot : SceneObject::Create("AR Animation Parent");
    _session = sessionObject->GetComponent<ARSession>();
    _planeManager = sessionObject->GetComponent<ARPlaneManager>();
    _raycastManager = sessionObject->GetComponent<ARRaycastManager>();
    _referencePointManager = sessionObject->GetComponent<ARReferencePointManager>();
    _cameraManager = sessionObject->GetComponentInChildren<ARCameraManager>(true);
    _camera = _cameraManager ? _cameraManager->GetComponent<Camera>() : nullptr;
    // The search does not stop at a match, so with several objects of this name the last one in
    // the subtree is kept. SetupWorldCard later moves it under the car.
    for (const Ref<SceneObject>& child : sessionObject->Subtree()) {
        if (child->Name() == "Canvas")
            _canvas = child;
    }

    // ARSceneLighting finds the light above the car by this very name and counts other AR lights
    // as the fill light, so renaming this one would change the sky's sun colour.
    _sceneLight = SceneObject::Create("AR Scene Light")->AddComponent<ARLight>();
    _cameraLight = SceneObject::Create("AR Camera Light")->AddComponent<ARLight>();
    // A node of its own between placement and car lets the size change here while _animationParent
    // alone carries the position and turn on the plane.
    _scaleParent = Instantiate(Resources::Load<Template>("ar/ARNode"), _animationParent);
    _scaleParent->SetName("AR Scale Parent");
    if (const auto arrows = Resources::Load<Template>(ArrowsTemplate)) {
        _rotateArrowsCanvas = Instantiate(arrows, _scaleParent);
        _rotateArrowsCanvas->SetLocalPosition(Vec3(0));
        _rotateArrowsCanvas->SetLocalRotation(Math::Euler({90, 0, 0}));
        _rotateArrowsCanvas->SetActive(false);
    }
    // The session stays off until StartARSession, and Update does nothing while it is off.
    if (_session)
        _session->SetEnabled(false);
}

// The manager keeps ownership, and a later call replaces a sound whose instance is no longer
// valid, so the pointer should not be stored. An index past the last row throws.
AudioManagerSound* ARSceneManager::AnimationSound(size_t index) {
    // Made at the first show rather than with the scene, which loads beside AR's sound bank and may be first.
    std::shared_ptr<AudioManagerSound>& sound = _animationSounds.at(index);
    if (!sound || !sound->HasValidInstance())
        sound = AudioManagerSound::Make(AnimationRows.at(index).sound, AudioManagerSound::Category::None);
    return sound.get();
}

// Repeats the unhooking done by Deinitialize, so a manager dropped without that call leaves no
// handler pointing at it. After Deinitialize the unsubscribing does nothing.
ARSceneManager::~ARSceneManager() {
    UnsubscribeHandlers();
    _scalingRoutine.Stop();
}

// Settles whether the device can run AR, then loads the car and builds the scene. The outcome is
// left in IsARSupported and IsARReady, which the context reads once this routine ends.
Routine ARSceneManager::Initialize(CarData car) {
    using State = Platform::ARSessionState;
    _arCarData = car;
    while (ARSession::State() == State::None || ARSession::State() == State::CheckingAvailability)
        co_await ARSession::CheckAvailability();
    // The install may still be running when its call returns, so availability is asked for again
    // and the loop below waits for the state to settle.
    if (ARSession::State() == State::NeedsInstall) {
        co_await ARSession::Install();
        co_await ARSession::CheckAvailability();
    }
    while (ARSession::State() == State::Installing || ARSession::State() == State::CheckingAvailability)
        co_await ARSession::CheckAvailability();
    // A session that still needs its install is not supported on this phone.
    if (ARSession::State() == State::Unsupported || ARSession::State() == State::NeedsInstall)
        co_return;
    // Both flags are set before the car loads, so that a car that fails to load clears IsARReady
    // alone and is reported as a failed start, not as an unsupported device.
    IsARSupported = IsARReady = true;

    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    Ref<AssetManagerContext> context = &AssetManagerContext::ARAssetManagerContext();
    const auto model = factory ? factory->LoadCarAsync(context, car.APN(), nullptr) : nullptr;
    if (model)
        co_await model;
    if (!model || !model->DidSucceed || !model->Data.CarInstance) {
        IsARReady = false;
        co_return;
    }
    // A second instance of the same car, because preview and real car are shown and hidden
    // separately. The factory cannot be null here, as the model above came from it. If this load
    // fails AR goes on without a preview, and code that uses _targetLoc tests it for null.
    const auto preview = factory->LoadCarAsync(context, car.APN(), nullptr);
    co_await preview;

    // The car comes first, since the lights and the world card's canvas are hung from it.
    SetupARCar(model->Data.CarInstance);
    SetupAnimationBounds();
    SetupBaseballCard();
    SetupLights();
    if (preview->DidSucceed)
        SetupPreview(preview->Data.CarInstance);

    // Measured before the scale parent shrinks to its smallest scale: TestTooClose compares these
    // sizes with a point in the car's own coordinates, where the scale has already been divided
    // out.
    if (const std::optional<Bounds> bounds = MeshBoundsOf(*_arCar)) {
        _originalXBounds = bounds->Size().x;
        _originalZBounds = bounds->Size().z;
    }
    _scaleParent->SetLocalScale(Vec3(_smallestScale));
    SetupWorldCard();
    // Subscribed last, so the handlers meet a finished scene; the early returns above leave
    // nothing subscribed.
    SubscribeHandlers();
}

void ARSceneManager::SetupARCar(Ref<SceneObject> car) {
    _arCar = car;
    _arCar->SetParent(_scaleParent);
    _arCar->SetLocalPosition(Vec3(0));
    _arCar->SetRotation(Quat(1, 0, 0, 0));
    _arCar->SetActive(false);
    _carAnimator = _arCar->GetOrAddComponent<Animator>();
    const Ref<AudioManagerAnimationEvent> tyres = _arCar->AddComponent<AudioManagerAnimationEvent>();
    tyres->Identifier = "Tires";
    tyres->FmodEvent = "event:/AR/AR_Burnout";
    _arCar->AddComponent<ArCarParticleControllerBehaviour>();
    // Stays off until ApplyObjectState reaches PlacementComplete, so no animation runs on a car
    // that is not yet placed.
    _carAnimator->SetEnabled(false);
}

void ARSceneManager::SetupPreview(Ref<SceneObject> preview) {
    _targetLoc = preview;
    _targetLoc->SetName("AR Placement Preview");
    _targetLoc->SetParent(_scaleParent);
    // The same local origin as the real car, so the preview marks the spot where the car will
    // appear.
    _targetLoc->SetLocalPosition(Vec3(0));
    _targetLoc->SetRotation(Quat(1, 0, 0, 0));
    _targetLoc->SetActive(false);
    // The preview stands on the surface as a hologram, which casts no shadow.
    if (const Ref<SceneObject> shadow = _targetLoc->FindChild("Shadow"))
        shadow->SetActive(false);
}

void ARSceneManager::SetupAnimationBounds() {
    for (size_t i = 0; i < AnimationRows.size(); ++i) {
        const Ref<SceneObject> object = SceneObject::Create(AnimationRows[i].name, _scaleParent);
        const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
        box->center = AnimationRows[i].centre;
        box->size = AnimationRows[i].size;
        // Disabled, the box takes no part in collisions but still carries its centre and size.
        box->SetEnabled(false);
        _animationBounds[i] = object;
    }
}

void ARSceneManager::SetupBaseballCard() {
    const auto source = Resources::Load<Template>(BaseballCardTemplate);
    if (!source)
        return;
    _baseballPlane = Instantiate(source);
    _baseballPlane->SetName("Baseball Card");
    _baseballPlane->SetPosition(Vec3(0));
    _baseballPlane->SetRotation(Quat(1, 0, 0, 0));
    _baseballPlane->SetLocalScale(Vec3(0.005f));
    // Keeping the world transform holds the card at the size just set, whatever the parent's scale
    // is now; later changes of that scale do reach it. The rotation and position below are in the
    // parent's terms and so have to follow this line.
    _baseballPlane->SetParent(_scaleParent, true);
    _baseballPlane->SetActive(false);
    _baseballPlane->SetLocalRotation(Math::Euler({90, 270, 0}));
    _baseballPlane->SetLocalPosition({3.2f, 0, 0.5f});
    if (const Ref<ARInfoCardPicture> card = _baseballPlane->GetComponentInChildren<ARInfoCardPicture>(true);
        card && _arCarData)
        card->SetData(*_arCarData);
}

void ARSceneManager::SetupLights() {
    // As a child of the car the light moves, turns and scales with it: at a scale of 0.1 the 5
    // units of height become 0.5.
    _sceneLight->GetObject().SetParent(_arCar);
    _sceneLight->GetObject().SetLocalPosition({0, 5, 0});
    _sceneLight->castsShadows = true;
    _sceneLight->shadowNearPlane = 0.001f;
    _sceneLight->shadowResolution = ShadowResolution::VeryHigh;
    _sceneLight->shadowStrength = 0.25f;
    _sceneLight->range = 50;
    _sceneLight->shadowBias = 0.001f;
    if (_camera)
        _cameraLight->GetObject().SetParent(&_camera->GetObject());
    _cameraLight->GetObject().SetLocalPosition({0, 1, 0});
    _cameraLight->castsShadows = false;
    _cameraLight->shadowNearPlane = 0.001f;
    _cameraLight->shadowResolution = ShadowResolution::VeryHigh;
    _cameraLight->shadowStrength = 0.5f;
    _cameraLight->range = 2;
    _cameraLight->shadowBias = 0.001f;
}

void ARSceneManager::SetupWorldCard() {
    const auto source = Resources::Load<Template>(WorldCardTemplate);
    if (!_canvas || !source)
        return;
    _arWorldUI = Instantiate(source);
    if (!_arWorldUI)
        return;
    _canvas->SetParent(_arCar);
    _canvas->SetLocalRotation(Quat(1, 0, 0, 0));
    _canvas->SetLocalScale(Vec3(0.01f));
    // Measured before the card goes under the canvas with its scale of 0.01, so that the sizes are
    // in the card's own units, as TestTooClose needs.
    if (const std::optional<Bounds> bounds = MeshBoundsOf(*_arWorldUI)) {
        _originalUIXBounds = bounds->Size().x;
        _originalUIZBounds = bounds->Size().z;
    }
    _arWorldUI->SetParent(_canvas);
    _arWorldUI->SetLocalPosition(Vec3(0));
    _arWorldUI->SetLocalRotation(Quat(1, 0, 0, 0));
    _arWorldUI->SetLocalScale(Vec3(1));
    if (_camera) {
        const Vec3 towards = _camera->GetObject().Position() - _arWorldUI->Position();
        // With camera and card at the same point there is no direction to normalise, so the
        // rotation is left as it is.
        if (glm::length(towards) > 1e-5f)
            _arWorldUI->SetRotation(Math::LookRotation(Math::Normalized(towards)));
    }
    // The copy is turned half round so that the card can be read from behind as well. It is a
    // child of the card, so hiding the card hides both faces.
    _arWorldUI_Copy = Instantiate(*_arWorldUI, _arWorldUI);
    _arWorldUI_Copy->SetLocalPosition(Vec3(0));
    _arWorldUI_Copy->SetLocalRotation(Math::AngleAxis(180, Math::Up));
    _arWorldUI->SetActive(false);
}

void ARSceneManager::SubscribeHandlers() {
    // The flag makes a second call do nothing, so no handler is added twice, and
    // UnsubscribeHandlers removes just what was added.
    if (std::exchange(_subscribed, true))
        return;
    ARSession::Framework().StateChanged.Add(this, &ARSceneManager::OnARStateChanged);
    if (_planeManager)
        _planeManager->planesChanged.Add(this, &ARSceneManager::OnPlanesDetectedChanged);
    if (_cameraManager)
        _cameraManager->frameReceived.Add(this, &ARSceneManager::OnARFrameReceived);
}

void ARSceneManager::UnsubscribeHandlers() {
    if (!std::exchange(_subscribed, false))
        return;
    // Looked up in a way that may give null, because at teardown the framework can be gone before
    // the manager.
    if (auto* framework = FindService<Platform::ARFramework>())
        framework->StateChanged.Remove(this, &ARSceneManager::OnARStateChanged);
    if (_planeManager)
        _planeManager->planesChanged.Remove(this, &ARSceneManager::OnPlanesDetectedChanged);
    if (_cameraManager)
        _cameraManager->frameReceived.Remove(this, &ARSceneManager::OnARFrameReceived);
}

void ARSceneManager::OnARStateChanged(Platform::ARSessionState state) {
    if (state == Platform::ARSessionState::Ready)
        IsARReady = true;
    else if (state == Platform::ARSessionState::Unsupported)
        IsARSupported = false;
}

// Switches the session on and watches it start. It ends as soon as the state is neither checking
// nor initialising, whatever that state is; while it stays there, the user is asked from time to
// time whether to go on.
Routine ARSceneManager::StartARSession() {
    using State = Platform::ARSessionState;
    co_await NextFrame{};
    if (!IsARReady || !IsARSupported || !_session)
        co_return;
    int tries = 0;
    _timeSessionStarted = Time::Unscaled();
    _session->SetEnabled(true);
    // The photo counts and the start time belong to one session and end up in the analytics event.
    _photoattempts = _photosucceses = 0;
    _session->Reset();
    co_await ARSession::CheckAvailability();
    while (true) {
        const State state = ARSession::State();
        if (state != State::CheckingAvailability && state != State::SessionInitializing)
            co_return;
        // The test includes the limit, so a limit of 5 gives six waits of a second, for tries 0 to
        // 5, before the message appears.
        if (tries <= _numSessionInitTries) {
            co_await Seconds{1};
            co_await ARSession::CheckAvailability();
            ++tries;
            continue;
        }
        // The session is off while the question is open, and Update rests with it.
        _session->SetEnabled(false);
        const auto answer = UIMessageBox::Show(MessageBoxType::CancelRetry, std::string(),
                                               Localise(Strings("ARSupportPopup_CameraObstruction")));
        co_await answer;
        if (answer->Data != MessageBoxButton::Retry) {
            if (const Ref<ARMetaStateContext> context = ARContext())
                context->SwitchToFrontend();
            co_return;
        }
        // The session is tested again, as the answer may come long after the question and the
        // session object may have gone by then.
        if (!_session)
            co_return;
        _session->SetEnabled(true);
        _session->Reset();
        // A retry gets the full number of tries again.
        tries = 0;
        co_await Seconds{1};
        co_await ARSession::CheckAvailability();
    }
}

bool ARSceneManager::IsCandidate(const ARPlane& plane) const {
    return _candidatePlacementPlanes.contains(plane.trackableId);
}

Bounds ARSceneManager::CarBounds() const {
    // Without a car the box is empty and its size zero, so PlaneSuits then depends on the plane
    // being horizontal. The box is in world units: a plane that suits the car at its smallest
    // scale may no longer do so once the car has grown.
    return _arCar ? MeshBoundsOf(*_arCar).value_or(Bounds{}) : Bounds{};
}

/// The car's height is measured against the plane's second extent, as the plane's own y and z are its two sides.
bool ARSceneManager::PlaneSuits(const ARPlane& plane) const {
    const Vec3 car = CarBounds().Size();
    return car.x <= plane.size.x && car.y <= plane.size.y && plane.IsHorizontal();
}

void ARSceneManager::OnPlanesDetectedChanged(const ARPlaneManagerChanges& changes) {
    // New outlines start hidden here; ShowPlaneOutlines gives the horizontal ones their width back
    // at the next Update.
    for (const auto* list : {&changes.added, &changes.updated, &changes.removed}) {
        for (const Ref<ARPlane>& plane : *list) {
            if (plane) {
                plane->line.width = 0;
                plane->line.enabled = false;
            }
        }
    }
    // Keyed by the plane's id, so a plane reported again replaces its entry instead of adding a
    // second one.
    const auto add = [this](const Ref<ARPlane>& plane) { _candidatePlacementPlanes[plane->trackableId] = plane; };
    // With no candidates there is nothing to erase, so the removed list can be passed over.
    if (_candidatePlacementPlanes.empty()) {
        for (const auto* list : {&changes.updated, &changes.added}) {
            for (const Ref<ARPlane>& plane : *list) {
                if (!plane || !PlaneSuits(*plane))
                    continue;
                // A scene that already stands on a plane keeps its state; otherwise finding a
                // first candidate would restart the search under a placed car.
                if (!_planeScenePlacedOn)
                    CurrentARSceneState = SceneState::FindingSuitablePlane;
                add(plane);
            }
        }
        return;
    }
    for (const Ref<ARPlane>& plane : changes.removed) {
        if (plane)
            _candidatePlacementPlanes.erase(plane->trackableId);
    }
    // A plane can change as the session learns more about it, so each update is tested afresh and
    // one that no longer suits is dropped.
    for (const Ref<ARPlane>& plane : changes.updated) {
        if (!plane)
            continue;
        if (PlaneSuits(*plane))
            add(plane);
        else
            _candidatePlacementPlanes.erase(plane->trackableId);
    }
    for (const Ref<ARPlane>& plane : changes.added) {
        if (plane && PlaneSuits(*plane))
            add(plane);
    }
}

// Besides giving the pose, this records the plane in _planeScenePlacedOn, or clears it on a miss.
// Update and RequestBuildARCar rely on that. On a screen of 1080 by 2340 the ray goes through 540,
// 1170, and hits on planes that are not candidates are passed over.
std::optional<Pose> ARSceneManager::ScreenCentrePlaneHit() {
    if (_raycastManager) {
        for (const ARRaycastManager::Hit& hit : _raycastManager->Raycast(Input::ScreenSize() * 0.5f)) {
            const auto found = _candidatePlacementPlanes.find(hit.trackableId);
            if (found == _candidatePlacementPlanes.end() || !found->second)
                continue;
            _planeScenePlacedOn = found->second;
            return hit.pose;
        }
    }
    _planeScenePlacedOn = nullptr;
    return std::nullopt;
}

void ARSceneManager::MoveAnimationParentTo(const Pose& pose) {
    _animationParent->SetPosition(pose.position);
    _animationParent->SetRotation(pose.rotation);
}

void ARSceneManager::Update() {
    if (!_session || !_session->Enabled() || ARSession::State() == Platform::ARSessionState::SessionInitializing)
        return;
    // Compared before the switch below runs, so a state set further down is announced in the next
    // Update. Of several changes between two updates just the last is announced.
    if (CurrentARObjectState != PreviousARObjectState) {
        PreviousARObjectState = CurrentARObjectState;
        OnARObjectStateChange()(CurrentARObjectState);
    }

    bool outlines = true, shadows = true;
    switch (CurrentARSceneState) {
    case SceneState::GeneratingPlanes:
        CurrentARObjectState = ObjectState::WaitingForPlane;
        break;
    case SceneState::FindingSuitablePlane:
        CurrentARObjectState = ObjectState::WaitingForPlacement;
        if (!_planeScenePlacedOn) {
            if (const std::optional<Pose> hit = ScreenCentrePlaneHit()) {
                CurrentARSceneState = SceneState::AutomaticallyPlaced;
                MoveAnimationParentTo(*hit);
            }
        }
        break;
    // The scene follows the screen's centre every frame, and on a miss it keeps its last pose.
    // ManuallyPlaced ends this, which is what holds a placed car still.
    case SceneState::AutomaticallyPlaced:
        if (const std::optional<Pose> hit = ScreenCentrePlaneHit())
            MoveAnimationParentTo(*hit);
        break;
    case SceneState::ManuallyPlaced:
        break;
    }
    // Has to come before the two calls below, since it may turn their flags off.
    ApplyObjectState(outlines, shadows);
    ShowPlaneOutlines(outlines);
    // Comes after the outlines because both calls set the planes' layer and the later one wins:
    // with shadows off the planes end on "Default".
    ShowPlaneShadows(shadows);

    const std::vector<Touch>& touches = Input::Touches();
    // Stored after ApplyObjectState, so TurnBySwipe still sees the previous frame's position and
    // can take the difference.
    _previousFrameTouchPos = touches.empty() ? 0 : touches.front().position.x;
    for (const auto& sound : _animationSounds) {
        if (sound && sound->IsPlaying() && _arCar)
            sound->Location = _arCar->Position();
    }
}

// Runs every frame and not just on a change, so it sets the same visibility again and undoes
// changes made elsewhere to what the current state governs.
void ARSceneManager::ApplyObjectState(bool& outlines, bool& shadows) {
    const auto showPreview = [this](bool shown) {
        if (!_targetLoc)
            return;
        if (shown)
            _targetLoc->SetLocalPosition(Vec3(0));
        _targetLoc->SetActive(shown);
    };
    const auto showArrows = [this](bool shown) {
        if (_rotateArrowsCanvas)
            _rotateArrowsCanvas->SetActive(shown);
    };
    // Keeps the furthest step for the analytics event: a car that was placed, step 4, and then
    // reset to placement, step 2, still reports 4.
    const auto reach = [this](int state) { _stateReached = std::max(_stateReached, state); };
    switch (CurrentARObjectState) {
    case ObjectState::WaitingForPlane:
        showArrows(false);
        reach(1);
        break;
    case ObjectState::WaitingForPlacement:
        reach(2);
        showPreview(true);
        if (_arCar)
            _arCar->SetActive(false);
        showArrows(false);
        SetPlacementHologramShown(true);
        break;
    case ObjectState::WaitingForRotation:
        reach(3);
        showPreview(true);
        showArrows(true);
        if (_arCar)
            _arCar->SetActive(false);
        TurnBySwipe();
        break;
    // Car and preview stay as the previous state left them while the drop box plays.
    case ObjectState::WaitingForPlacementAnimation:
        outlines = false;
        showArrows(false);
        break;
    case ObjectState::PlacementComplete:
        outlines = false;
        reach(4);
        showArrows(false);
        if (_planeManager) {
            for (const Ref<ARPlane>& plane : _planeManager->Trackables())
                plane->GetObject().SetActive(true);
        }
        SetHologramFade(1);
        SetPlacementHologramShown(false);
        if (_arCar) {
            _arCar->SetLocalPosition(Vec3(0));
            _arCar->SetActive(true);
            // The counterpart of switching the animator off in SetupARCar and ResetARState.
            if (_carAnimator)
                _carAnimator->SetEnabled(true);
        }
        showPreview(false);
        TestTooClose(_arCar, _originalXBounds, _originalZBounds);
        // Swipes are left out while a car animation plays, so the animation keeps the heading it
        // started with.
        if (!IsPlayingCarAnim)
            TurnBySwipe();
        TestTooClose(_arWorldUI, _originalUIXBounds, _originalUIZBounds);
        break;
    case ObjectState::WaitingForResetAnimation:
        outlines = shadows = false;
        showArrows(false);
        break;
    }
}

void ARSceneManager::ShowPlaneOutlines(bool on) {
    if (!_planeManager)
        return;
    const int trackSurface = LayerOf("TrackSurface");
    for (const Ref<ARPlane>& plane : _planeManager->Trackables()) {
        plane->GetObject().SetActive(true);
        plane->GetObject().SetLayer(trackSurface);
        if (plane->IsHorizontal()) {
            // Width and enabling are set each frame because OnPlanesDetectedChanged clears them on
            // each plane it is told of. Hiding works through the alpha, so horizontal lines stay
            // enabled even when they cannot be seen.
            plane->line.width = PlaneLineWidth;
            plane->line.enabled = true;
            plane->line.startColor.a = plane->line.endColor.a = on ? 1.f : 0.f;
        } else {
            plane->line.width = 0;
            plane->line.enabled = false;
        }
    }
}

void ARSceneManager::ShowPlaneShadows(bool on) {
    if (!_planeManager)
        return;
    const int layer = LayerOf(on ? "TrackSurface" : "Default");
    for (const Ref<ARPlane>& plane : _planeManager->Trackables()) {
        plane->SetReceivesShadows(on);
        plane->GetObject().SetLayer(layer);
    }
}

/// The camera is inside the capsule that stands for the object, along its z.
void ARSceneManager::TestTooClose(Ref<SceneObject> object, float width, float length) {
    if (!object || !object->ActiveInHierarchy() || !_camera)
        return;
    const Vec3 camera = _camera->GetObject().Position();
    // In the object's own coordinates its scale is already accounted for, which is why width and
    // length are the sizes taken before scaling.
    const Vec3 local = object->InverseTransformPoint(camera);
    // For width 2 and length 5 the radius is 1 and the axis runs from -1.5 to 1.5. A camera at
    // (0.5, 0, 2) is about 0.71 from the axis end and so inside; at z 2.6 it is about 1.21 away
    // and outside. An object wider than long gets a reach of 0, which makes the capsule a sphere.
    const float radius = width / 2;
    const float reach = std::max(0.f, length / 2 - radius);
    const Vec3 axisPoint{0, 0, Math::Clamp(local.z, -reach, reach)};
    const bool inside = glm::length(local - axisPoint) <= radius;
    const auto listed = std::ranges::find(_objectsTooClose, object);
    // The list remembers who is too close, so each crossing raises one event and not one per
    // frame.
    if (inside && listed == _objectsTooClose.end()) {
        // With nobody listening the object is not listed, so a handler added while the camera is
        // still inside gets its begin event at the next test.
        if (!OnARObjectTooCloseBegin().HasHandlers())
            return;
        _objectsTooClose.push_back(object);
        OnARObjectTooCloseBegin()(object);
    } else if (!inside && listed != _objectsTooClose.end()) {
        _objectsTooClose.erase(listed);
        OnARObjectTooCloseEnd()(object);
    }
}

void ARSceneManager::TurnBySwipe() {
    const std::vector<Touch>& touches = Input::Touches();
    const auto& claimed = CameraInputValidation::ValidateCameraInput();
    // Two fingers or more do not turn the car, nor does a touch that the input validation claims.
    if (touches.size() == 1 && !(claimed && claimed(touches.front().position))) {
        _rotationVelocity = Math::Clamp(_rotationVelocity + (touches.front().position.x - _previousFrameTouchPos) *
                                                                _swipeToRotationSpeedModifier,
                                        -_maxRotationVelocity, _maxRotationVelocity);
    }
    if (_animationParent) {
        // The turn is about the parent's own up axis, so the car stays flat on its plane. With a
        // modifier of 2, a move of 30 gives a velocity of 60 if the limit allows it, which is 1
        // degree in a frame of a sixtieth of a second.
        const Quat turn = Math::AngleAxis(-_rotationVelocity * Time::Delta(), _animationParent->Up());
        _animationParent->SetRotation(turn * _animationParent->Rotation());
    }
    // Cleared each frame, so the car stops with the finger instead of spinning on.
    _rotationVelocity = 0;
}

void ARSceneManager::SetPlacementHologramShown(bool shown) {
    // The hologram is the parent's first child. A parent made in the constructor has the scale
    // parent in that place, and then there is nothing to show or hide.
    if (_animationParent && _animationParent->ChildCount() > 0 && _animationParent->Child(0) != _scaleParent)
        _animationParent->Child(0)->SetActive(shown);
}

void ARSceneManager::SetHologramFade(float fade) {
    if (const Ref<HologramBehaviour> hologram =
            _animationParent ? _animationParent->GetComponent<HologramBehaviour>() : nullptr)
        hologram->SetFade(fade);
}

void ARSceneManager::UpdateCarParentTemplate(const std::shared_ptr<Template>& parentTemplate) {
    if (!parentTemplate || !_scaleParent)
        return;
    if (_targetLoc)
        _targetLoc->SetActive(true);
    // Taken off before the old parent is destroyed, as destroying it would take its children
    // along. What else hangs from the scale parent travels with it.
    for (const Ref<SceneObject>& object : {_scaleParent, _arCar, _targetLoc}) {
        if (object)
            object->SetParent(nullptr, true);
    }
    // The new parent stands where the old one stood: it may already have been moved onto a plane, and what hung
    // from it keeps where it stood and how large it was.
    const Vec3 position = _animationParent ? _animationParent->Position() : Vec3(0);
    const Quat rotation = _animationParent ? _animationParent->Rotation() : Quat(1, 0, 0, 0);
    Destroy(_animationParent);
    _animationParent = Instantiate(parentTemplate);
    _animationParent->SetPosition(position);
    _animationParent->SetRotation(rotation);
    _scaleParent->SetParent(_animationParent, true);
    for (const Ref<SceneObject>& object : {_arCar, _targetLoc}) {
        if (object)
            object->SetParent(_scaleParent, true);
    }
    if (_targetLoc)
        _targetLoc->SetActive(false);
    if (const Ref<HologramBehaviour> hologram = _animationParent->GetComponent<HologramBehaviour>())
        hologram->ReInit();
    // Hidden for now; the WaitingForPlacement state shows it again.
    if (_animationParent->ChildCount() > 0 && _animationParent->Child(0) != _scaleParent)
        _animationParent->Child(0)->SetActive(false);
}

void ARSceneManager::UpdateARCarAnimator(std::shared_ptr<const ARAnimatorController> controller) {
    if (!_carAnimator || !controller)
        return;
    _carController = controller;
    controller->ApplyTo(*_carAnimator);
    // The clip player gets the same controller as the animator, and is reused on later calls, so a
    // change of controller does not pile up components.
    _arCar->GetOrAddComponent<ARClipPlayer>()->controller = controller;
}

void ARSceneManager::UpdateRootAnimator(std::shared_ptr<const ARAnimatorController> controller) {
    if (!_scaleParent || !controller)
        return;
    // This animator sits on the scale parent, so its motion carries everything below it, while the
    // car's animator works on the car alone.
    _rootAnimator = _scaleParent->GetOrAddComponent<Animator>();
    controller->ApplyTo(*_rootAnimator);
    _scaleParent->GetOrAddComponent<ARClipPlayer>()->controller = controller;
}

// Places the car where the screen's centre points now. It returns false, with both states
// unchanged, when the scene is not waiting for placement or no candidate lies there.
bool ARSceneManager::RequestBuildARCar(const std::shared_ptr<Template>& dropBox) {
    if (CurrentARObjectState != ObjectState::WaitingForPlacement)
        return false;
    // A fresh raycast instead of the last frame's pose; it also sets _planeScenePlacedOn, which
    // the reference point is attached to below.
    const std::optional<Pose> hit = ScreenCentrePlaneHit();
    if (!hit)
        return false;
    // The session keeps its reference points where they were put, so the scene stays a root placed at the point:
    // hung from it, the toolkit drew the car at the point's own origin.
    if (_referencePointManager)
        _placementReferencePoint = _referencePointManager->AttachReferencePoint(_planeScenePlacedOn, *hit);
    CurrentARSceneState = SceneState::ManuallyPlaced;
    MoveAnimationParentTo(*hit);
    // Without a drop box there is no animation to wait for, so the placement is complete at once.
    if (!dropBox) {
        CurrentARObjectState = ObjectState::PlacementComplete;
        return true;
    }
    _carDropBox = Instantiate(dropBox, _scaleParent);
    _carDropBox->SetLocalPosition(Vec3(0));
    _carDropBox->SetLocalRotation(Quat(1, 0, 0, 0));
    _carDropBox->SetLocalScale(Vec3(1));
    // The layer count is tested first, because the current state is read from layer 0.
    if (const Ref<Animator> animator = _carDropBox->GetComponent<Animator>(); animator && animator->LayerCount() > 0)
        animator->Play(animator->CurrentState(0).name, 0);
    CurrentARObjectState = ObjectState::WaitingForPlacementAnimation;
    return true;
}

void ARSceneManager::ResetARState() {
    if (_animationParent)
        _animationParent->SetParent(nullptr, true);
    // Emptying the table sends the next plane report down the branch for a first candidate. With
    // _planeScenePlacedOn cleared as well, that branch moves the scene back to
    // FindingSuitablePlane.
    _candidatePlacementPlanes.clear();
    // Removed from its manager before the reference is dropped, as nothing here could name the
    // point afterwards.
    if (_placementReferencePoint && _referencePointManager)
        _referencePointManager->RemoveReferencePoint(_placementReferencePoint);
    _placementReferencePoint = nullptr;
    CurrentARObjectState = ObjectState::WaitingForPlacement;
    CurrentARSceneState = SceneState::AutomaticallyPlaced;
    if (_carAnimator && _carAnimator->LayerCount() > 0) {
        // Rewound to its start before being switched off, so the next placement does not begin in
        // the middle of a clip.
        _carAnimator->Play(_carAnimator->CurrentState(0).name, 0, 0.f);
        _carAnimator->SetEnabled(false);
    }
    _planeScenePlacedOn = nullptr;
    if (_canvas)
        _canvas->SetLocalRotation(Quat(1, 0, 0, 0));
    SetHologramFade(0);
    SetPlacementHologramShown(true);
}

/// Turns down what was subscribed whatever the session's state, and stops a timed size change, so that nothing
/// reaches a manager that has been dropped.
void ARSceneManager::Deinitialize() {
    if (_session && IsARSupported && IsARReady)
        _session->SetEnabled(false);
    UnsubscribeHandlers();
    _scalingRoutine.Stop();
    _isScalingOverTime = false;
    // The scene light and the canvas were hung from the car in setup, so they go with it.
    for (const Ref<SceneObject>& object : {_arWorldUI, _arCar}) {
        if (object)
            Destroy(object);
    }
}

void ARSceneManager::SendARAnalyticsEvent() const {
    // Sends nothing without a car or an analytics service. The time runs from StartARSession in
    // unscaled seconds, so a changed time scale does not distort it.
    if (auto* analytics = Analytics(); analytics && _arCarData)
        analytics->PostARCarEvent(*_arCarData, _stateReached,
                                  static_cast<float>(Time::Unscaled() - _timeSessionStarted), _timeScalebuttonsUsed,
                                  _photoattempts, _photosucceses);
}

} // namespace Nimbra
