/*
 * Lays out and runs the two-car set: its camera, timelines, team cards, cars, smoke and mascots.
 * `Init` has to come first, because it records the depths and starting positions that the placing
 * methods measure from. `ActivationStart` then shows the set and forgets the placed cars, and
 * `SetupData` fills the cards and places the cars that are there. From then on `OnUpdate` compares
 * the garage's cars with the placed ones and lays the set out again when either differs. Sideways
 * and vertical placement are separate steps that leave each other's coordinate alone.
 */
#include "carview/showroom/showdown_3d_showroom_container.h"

#include "carview/effects/camera_effects_manager.h"
#include "carview/showroom/garage.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"

namespace Nimbra {
namespace {

constexpr const char* IsActivated = "IsActivated";

// The member pointer picks the one world coordinate to replace, as in `&Vec3::x`; the other two
// keep their values.
void MoveAlong(SceneObject& object, float Vec3::* axis, float value) {
    Vec3 position = object.Position();
    position.*axis = value;
    object.SetPosition(position);
}

// Distance from the car's origin to the front face of its collider: a centre at z 0.2 and a length
// of 4 give 2.2.
float NoseOffset(const BoxCollider& collider) {
    return collider.center.z + collider.size.z / 2;
}

} // namespace

REGISTER_COMPONENT(Showdown3DShowroomContainer);

void Showdown3DShowroomContainer::Bind(Fields& fields) {
    fields.Required("_showdown3DSceneParent", _showdown3DSceneParent);
    fields.Required("_showdownCamera", _showdownCamera);
    fields.Required("_mainCamera", _mainCamera);
    fields.Required("_screenAnimator", _screenAnimator);
    fields.Required("_playableDirector", _playableDirector);
    fields.Required("_carEntryPlayable", _carEntryPlayable);
    fields.Required("_carLoopPlayable", _carLoopPlayable);
    fields.Required("_leftTeamRepresentation", _leftTeamRepresentation);
    fields.Required("_rightTeamRepresentation", _rightTeamRepresentation);
    fields.Required("_carDirector", _carDirector);
    fields.Optional("_cameraTruckBounds", _cameraTruckBounds);
    fields.Required("_leftMascotAnchor", _leftMascotAnchor);
    fields.Required("_rightMascotAnchor", _rightMascotAnchor);
    fields.Required("_leftCarLocator", _leftCarLocator);
    fields.Required("_rightCarLocator", _rightCarLocator);
    fields.Required("_leftCarSmoke", _leftCarSmoke);
    fields.Required("_rightCarSmoke", _rightCarSmoke);
    fields.Required("_noseGapAdjuster", _noseGapAdjuster);
}

void Showdown3DShowroomContainer::Init() {
    CameraEffectsManager::Instance()->RegisterSceneCamera(_showdownCamera);
    _showdown3DSceneParent->SetActive(false);

    // The camera looks along -z, so these differences are the positive distances that
    // `ViewportToWorldPoint` takes. Only the left objects are measured, and the right ones are
    // placed with the same depths.
    const float cameraZ = _showdownCamera->GetObject().Position().z;
    _mascotZDepth = cameraZ - _leftMascotAnchor->Position().z;
    _carZDepth = cameraZ - _leftCarLocator->Position().z;
    _smokeZDepth = cameraZ - _leftCarSmoke->Position().z;
    _startingLeftCarPos = _leftCarLocator->Position();
    _startingRightCarPos = _rightCarLocator->Position();
    _playableDirector->Stopped.Add(this, &Showdown3DShowroomContainer::OnPlayableDirectorFinished);
}

void Showdown3DShowroomContainer::DeInit() {
    if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance())
        cameras->UnregisterSceneCamera(_showdownCamera);
    _showdown3DSceneParent->SetActive(false);
    _hasShowdown = false;
    _playableDirector->Stopped.Remove(this, &Showdown3DShowroomContainer::OnPlayableDirectorFinished);
}

void Showdown3DShowroomContainer::OnUpdate() {
    if (!_showdown3DSceneParent->ActiveSelf())
        return;
    // The garage gives the showroom camera back whenever an opaque background goes.
    const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance();
    // Takes over from the main camera only; if some other camera is active, it stays.
    if (cameras && cameras->ActiveCamera() == _mainCamera)
        cameras->SetActiveCamera(_showdownCamera);
    if (!_hasShowdown)
        return;
    const Ref<Garage> garage = ShowdownGarage();
    // `SetupCars` records the pair it was given, so this runs once for each change and not in
    // every frame. A car that goes away counts as a change too.
    if (garage && (garage->ShowdownLeftCar() != _placedLeftCar || garage->ShowdownRightCar() != _placedRightCar)) {
        // A team's prize car comes after its look, which the cards may have missed.
        _leftTeamRepresentation->Refresh();
        _rightTeamRepresentation->Refresh();
        SetupCars(*garage);
    }
}

Ref<Garage> Showdown3DShowroomContainer::ShowdownGarage() {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    return showdowns ? showdowns->GarageService : nullptr;
}

void Showdown3DShowroomContainer::ActivationStart() {
    _showdown3DSceneParent->SetActive(true);
    // The cars' colliders fit their meshes only once they are shown.
    _placedLeftCar = _placedRightCar = nullptr;
    CameraEffectsManager::Instance()->SetActiveCamera(_showdownCamera);
    _screenAnimator->SetBool(IsActivated, true);
    // The entry timeline plays once, and its `Stopped` event starts the loop through
    // `OnPlayableDirectorFinished`.
    _playableDirector->Play(_carEntryPlayable, PlayableDirector::WrapMode::None);
}

void Showdown3DShowroomContainer::OnPlayableDirectorFinished(PlayableDirector& director) {
    director.Play(_carLoopPlayable, PlayableDirector::WrapMode::Loop);
}

// Only tells the animator to leave. The set stays active and keeps its camera until `HideScene`.
void Showdown3DShowroomContainer::DeactivationStart() {
    _screenAnimator->SetBool(IsActivated, false);
}

void Showdown3DShowroomContainer::HideScene() {
    // An inactive parent also stops `OnUpdate` early, which would otherwise take the view back
    // from the main camera.
    _showdown3DSceneParent->SetActive(false);
    CameraEffectsManager::Instance()->SetActiveCamera(_mainCamera);
}

void Showdown3DShowroomContainer::SetupData(const ShowdownData& showdown) {
    _leftTeamRepresentation->SetData(showdown.TeamAData());
    _rightTeamRepresentation->SetData(showdown.TeamBData());
    _hasShowdown = true;
    if (const Ref<Garage> garage = ShowdownGarage())
        SetupCars(*garage);
}

void Showdown3DShowroomContainer::SetupCars(const Garage& garage) {
    // Recorded even when a car is null. If only one has arrived, the other's arrival makes the
    // pair differ and brings a second layout; the tracks are bound only once both are there.
    _placedLeftCar = garage.ShowdownLeftCar();
    _placedRightCar = garage.ShowdownRightCar();
    if (garage.ShowdownLeftCar() && garage.ShowdownRightCar()) {
        _carDirector->SetBinding("LeftCarTrack", garage.ShowdownLeftCar());
        _carDirector->SetBinding("RightCarTrack", garage.ShowdownRightCar());
    }
    PlaceNoseToNose(garage);
    PlaceSmoke(garage);
}

void Showdown3DShowroomContainer::PlaceNoseToNose(const Garage& garage) {
    const Ref<BoxCollider> left = garage.ShowdownLeftCarCollider();
    const Ref<BoxCollider> right = garage.ShowdownRightCarCollider();
    if (!left || !right)
        return;
    // Worked from the starting positions, not the current ones, so repeated calls do not add up.
    // Starts at x 6 and -6 with nose offsets 2.2 and 2 put the noses at 3.8 and -4, a gap of 7.8.
    // With no adjustment each car advances 3.9, to 2.1 and -2.1, and both noses meet at -0.1.
    const float gap = (_startingLeftCarPos.x - NoseOffset(*left)) - (_startingRightCarPos.x + NoseOffset(*right));
    const float advance = gap / 2 + _noseGapAdjuster;
    // Only along x, so that the height that `SetCarYPosition` gave stays.
    MoveAlong(*_leftCarLocator, &Vec3::x, _startingLeftCarPos.x - advance);
    MoveAlong(*_rightCarLocator, &Vec3::x, _startingRightCarPos.x + advance);
}

void Showdown3DShowroomContainer::PlaceSmoke(const Garage& garage) {
    const auto left = garage.ShowdownLeftCarWheelController().GetWheelCamberTransform(CarWheelConsts::WHEEL_RR);
    const auto right = garage.ShowdownRightCarWheelController().GetWheelCamberTransform(CarWheelConsts::WHEEL_RL);
    // Without both wheels, neither smoke effect moves.
    if (!left || !right)
        return;
    MoveAlong(*_leftCarSmoke, &Vec3::x, left->Position().x);
    MoveAlong(*_rightCarSmoke, &Vec3::x, right->Position().x);
}

void Showdown3DShowroomContainer::SetWinningPosition(float leftShare) {
    const Vec2 screen = Input::ScreenSize();
    // Wider screens get more travel: 1.45 at 16:9 gives about 2.58. A share of 0.5 then puts the
    // camera at x 0, 1 at 2.58 and 0 at -2.58.
    const float bounds = _cameraTruckBounds * screen.x / screen.y;
    Vec3 position = _showdownCamera->GetObject().LocalPosition();
    position.x = bounds * 2 * leftShare - bounds;
    _showdownCamera->GetObject().SetLocalPosition(position);

    // Must follow the camera's move, since the anchors are pinned to the left and right edges of
    // its new view, at mid-height.
    _leftMascotAnchor->SetPosition(_showdownCamera->ViewportToWorldPoint({0, 0.5f, _mascotZDepth}));
    _rightMascotAnchor->SetPosition(_showdownCamera->ViewportToWorldPoint({1, 0.5f, _mascotZDepth}));
}

void Showdown3DShowroomContainer::SetCarYPosition(float floor) {
    // Cars and smoke stand at different depths, and in a perspective view one screen height is a
    // different world height at each, so each depth is converted separately.
    const auto heightAt = [&](float depth) { return _showdownCamera->ViewportToWorldPoint({0.5f, floor, depth}).y; };
    for (const Ref<SceneObject>& locator : {_leftCarLocator, _rightCarLocator})
        MoveAlong(*locator, &Vec3::y, heightAt(_carZDepth));
    for (const Ref<SceneObject>& smoke : {_leftCarSmoke, _rightCarSmoke})
        MoveAlong(*smoke, &Vec3::y, heightAt(_smokeZDepth));
}

} // namespace Nimbra
