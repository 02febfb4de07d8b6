/*
 * Points a marker at the rival's car as the active camera sees it. OnStart makes the marker and
 * hands the behaviour to the car's controller through SetUI, which subscribes to the camera
 * drawing event. From then on UpdateIndicator projects a point above the car into the viewport,
 * and SetIndicatorValues turns it into a position, size, rotation and flashing.
 * PositionIndicatorScript applies rotation and alpha to the marker. The event refers back to the
 * controller, so Unload must run before the controller goes, and its destructor sees to that.
 */
#include "race/hud/rival_position.h"

#include "carview/effects/camera_effects_manager.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "engine/rendering/pipeline.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "race/director/gameplay_director.h"

namespace Gameplay {

REGISTER_COMPONENT(RivalPositionIndicatorBehaviour);
REGISTER_COMPONENT(PositionIndicatorScript);

void CarRivalPositionController::SetUI(Ref<RivalPositionIndicatorBehaviour> behaviour) {
    _behaviour = std::move(behaviour);
    Global<Pipeline>().CameraDrawing.Add(this, &CarRivalPositionController::UpdateIndicator);
    if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance(); cameras && cameras->ActiveCamera())
        UpdateIndicator(*cameras->ActiveCamera());
}

void CarRivalPositionController::UpdateIndicator(Camera& camera) {
    const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance();
    const CarPhysicsModel* physics = _entityParent.GetCarPhysicsModel();
    // Drawing by a camera other than the active one is ignored, since its view would put the
    // marker in the wrong place.
    if (!_behaviour || !cameras || cameras->ActiveCamera().Get() != &camera || !physics)
        return;
    // Where the car's model stands: on its lane, at its offset and height.
    const VehicleTrackPosition pose = physics->trackPosition();
    // The sideways offsets are added first: a trackCentre of 3 and a trackAlignment of -0.5 put
    // the car 2.5 to the right of the track position.
    const Vec3 car = pose.position + pose.right() * (pose.trackCentre + pose.trackAlignment) + pose.up() * pose.height;
    Vec3 viewport = camera.WorldToViewportPoint(car + pose.up() * static_cast<float>(HeightAboveCar));
    // A point behind the camera projects to the opposite side of the view, so both axes are
    // mirrored about the middle: 0.2 becomes 0.8.
    if (viewport.z < 0) {
        viewport.x = 1 - viewport.x;
        viewport.y = 1 - viewport.y;
    }
    _behaviour->SetIndicatorValues(viewport);
}

void CarRivalPositionController::Reset() {
    if (_behaviour)
        _behaviour->Reset();
}

void CarRivalPositionController::Unload() {
    Global<Pipeline>().CameraDrawing.RemoveAll(this);
}

void RivalPositionIndicatorBehaviour::Bind(Fields& fields) {
    fields.Required("_indicatorTemplate", _indicatorTemplate);
    fields.Required("_distanceToSizeInView", _distanceToSizeInView);
    fields.Required("_distanceToSizeOutsideView", _distanceToSizeOutsideView);
    fields.Optional("_distanceToAlphaOutsideView", _distanceToAlphaOutsideView);
    fields.Required("_flashingDistance", _flashingDistance);
}

void RivalPositionIndicatorBehaviour::OnStart() {
    const Ref<GameplayDirector> director = GameplayDirector::instance();
    CarRivalPositionController* rival =
        director && director->opponentCar ? director->opponentCar->GetCarRivalPositionController() : nullptr;
    // Without a rival controller no marker is made, and the null _indicatorRectTransform makes
    // SetIndicatorValues return at once.
    if (!rival)
        return;
    const Ref<SceneObject> marker = Instantiate(_indicatorTemplate, &GetObject());
    _indicatorRectTransform = &marker->GetRect();
    _indicatorScript = marker->GetComponentInChildren<PositionIndicatorScript>(true);
    _animator = marker->GetComponentInChildren<Animator>(true);
    _canvas = &GetObject().GetRect();
    // Comes last because SetUI may call straight back into SetIndicatorValues, which needs the
    // marker and canvas fields set above.
    rival->SetUI(this);
}

void RivalPositionIndicatorBehaviour::SetIndicatorValues(Vec3 viewport) {
    if (!_indicatorRectTransform)
        return;
    // Moves the 0 to 1 range to -1 to 1 about the centre, so 0.75 becomes 0.5. On a canvas 1920
    // wide centred on 960 that lands at 960 + 960 * 0.5 = 1440.
    const Vec3 clip{2 * viewport.x - 1, 2 * viewport.y - 1, viewport.z};
    const Rect canvas = _canvas->ScreenRect();
    const Vec2 centre = canvas.Center();
    const Vec2 half = canvas.size * 0.5f;
    if (IsWithinScreenBounds(clip)) {
        SetSizeInView(clip.z);
        StopFlashing();
        RotateIndicatorToSide(Side::Bottom);
        if (_indicatorScript)
            _indicatorScript->ChangeAlpha(1);
        _indicatorRectTransform->SetScreenPosition(centre + half * Vec2(clip));
        return;
    }
    Vec2 point{0};
    Side side = Side::None;
    CalculateScreenSpaceIndicatorPosition(clip, point, side);
    RotateIndicatorToSide(side);
    SetSizeOutOfView(clip.z);
    DoFlashing(clip.z);
    _indicatorRectTransform->SetScreenPosition(centre + half * point);
}

bool RivalPositionIndicatorBehaviour::IsWithinScreenBounds(Vec3 clip) {
    // The depth test is needed as well, because a point behind the camera can have x and y inside
    // the range.
    return clip.x >= -1 && clip.x <= 1 && clip.y >= -1 && clip.y <= 1 && clip.z > 0;
}

bool RivalPositionIndicatorBehaviour::CalculateScreenSpaceIndicatorPosition(Vec3 clip, Vec2& point, Side& side) {
    point = Vec2(0);
    side = Side::None;
    // The centre gives no direction to follow. SetIndicatorValues ignores the result and uses the
    // point and side set above, so the marker goes to the middle.
    if (clip.x == 0 && clip.y == 0)
        return false;
    // An x within epsilon of zero takes the largest float in place of the division. For a clip
    // point of (2, 1) the slope is 0.5 and the edge height is 0.5 + (1 - 2 * 0.5) = 0.5, which
    // gives the point (1, 0.5).
    const float slope =
        std::abs(clip.x) <= std::numeric_limits<float>::epsilon() ? std::numeric_limits<float>::max() : clip.y / clip.x;
    const float edge = slope + (clip.y - clip.x * slope);
    if (edge >= -1 && edge <= 1) {
        point = {1, edge};
        side = Side::Right;
    } else {
        point = {1, 1};
        side = Side::Bottom;
    }
    return true;
}

void RivalPositionIndicatorBehaviour::RotateIndicatorToSide(Side side) {
    float degrees = BOTTOM;
    switch (side) {
    case Side::None:
    case Side::Bottom:
        degrees = BOTTOM;
        break;
    case Side::Left:
        degrees = LEFT;
        break;
    case Side::Right:
        degrees = RIGHT;
        break;
    case Side::Top:
        degrees = TOP;
        break;
    default:
        throw std::invalid_argument("side");
    }
    if (_indicatorScript)
        _indicatorScript->ChangeRotation(degrees);
}

void RivalPositionIndicatorBehaviour::SetScale(float scale) {
    _indicatorRectTransform->GetObject().SetLocalScale(Vec3(scale));
}

void RivalPositionIndicatorBehaviour::SetSizeInView(float depth) {
    SetScale(_distanceToSizeInView.Evaluate(depth));
}

void RivalPositionIndicatorBehaviour::SetSizeOutOfView(float depth) {
    SetScale(_distanceToSizeOutsideView.Evaluate(depth));
}

void RivalPositionIndicatorBehaviour::SetAlphaOutOfView(float depth) {
    if (_indicatorScript)
        _indicatorScript->ChangeAlpha(_distanceToAlphaOutsideView.Evaluate(depth));
}

void RivalPositionIndicatorBehaviour::DoFlashing(float depth) {
    if (_animator)
        _animator->SetBool(FLASHING_ANIMATION_BOOL, depth < _flashingDistance);
}

void RivalPositionIndicatorBehaviour::StopFlashing() {
    if (_animator)
        _animator->SetBool(FLASHING_ANIMATION_BOOL, false);
}

void PositionIndicatorScript::OnStart() {
    // ChangeAlpha works on this list, so it has no effect before OnStart has run.
    _childImages = GetObject().GetComponentsInChildren<Graphic>(true);
}

void PositionIndicatorScript::ChangeColor(Color colour) {
    // Replaces alpha along with the colour, and only on the images bound in _colorImages;
    // ChangeAlpha keeps each image's red, green and blue.
    for (const Ref<Graphic>& image : _colorImages)
        image->SetColor(colour);
}

void PositionIndicatorScript::ChangeRotation(float z) {
    GetObject().SetLocalRotation(Math::Euler({0, 0, z}));
}

void PositionIndicatorScript::ChangeAlpha(float alpha) {
    for (const Ref<Graphic>& image : _childImages) {
        Color colour = image->GetColor();
        colour.a = alpha;
        image->SetColor(colour);
    }
}

} // namespace Gameplay
