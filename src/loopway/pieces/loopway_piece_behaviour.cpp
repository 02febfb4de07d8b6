/*
 * Animates and describes the track pieces in the scene, and holds the assets and the cursor used
 * to lay them out. The base piece grows in along a scale curve and reports its connector poses and
 * footprint; the derived pieces add what plays when they are activated or deactivated. Pieces with
 * a leaving animation report through ReadyToDelete when it has ended. The wrong-piece component
 * reads kind and orientation from the piece on the same object to choose which way to slide it.
 */
#include "loopway/pieces/loopway_piece_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/renderer.h"

namespace Loopway {

void LoopwayPieceBehaviour::Bind(Fields& fields) {
    fields.Optional("_aConnector", _aConnector);
    fields.Optional("_bConnector", _bConnector);
    fields.Optional("_colliderArea", _colliderArea);
    fields.Optional("_dressingContainer", _dressingContainer);
    fields.Optional("FreePlayEnvs", FreePlayEnvs);
    // Remembers whether a curve was supplied. Without one OnUpdate does nothing until
    // StartTransition brings a curve.
    _hasTransitionCurve = fields.Optional("PieceScaleAnim", PieceScaleAnim);
    fields.Optional("ID", _id);
}

// The connector objects are switched off but still serve as markers, since ConnectorObject goes on
// reading their poses.
void LoopwayPieceBehaviour::OnStart() {
    for (const auto& connector : {_aConnector, _bConnector}) {
        if (connector)
            connector->GetObject().SetActive(false);
    }
}

void LoopwayPieceBehaviour::OnUpdate() {
    if (!_hasTransitionCurve || TransitionCompleted)
        return;
    const float elapsed = static_cast<float>(Time::Now()) - _transitionStartTime;
    const float scale = PieceScaleAnim.Evaluate(elapsed);
    GetObject().SetLocalScale(Vec3(scale));
    if (elapsed >= PieceScaleAnim.EndTime()) {
        // Set before the completion call, so a transition started from within that call is not
        // marked as complete straight afterwards.
        TransitionCompleted = true;
        OnTransitionComplete(false, true);
    }
}

void LoopwayPieceBehaviour::StartTransition(const Curve& curve) {
    PieceScaleAnim = curve;
    _hasTransitionCurve = true;
    // The start is set back by one frame to agree with the scale applied below. At time 10.00 with
    // a frame of 0.02 it becomes 9.98, so an update in this same frame also evaluates the curve at
    // 0.02. Setting the scale at once keeps the piece from showing at its old size until the next
    // update.
    _transitionStartTime = static_cast<float>(Time::Now()) - Time::Delta();
    TransitionCompleted = false;
    GetObject().SetLocalScale(Vec3(curve.Evaluate(Time::Delta())));
}

void LoopwayPieceBehaviour::SetOverrideMaterials(const std::shared_ptr<Material>& material) {
    if (!material)
        return;
    for (const Ref<Renderer>& renderer : GetObject().GetComponentsInChildren<Renderer>(true)) {
        // Each slot gets the same material so that no part keeps its own look; a renderer that
        // lists no materials still gets one.
        const size_t slots = std::max<size_t>(renderer->SharedMaterials().size(), 1);
        renderer->SetMaterials(Renderer::MaterialList(slots, material));
    }
}

bool LoopwayPieceBehaviour::IsDressingVisible() const {
    // Tells the container's own flag, and is false for a piece without dressing.
    return _dressingContainer && _dressingContainer->ActiveSelf();
}

void LoopwayPieceBehaviour::SetIsDressingVisible(bool visible) {
    if (_dressingContainer)
        _dressingContainer->SetActive(visible);
}

bool LoopwayPieceBehaviour::Active() const {
    return GetObject().ActiveSelf();
}

void LoopwayPieceBehaviour::SetActive(bool active) {
    GetObject().SetActive(active);
}

// A piece without the requested connector answers with its own object, so callers always get a
// pose, at the piece's origin.
Ref<SceneObject> LoopwayPieceBehaviour::ConnectorObject(LoopwayConnectorType end) const {
    const Ref<LoopwayPieceConnectorBehaviour>& connector = end == LoopwayConnectorType::A ? _aConnector : _bConnector;
    return connector ? Ref<SceneObject>(&connector->GetObject()) : Ref<SceneObject>(&GetObject());
}

Vec3 LoopwayPieceBehaviour::GetConnectorPosition(LoopwayConnectorType end) const {
    return ConnectorObject(end)->Position();
}

Quat LoopwayPieceBehaviour::GetConnectorRotation(LoopwayConnectorType end) const {
    return ConnectorObject(end)->Rotation();
}

Vec3 LoopwayPieceBehaviour::GetConnectorLocalPosition(LoopwayConnectorType end) const {
    return GetObject().InverseTransformPoint(GetConnectorPosition(end));
}

Quat LoopwayPieceBehaviour::GetConnectorLocalRotation(LoopwayConnectorType end) const {
    // Taking the piece's rotation off leaves the connector's share: a piece turned 90 degrees with
    // a connector at 120 about the same axis gives 30.
    return glm::inverse(GetObject().Rotation()) * GetConnectorRotation(end);
}

// Returns two opposite corners, the minimum and maximum of a world-aligned box, not all eight. The
// list is empty without a collider or while the piece is smaller than a hundredth of its size,
// which also keeps the division at the end away from zero.
std::vector<Vec3> LoopwayPieceBehaviour::AreaCorners() const {
    const float scale = GetObject().LocalScale().x;
    if (scale < 0.01f || !_colliderArea)
        return {};
    // The camera asks for every piece's footprint in every frame: the box's pose is read once, not for each corner.
    const Pose box = _colliderArea->GetObject().WorldPose();
    const auto toWorld = [&](Vec3 local) { return box.position + box.rotation * (box.scale * local); };
    // The bounds start as a point at the box's centre; starting from default bounds could draw the
    // world origin into the footprint.
    Bounds bounds{toWorld(_colliderArea->center), toWorld(_colliderArea->center)};
    const Vec3 half = _colliderArea->size * 0.5f;
    for (const float x : {-half.x, half.x}) {
        for (const float y : {-half.y, half.y}) {
            for (const float z : {-half.z, half.z})
                bounds.Encapsulate(toWorld(_colliderArea->center + Vec3(x, y, z)));
        }
    }
    const Vec3 centre = bounds.Center();
    // Dividing by the scale gives the full-grown footprint while the piece is still growing: at
    // scale 0.5, a half width of 1 becomes 2. Only the x scale is used, which relies on uniform
    // scaling such as the transition applies.
    return {centre + (bounds.min - centre) / scale, centre + (bounds.max - centre) / scale};
}

void PortalTrackPieceBehaviour::Bind(Fields& fields) {
    // The base fields are bound here by hand, as in each derived Bind below; without this call the
    // connectors, the collider and the curve would stay unset.
    LoopwayPieceBehaviour::Bind(fields);
    fields.Required("BoosterInstallAnimator", BoosterInstallAnimator);
    fields.Optional("PortalEnvelope", PortalEnvelope);
}

void PortalTrackPieceBehaviour::OnActivate() {
    // The envelope shows only while the portal is deactivated, the opposite of the animator's
    // flag.
    if (PortalEnvelope)
        PortalEnvelope->SetActive(false);
    BoosterInstallAnimator->SetBool("BoosterConnected", true);
}

void PortalTrackPieceBehaviour::OnDeactivate() {
    if (PortalEnvelope)
        PortalEnvelope->SetActive(true);
    BoosterInstallAnimator->SetBool("BoosterConnected", false);
}

void AgilePortalLoopwayPieceBehaviour::Bind(Fields& fields) {
    LoopwayPieceBehaviour::Bind(fields);
    fields.Required("_boosterInstallAnimator", _boosterInstallAnimator);
    fields.Optional("_pluginPortal", _pluginPortal);
    fields.Optional("_unplugPortal", _unplugPortal);
    fields.Optional("_carPassed", _carPassed);
}

void AgilePortalLoopwayPieceBehaviour::OnActivate() {
    if (_pluginPortal)
        _pluginPortal->Play();
    // The animator is a required field and so is used without a test, unlike the optional
    // timelines.
    _boosterInstallAnimator->SetBool("BoosterConnected", true);
}

void AgilePortalLoopwayPieceBehaviour::OnDeactivate() {
    if (_unplugPortal)
        _unplugPortal->Play();
    _boosterInstallAnimator->SetBool("BoosterConnected", false);
}

void AgilePortalLoopwayPieceBehaviour::PlayCarPassedVFX() {
    if (_carPassed)
        _carPassed->Play();
}

void AgileLoopwayPieceBehaviour::Bind(Fields& fields) {
    LoopwayPieceBehaviour::Bind(fields);
    fields.Required("_deactivate", _deactivate);
    fields.Optional("_connected_A", _connected_A);
    fields.Optional("_connected_B", _connected_B);
    fields.Optional("_circuit_A", _circuit_A);
    fields.Optional("_circuit_B", _circuit_B);
}

void AgileLoopwayPieceBehaviour::OnActivate() {
    // Pieces behind the portal use the A timeline, and those of any other stream the B one. If the
    // chosen one is missing, the method ends before the circuit objects are considered.
    const Ref<PlayableDirector>& chosen = StreamType() == LoopwayStreamType::BehindPortal ? _connected_A : _connected_B;
    if (!chosen)
        return;
    chosen->Play();
    // An empty neighbour marks an open end: nothing before the piece lights the B side, nothing
    // after it the A side. A piece alone on its stream can light both.
    if (Before() == LoopwayPieceConfiguration::Empty() && _circuit_B)
        _circuit_B->SetActive(true);
    if (After() == LoopwayPieceConfiguration::Empty() && _circuit_A)
        _circuit_A->SetActive(true);
}

void AgileLoopwayPieceBehaviour::OnDeactivate() {
    _deactivate->Play();
}

bool AgileLoopwayPieceBehaviour::ReadyToDelete() const {
    // Also true before the leaving timeline has ever played, so the answer means something only
    // after OnDeactivate.
    return !_deactivate->IsPlaying();
}

void LegacyLoopwayPieceBehaviour::Bind(Fields& fields) {
    LoopwayPieceBehaviour::Bind(fields);
    fields.Required("_deactivate", _deactivate);
    fields.Optional("_activate", _activate);
    fields.Optional("_trackPieceModel", _trackPieceModel);
}

void LegacyLoopwayPieceBehaviour::OnInstantiate() {
    // Starts the model at zero size, so it stays unseen until something scales it up.
    if (_trackPieceModel)
        _trackPieceModel->SetLocalScale(Vec3(0));
}

void LegacyLoopwayPieceBehaviour::OnActivate() {
    if (_activate)
        _activate->Play();
}

void LegacyLoopwayPieceBehaviour::OnDeactivate() {
    _deactivate->Play();
}

bool LegacyLoopwayPieceBehaviour::ReadyToDelete() const {
    return !_deactivate->IsPlaying();
}

void LoopwayDatabase::LoopwayPiece::Bind(Fields& fields) {
    fields.Required("ID", ID);
    fields.Required("LoopwayBehaviour", LoopwayBehaviour);
}

void LoopwayDatabase::Bind(Fields& fields) {
    fields.Required("LoopwayPieces", LoopwayPieces);
    fields.Optional("ExamplePieceMaterial", ExamplePieceMaterial);
    fields.Optional("nextPieceMaterial", nextPieceMaterial);
    fields.Optional("WrongPieceMaterial", WrongPieceMaterial);
}

std::shared_ptr<Template> LoopwayDatabase::GetLoopwayPieceFromID(LoopwayIDs kind) const {
    // If a kind is listed twice, the first entry wins. A kind that is not listed gives null, which
    // callers must expect.
    const auto found = std::ranges::find(LoopwayPieces, kind, &LoopwayPiece::ID);
    return found == LoopwayPieces.end() ? nullptr : found->LoopwayBehaviour;
}

void LoopwayConfiguration::Bind(Fields& fields) {
    fields.Required("TrackPieces", TrackPieces);
    fields.Optional("StadiumPrefab", StadiumPrefab);
    fields.Optional("TrackCompleteCameraAnimation", TrackCompleteCameraAnimation);
    fields.Optional("PreviewCarAnimator", PreviewCarAnimator);
    fields.Optional("PortalOffset", PortalOffset);
    fields.Optional("IsLooped", IsLooped);
    fields.Optional("IsFTUE", IsFTUE);
    fields.Optional("TrackLength", TrackLength);
    fields.Optional("TrackTimeLimit", TrackTimeLimit);
}

// The raw pointers still belong to TrackPieces, so they must not outlive its entries. Order and
// positions are kept, null entries included.
std::vector<ILoopwayPiece*> LoopwayConfiguration::PiecePointers() const {
    std::vector<ILoopwayPiece*> pieces;
    for (const auto& piece : TrackPieces)
        pieces.push_back(piece.get());
    return pieces;
}

void WrongTrackPiece::Bind(Fields& fields) {
    fields.Optional("_moveTimer", _moveTimer);
    fields.Optional("_moveSpeed", _moveSpeed);
}

void WrongTrackPiece::StartIsWrong() {
    _pieceBehaviour = GetComponent<LoopwayPieceBehaviour>();
    if (!_pieceBehaviour)
        return;
    // Each new run of the slide and StopIsWrong go back to this position.
    _posStart = GetObject().Position();
    const bool forward = _pieceBehaviour->Orientation() == LoopwayOrientation::Forward;
    switch (_pieceBehaviour->ID()) {
    case LoopwayIDs::ShortStraight:
    case LoopwayIDs::LongStraight:
    case LoopwayIDs::Loop:
        _direction = 1;
        break;
    case LoopwayIDs::Corner:
        _direction = -1;
        break;
    case LoopwayIDs::Jump:
    case LoopwayIDs::Landing:
    case LoopwayIDs::Finish:
        // These pieces slide the other way when reversed, while the kinds above move the same way
        // in either orientation.
        _direction = forward ? -1 : 1;
        break;
    default:
        // Other kinds, such as the portal, are not set moving.
        return;
    }
    _moveTimerCurrent = 0;
    _isActive = true;
}

void WrongTrackPiece::OnUpdate() {
    if (!_isActive)
        return;
    if (_moveTimerCurrent >= _moveTimer) {
        _moveTimerCurrent = 0;
        // Going back to the exact start for each run keeps the small steps from adding up to a
        // lasting shift.
        GetObject().SetPosition(_posStart);
    }
    const float step = Time::Delta();
    _moveTimerCurrent += _moveTimer * step;
    SceneObject& object = GetObject();
    // Moves along the object's own forward axis, scaled by frame time: at speed 0.5 a frame of
    // 0.02 seconds shifts it by 0.01.
    object.SetPosition(object.Position() + object.Forward() * (static_cast<float>(_direction) * _moveSpeed * step));
}

void WrongTrackPiece::StopIsWrong() {
    // Without this guard, stopping a piece that never started would move it to a start position
    // that was never recorded.
    if (!_isActive)
        return;
    _isActive = false;
    GetObject().SetPosition(_posStart);
}

// The piece and its two connector ends form one cursor and have to change together. From the
// portal, forward leaves through A and backward through B.
void LoopwayNavigator::ReturnToPortal() {
    _currentPiece = _portal;
    _currentForwardConnectorType = LoopwayConnectorType::A;
    _currentBackwardConnectorType = LoopwayConnectorType::B;
}

// There is a single slot, so a second save replaces the first.
void LoopwayNavigator::SaveLocation() {
    _savedPiece = _currentPiece;
    _savedForwardConnectorType = _currentForwardConnectorType;
    _savedBackwardConnectorType = _currentBackwardConnectorType;
}

void LoopwayNavigator::LoadLocation() {
    // Loading leaves the slot as it is, so the same place can be returned to repeatedly.
    _currentPiece = _savedPiece;
    _currentForwardConnectorType = _savedForwardConnectorType;
    _currentBackwardConnectorType = _savedBackwardConnectorType;
}

REGISTER_COMPONENT(LoopwayPieceConnectorBehaviour);
REGISTER_COMPONENT(LoopwayPieceBehaviour);
REGISTER_COMPONENT(PortalTrackPieceBehaviour);
REGISTER_COMPONENT(AgilePortalLoopwayPieceBehaviour);
REGISTER_COMPONENT(AgileLoopwayPieceBehaviour);
REGISTER_COMPONENT(LegacyLoopwayPieceBehaviour);
REGISTER_COMPONENT(WrongTrackPiece);
REGISTER_ASSET(LoopwayDatabase);
REGISTER_ASSET(LoopwayConfiguration);

} // namespace Loopway
