/*
 * Mirrors the physical track on screen. OnStart subscribes to the portal output and places the
 * portal piece. From then on OnTrackChanged compares the reported pieces with the built ones,
 * removes and creates what differs and recalculates the track's figures, while OnUpdate activates
 * new pieces, destroys those that have finished leaving and steers the camera. The owning screen
 * calls ScreenEntered to rebuild the track and OnStateExiting to unsubscribe. Until OnStart has a
 * portal, _started stays false and the methods that read the track do nothing or give an empty
 * answer.
 */
#include "loopway/loopway_manager_behaviour.h"

#include "loopway/agile/agile_mode_screen.h"

#include "app/analytics/prepared_events.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/util.h"
#include "app/debug/gameplay_debug_menu_bindings.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "audio/audio_manager_sound.h"
#include "carview/effects/camera_effects_manager.h"
#include "content/assets/asset_manager_context.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "gamedata/catalogue/definitions.h"
#include "loopway/loopway_utils.h"
#include "loopway/pieces/loopway_piece_behaviour.h"

namespace Loopway {
namespace {

/// The manager made last, of the running game.
struct LatestManager {
    Ref<LoopwayManagerBehaviour> manager;
};

/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to) {
    // Unit lengths make the dot product the cosine of the angle between the two.
    from = Math::Normalized(from);
    to = Math::Normalized(to);
    const float cosine = glm::dot(from, to);
    // Within about a quarter of a degree the cross product is too short to give a dependable axis,
    // so the directions count as equal. This also keeps acos from a value rounded above 1.
    if (cosine > 0.99999f)
        return {1, 0, 0, 0};
    if (cosine < -0.99999f) {
        // Half a turn about the axis nearest the vertical, so that a piece turned round stays the right way up.
        Vec3 axis = Math::Up - glm::dot(Math::Up, from) * from;
        // Nothing of the vertical is left when the direction itself points up or down, so a
        // horizontal axis is used.
        if (glm::length(axis) < 1e-4f)
            axis = glm::cross(Math::Right, from);
        return glm::angleAxis(Math::Pi, Math::Normalized(axis));
    }
    return glm::angleAxis(std::acos(cosine), Math::Normalized(glm::cross(from, to)));
}

// A layout picked in the debug menu wins over the selected race. An empty result, for no race or
// an unknown one, means there is no designed layout to load.
std::string DesignedLayoutPath() {
    if (const std::string& debug = GameplayDebugMenuBindings::Instance().SelectedLoopwayConfiguration; !debug.empty())
        return debug;
    const std::string race = DataManager::global().Get(Keys::SELECTED_RACE);
    if (race.empty())
        return {};
    const CareerRaceDefinition* definition = Catalogue().CareerRaces.Find(race);
    return definition ? "Definitions/LoopwayConfigurations/" + definition->Track : "";
}

} // namespace

Ref<LoopwayManagerBehaviour> LoopwayManagerBehaviour::Instance() {
    return Global<LatestManager>().manager;
}

LoopwayManagerBehaviour::LoopwayManagerBehaviour() : assetManagerContext(std::make_unique<AssetManagerContext>()) {}

LoopwayManagerBehaviour::~LoopwayManagerBehaviour() = default;

// The database is optional to bind, yet OnStart stops early without it and no track is built.
void LoopwayManagerBehaviour::Bind(Fields& fields) {
    fields.Optional("viewCamera", viewCamera);
    fields.Optional("_database", _database);
    fields.Required("CurrentGameMode", _currentGameMode);
    fields.Optional("CameraZPos", CameraZPos);
    fields.Optional("CameraRadius", CameraRadius);
}

// The newest manager replaces the one before it as Instance. The camera is registered before it is
// made active.
void LoopwayManagerBehaviour::OnAwake() {
    Global<LatestManager>().manager = this;
    if (const Ref<CameraEffectsManager> cameras = ApplicationBehaviour::CameraEffectsManager(); cameras && viewCamera) {
        cameras->RegisterSceneCamera(viewCamera);
        cameras->SetActiveCamera(viewCamera);
    }
}

// The order matters: subscriptions, then the parents, then the portal, then the designed layout
// that hangs on them. _started is set as soon as the portal stands in _currentPieces, because
// CreateTrackPiece needs it there as the first anchor.
void LoopwayManagerBehaviour::OnStart() {
    _loopwayWorldBehaviour = Util::GetFirstComponentInScene<LoopwayWorldBehaviour>("MetaState_LoopwayWorld", 1);
    _agileWorldBehaviour = Util::GetFirstComponentInScene<Loopway::AgileWorldBehaviour>("MetaState_AgileWorld", 1);
    _physicalPortalOutput = LoopwayPortalOutput::Instance();
    if (!_database || !_physicalPortalOutput)
        return;
    UniqueRaceId = Random::NewGuid();
    assetManagerContext->Init(ApplicationBehaviour::AssetManager(), "Loopway Manager");

    LoopwayPortalOutput& bridge = *_physicalPortalOutput;
    bridge.LoopwayTrackChanged.Add(this, &LoopwayManagerBehaviour::OnTrackChanged);
    bridge.LoopwayTrackChangeTelemetry.Add(this, &LoopwayManagerBehaviour::OnLoopwayTrackChangeTelemetry);
    bridge.LoopwayReset.Add(this, &LoopwayManagerBehaviour::OnLoopwayReset);
    bridge.CarOnPortal.Add(this, &LoopwayManagerBehaviour::OnCarOnPortal);
    bridge.CarOffPortal.Add(this, &LoopwayManagerBehaviour::OnCarOffPortal);
    bridge.CarDriveBy.Add(this, &LoopwayManagerBehaviour::OnCarDriveBy);
    bridge.CarPassedFinish.Add(this, &LoopwayManagerBehaviour::OnCarPassedFinish);
    bridge.BoosterAttached.Add(this, &LoopwayManagerBehaviour::OnBoosterAttached);
    bridge.BoosterDetached.Add(this, &LoopwayManagerBehaviour::OnBoosterDetached);
    LapComplete.Add(this, &LoopwayManagerBehaviour::OnLapCompleted);

    const Ref<SceneObject> self = &GetObject();
    _trackPieceParent = SceneObject::Create("TrackPieceParent", self);
    _completeTrackParent = SceneObject::Create("CompleteTrackParent", self);
    _portalParent = SceneObject::Create("PortalParent", self);
    _portalParent->SetLocalRotation(Math::AngleAxis(180, Math::Up));

    // The parent's half turn and this quarter turn back add up to 180 - 90 = 90 degrees about the
    // vertical, measured from the manager's own object.
    _portal = CreatePortal(_portalParent->Position(), _portalParent->Rotation() * Math::AngleAxis(-90, Math::Up),
                           _portalParent);
    if (!_portal)
        return;
    // The booster handlers act on later reports, so its present state is applied here.
    if (IsBoosterConnected())
        _portal->OnActivate();
    else
        _portal->OnDeactivate();
    _currentPieces = LoopwayArray(_portal.Get(), false);
    _started = true;

    // Campaign alone loads a layout; in other modes the block below is skipped unless one is
    // already set.
    if (_currentGameMode == GameMode::Campaign) {
        if (const std::string path = DesignedLayoutPath(); !path.empty())
            _designedConfiguration = Resources::Load<LoopwayConfiguration>(path);
    }
    if (_designedConfiguration) {
        const LoopwayConfiguration& layout = *_designedConfiguration;
        // The portal is a child of this parent, so it moves along, and pieces attached later take
        // their places from it.
        _portalParent->SetLocalPosition(layout.PortalOffset);
        const std::vector<ILoopwayPiece*> pieces = layout.PiecePointers();
        // The array stores bare pointers, so the layout's pieces have to live as long as
        // _expectedConfiguration is used.
        _expectedConfiguration = LoopwayArray(pieces, layout.IsLooped);
        SetTrackIsLooped(layout.IsLooped);
        _trackTimeLimit = layout.TrackTimeLimit;
        _requireEndPiece = !layout.IsLooped;
        if (layout.StadiumPrefab) {
            _stadiumParent = Instantiate(layout.StadiumPrefab, _portalParent);
            _stadiumParent->SetActive(false);
        }
        if (IsBoosterConnected())
            CreateExamplePreview();
        UpdateRaillexPreview(false, true);
        BuildExpectedTrackTelemetryString(_expectedConfiguration);
    }
    // UpdateCamera eases back to this rotation.
    if (viewCamera)
        _originalDynamicCameraRotation = viewCamera->GetObject().Rotation();
}

// Measures from here to the end of the enclosing scope. The clock is a steady one, so a change of
// the system time cannot spoil the figure.
LoopwayManagerBehaviour::LogicTimer::LogicTimer(LoopwayManagerBehaviour& manager)
    : manager(manager), began(std::chrono::steady_clock::now()) {}

// Adding in the destructor counts early returns too. Timers must not be nested, or the inner span
// would be counted twice.
LoopwayManagerBehaviour::LogicTimer::~LogicTimer() {
    manager._logicSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void LoopwayManagerBehaviour::OnUpdate() {
    // The work since the last update, the handling of the portal's reports among it, counts to this frame.
    lastFrameLogicSeconds = std::exchange(_logicSeconds, 0);
    if (!_started)
        return;
    const LogicTimer timer(*this);
    if (_dynamicCameraEnabled)
        UpdateCamera();
    CheckForPumps();
    // Collected first, because erasing from the list while walking it would invalidate the loop.
    // Null entries are collected as well, so that pieces destroyed elsewhere drop out.
    std::vector<Ref<LoopwayPieceBehaviour>> ready;
    for (const Ref<LoopwayPieceBehaviour>& piece : _piecesAnimatingOut) {
        if (!piece || piece->ReadyToDelete())
            ready.push_back(piece);
    }
    for (const Ref<LoopwayPieceBehaviour>& piece : ready) {
        std::erase(_piecesAnimatingOut, piece);
        if (piece)
            Destroy(Ref<SceneObject>(&piece->GetObject()));
    }
    // The list is emptied before the calls, so a piece queued during an activation waits for the
    // next update instead of disturbing this loop.
    const std::vector<Ref<LoopwayPieceBehaviour>> arriving = std::exchange(_piecesAnimatingIn, {});
    for (const Ref<LoopwayPieceBehaviour>& piece : arriving) {
        if (piece)
            piece->OnActivate();
    }
}

// The flag is not read: the track is requested on gaining and on losing focus alike.
void LoopwayManagerBehaviour::OnApplicationFocus(bool) {
    if (const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance())
        hub->RequestTrackDataWaitingCall(WAIT_FOR_TRACK_REQUEST);
}

void LoopwayManagerBehaviour::OnDestroy() {
    AudioManagerUISound::StopUILoopSound(_redlineLoop);
    assetManagerContext->DeInit();
}

// The figures are recalculated even when there is no portal output or the rebuild changes nothing,
// so the screen starts from current values.
void LoopwayManagerBehaviour::ScreenEntered() {
    if (_physicalPortalOutput)
        _physicalPortalOutput->RebuildFromPortal();
    HardCalculateTrackInfo();
}

// The counterpart of the subscriptions in OnStart; a handler added there needs its Remove here.
void LoopwayManagerBehaviour::OnStateExiting() {
    if (_physicalPortalOutput) {
        LoopwayPortalOutput& bridge = *_physicalPortalOutput;
        bridge.LoopwayTrackChanged.Remove(this, &LoopwayManagerBehaviour::OnTrackChanged);
        bridge.LoopwayTrackChangeTelemetry.Remove(this, &LoopwayManagerBehaviour::OnLoopwayTrackChangeTelemetry);
        bridge.LoopwayReset.Remove(this, &LoopwayManagerBehaviour::OnLoopwayReset);
        bridge.CarOnPortal.Remove(this, &LoopwayManagerBehaviour::OnCarOnPortal);
        bridge.CarOffPortal.Remove(this, &LoopwayManagerBehaviour::OnCarOffPortal);
        bridge.CarDriveBy.Remove(this, &LoopwayManagerBehaviour::OnCarDriveBy);
        bridge.CarPassedFinish.Remove(this, &LoopwayManagerBehaviour::OnCarPassedFinish);
        bridge.BoosterAttached.Remove(this, &LoopwayManagerBehaviour::OnBoosterAttached);
        bridge.BoosterDetached.Remove(this, &LoopwayManagerBehaviour::OnBoosterDetached);
    }
    LapComplete.Remove(this, &LoopwayManagerBehaviour::OnLapCompleted);
    _attachEndPieceRoutine.Stop();
    _attachEndPieceRoutine = {};
    DeleteExamplePreview();
}

int LoopwayManagerBehaviour::SetupContainsPiece(LoopwayIDs kind) const {
    return _started ? _currentPieces.FirstIndexOf(kind) : -1;
}

// The started check guards the array, and the null check guards index 0 of an array without a
// portal. Past the end of an open line the answer is the ID of the Empty piece; in a ring the
// index wraps.
LoopwayIDs LoopwayManagerBehaviour::GetPieceIDFromIndex(int index) const {
    const ILoopwayPiece* piece = _started ? _currentPieces[index] : nullptr;
    return piece ? piece->ID() : LoopwayIDs::None;
}

// Counts the portal, so a started track with nothing attached gives 1.
int LoopwayManagerBehaviour::TrackTotalPieces() const {
    return _started ? _currentPieces.Count() : 0;
}

int LoopwayManagerBehaviour::PortalRPM() const {
    return _physicalPortalOutput ? _physicalPortalOutput->RPM : 0;
}

// Despite their names, both lists hold a side's whole contents, nearest the portal first: a piece
// missing from the list is taken off the track. The signals go out after both sides are done, at
// most one of each per report, removal first.
void LoopwayManagerBehaviour::OnTrackChanged(const PieceConfigList& deltaBehind, const PieceConfigList& deltaFront) {
    if (!_started)
        return;
    const LogicTimer timer(*this);
    bool removed = false;
    bool added = ApplySide(deltaBehind, LoopwayStreamType::BehindPortal, removed);
    // ApplySide stands left of the `||` on purpose. The other way round, a piece added behind
    // would skip the side ahead altogether.
    added = ApplySide(deltaFront, LoopwayStreamType::AheadPortal, removed) || added;
    if (removed)
        TrackPiecesRemoved();
    if (added)
        TrackPiecesAdded();
}

// With straight, loop, corner built and straight, jump, corner reported, the first change is at
// position 1: the loop and the corner leave, then a jump and a new corner are attached. The flag
// `removed` is shared by both sides and is set but never cleared here.
bool LoopwayManagerBehaviour::ApplySide(const PieceConfigList& delta, LoopwayStreamType side, bool& removed) {
    const bool ahead = side == LoopwayStreamType::AheadPortal;
    const auto builtCount = [&] {
        return ahead ? _currentPieces.PiecesCountAhead() : _currentPieces.PiecesCountBehind();
    };
    const auto builtAt = [&](int position) {
        return ahead ? _currentPieces.GetPieceAhead(position) : _currentPieces.GetPieceBehind(position);
    };
    // Everything from the first position that changed outward is taken out and built again, since new pieces can
    // only join the outermost one.
    const int length = std::max(static_cast<int>(delta.size()), builtCount());
    // Stays at `length` when everything matches, and then neither loop below does any work.
    int firstChange = length;
    for (int i = 0; i < length; ++i) {
        const bool hasBuilt = i < builtCount();
        const LoopwayPieceConfiguration* entry = i < static_cast<int>(delta.size()) ? delta[i].get() : nullptr;
        // A side that is too short, a null entry and a differing piece all count as a change.
        if (!hasBuilt || !entry || !LoopwayUtils::IsPieceConsideredSame(*builtAt(i), *entry)) {
            firstChange = i;
            break;
        }
    }
    // Gathered before any removal, because taking one out shifts the rest inward and positions
    // would then skip pieces. The cast holds because the pieces on either side come from
    // CreateTrackPiece.
    std::vector<LoopwayPieceBehaviour*> leaving;
    for (int i = firstChange; i < builtCount(); ++i)
        leaving.push_back(static_cast<LoopwayPieceBehaviour*>(builtAt(i)));
    if (!leaving.empty())
        removed = true;
    for (LoopwayPieceBehaviour* piece : leaving) {
        if (ahead)
            _currentPieces.RemoveAheadPiece(piece);
        else
            _currentPieces.RemoveBehindPiece(piece);
        OnLoopwayPieceDisconnected(*piece);
    }
    bool added = false;
    for (int i = firstChange; i < static_cast<int>(delta.size()); ++i) {
        if (!delta[i])
            continue;
        // A copy, so that setting the side does not alter the entry in the reported list.
        LoopwayPieceConfiguration entry = *delta[i];
        entry.SetStreamType(side);
        OnLoopwayPieceConnected(entry, removed, true);
        added = true;
    }
    return added;
}

void LoopwayManagerBehaviour::OnLoopwayPieceConnected(const LoopwayPieceConfiguration& newPieceConnectedInfo,
                                                      bool peiceRemoved, bool lastConnection) {
    // Created before it joins the array: CreateTrackPiece anchors on the outermost piece, which
    // would otherwise be the new piece itself.
    const Ref<LoopwayPieceBehaviour> piece = CreateTrackPiece(newPieceConnectedInfo, _currentPieces, {}, true);
    if (!piece)
        return;
    if (newPieceConnectedInfo.StreamType() == LoopwayStreamType::BehindPortal)
        _currentPieces.AddBehind(piece.Get());
    else
        _currentPieces.AddAhead(piece.Get());
    // Activation waits for the next OnUpdate. A piece that leaves before then is struck from this
    // list and is never activated.
    _piecesAnimatingIn.push_back(piece);
    ClearPreviewPiece();
    // The guidance reads the figures, so they are brought up to date first.
    HardCalculateTrackInfo();
    UpdateRaillexPreview(peiceRemoved, lastConnection);
}

// ApplySide has already taken the piece out of the array, so the figures below no longer include
// it. Its object lives on in _piecesAnimatingOut until OnUpdate finds it ready to delete.
void LoopwayManagerBehaviour::OnLoopwayPieceDisconnected(LoopwayPieceBehaviour& piece) {
    piece.OnDeactivate();
    _piecesAnimatingOut.push_back(&piece);
    std::erase(_piecesAnimatingIn, Ref<LoopwayPieceBehaviour>(&piece));
    std::erase(_currentIncorrectPieces, Ref<LoopwayPieceBehaviour>(&piece));
    if (const Ref<WrongTrackPiece> wrong = piece.GetComponent<WrongTrackPiece>())
        wrong->StopIsWrong();
    HardCalculateTrackInfo();
    UpdateRaillexPreview(true, true);
    _dynamicCameraEnabled = true;
}

// Ends the marking but leaves the list as it is; entries go when a piece disconnects or the track
// is reset.
void LoopwayManagerBehaviour::StopWrongPieces() {
    for (const Ref<LoopwayPieceBehaviour>& piece : _currentIncorrectPieces) {
        if (!piece)
            continue;
        if (const Ref<WrongTrackPiece> wrong = piece->GetComponent<WrongTrackPiece>())
            wrong->StopIsWrong();
    }
}

// Builds a piece and fits it to the outermost one on its side of the array, without adding it to
// the array. The result is empty for a portal, for a missing anchor or template, and for a
// template without the piece component.
Ref<LoopwayPieceBehaviour> LoopwayManagerBehaviour::CreateTrackPiece(const ILoopwayPiece& piece,
                                                                     const LoopwayArray& array, Ref<SceneObject> parent,
                                                                     bool initialize) {
    if (piece.ID() == LoopwayIDs::Portal)
        return {};
    if (!parent)
        parent = _trackPieceParent;
    const bool ahead = piece.StreamType() == LoopwayStreamType::AheadPortal;
    // With just the portal in the array, First and Last are both 0, so it anchors either side. The
    // cast also turns the Empty marker into null if it is not a placed piece.
    auto* anchor = dynamic_cast<LoopwayPieceBehaviour*>(array[ahead ? array.Last() : array.First()]);
    if (!anchor)
        return {};
    const LoopwayConnectorType anchorEnd = ahead ? anchor->ForwardConnectorType() : anchor->BackwardConnectorType();
    const bool reversed = piece.Orientation() == LoopwayOrientation::Reversed;
    const LoopwayConnectorType forwardEnd = reversed ? LoopwayConnectorType::B : LoopwayConnectorType::A;
    // A forward piece has A in front, so ahead of the portal it joins by B and behind it by A. A
    // reversed piece swaps the two.
    const LoopwayConnectorType ownEnd = ahead ? LoopwayUtils::GetOtherConnectorType(forwardEnd) : forwardEnd;

    const std::shared_ptr<Template> source = _database->GetLoopwayPieceFromID(piece.ID());
    if (!source)
        return {};
    StopWrongPieces();
    const Vec3 anchorPosition = anchor->GetConnectorPosition(anchorEnd);
    const Quat anchorRotation = anchor->GetConnectorRotation(anchorEnd);
    const Ref<SceneObject> object = Instantiate(source, parent);
    object->SetPosition(anchorPosition);
    object->SetRotation(anchorRotation);
    const Ref<LoopwayPieceBehaviour> created = object->GetComponent<LoopwayPieceBehaviour>();
    if (!created) {
        Destroy(object);
        return {};
    }

    if (_currentGameMode == GameMode::FreePlay && !created->FreePlayEnvs.empty()) {
        const auto& dressing = created->FreePlayEnvs[Random::Range(0, static_cast<int>(created->FreePlayEnvs.size()))];
        // Made a child of the piece before the final fit, so it turns and moves with it.
        const Ref<SceneObject> env = Instantiate(dressing, object);
        if (piece.ID() == LoopwayIDs::Finish || piece.ID() == LoopwayIDs::LongStraight)
            env->SetLocalRotation(Math::AngleAxis(Random::Range(0, 2) == 0 ? 0.f : 180.f, Math::Up));
    }

    // The two connectors must face each other, so the reverse of the new piece's connector
    // direction is turned onto the anchor's forward direction.
    const Vec3 ownBackward = -(created->GetConnectorRotation(ownEnd) * Math::Forward);
    const Vec3 anchorForward = anchorRotation * Math::Forward;
    object->SetRotation(FromToRotation(ownBackward, anchorForward) * object->Rotation());
    // Follows the rotation, because turning the piece moves its connector. What is left is a plain
    // shift: with the connector at z 1.5 and the anchor at z 2, the piece moves by 0.5.
    object->SetPosition(object->Position() + (anchorPosition - created->GetConnectorPosition(ownEnd)));

    // Set before OnInstantiate, so that it finds the piece's side, orientation and ID in place.
    created->SetOrientation(piece.Orientation());
    created->SetStreamType(piece.StreamType());
    created->SetID(piece.ID());
    if (initialize)
        created->OnInstantiate();
    return created;
}

// The portal has its own way in because CreateTrackPiece needs an anchor, and the portal is the
// first piece there is.
Ref<LoopwayPieceBehaviour> LoopwayManagerBehaviour::CreatePortal(Vec3 location, Quat rotation,
                                                                 Ref<SceneObject> parent) {
    const std::shared_ptr<Template> source = _database->GetLoopwayPortal();
    if (!source)
        return {};
    StopWrongPieces();
    const Ref<SceneObject> object = Instantiate(source, parent);
    object->SetPosition(location);
    object->SetRotation(rotation);
    const Ref<LoopwayPieceBehaviour> portal = object->GetComponent<LoopwayPieceBehaviour>();
    if (!portal)
        return {};
    portal->SetID(LoopwayIDs::Portal);
    portal->OnInstantiate();
    return portal;
}

// Just makes the manager forget the piece; the caller destroys the object.
void LoopwayManagerBehaviour::DestroyPiece(Ref<LoopwayPieceBehaviour> piece) {
    std::erase(_piecesAnimatingIn, piece);
    std::erase(_piecesAnimatingOut, piece);
    std::erase(_currentIncorrectPieces, piece);
    if (piece == _currentPreviewPiece)
        _currentPreviewPiece = nullptr;
}

// The array is replaced before the objects are destroyed, so it keeps no pointers to them.
// Building it from the portal alone also sets both of the portal's links to Empty, which cuts
// those to the old neighbours.
void LoopwayManagerBehaviour::ResetTrack() {
    if (!_started)
        return;
    _currentPieces = LoopwayArray(_portal.Get(), false);
    _dynamicCameraEnabled = true;
    const std::vector<Ref<SceneObject>> children = _trackPieceParent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Ref<LoopwayPieceBehaviour> piece = (*child)->GetComponent<LoopwayPieceBehaviour>())
            DestroyPiece(piece);
        Destroy(*child);
    }
    _currentIncorrectPieces.clear();
    for (const Ref<SceneObject>& example : _completeTrackParent->Children())
        example->SetActive(true);
    ClearPreviewPiece();
}

// The portal and the previews are updated before the signal, so listeners see the new state.
void LoopwayManagerBehaviour::OnBoosterAttached() {
    if (_portal)
        _portal->OnActivate();
    if (_currentGameMode == GameMode::Campaign && _designedConfiguration)
        CreateExamplePreview();
    UpdateRaillexPreview(false, true);
    BoosterAttached();
}

void LoopwayManagerBehaviour::OnBoosterDetached() {
    if (_portal)
        _portal->OnDeactivate();
    UpdateRaillexPreview(false, true);
    BoosterDetached();
    DeleteExamplePreview();
}

void LoopwayManagerBehaviour::OnLoopwayReset() {
    ResetTrack();
    UpdateRaillexPreview(false, true);
}

// Recalculates the figures from nothing on each call, first for the whole track and then for the
// stretch from the portal to the finish. Without a finish piece the second set stays at zero.
void LoopwayManagerBehaviour::HardCalculateTrackInfo() {
    if (!_started)
        return;
    _trackLengthTotal = 0;
    _trackNumJumpsTotal = 0;
    _trackNumLoopsTotal = 0;
    _trackIsUsingFinish = false;
    _trackLengthToFinish = 0;
    _trackNumJumpsToFinish = 0;
    _trackNumLoopsToFinish = 0;
    _trackHasChicane = false;
    const LoopwayArray& track = _currentPieces;
    if (const ILoopwayPiece* portal = track[0])
        _trackLengthTotal += LoopwayUtils::GetTrackPieceLengthToyMeters(portal->ID());
    bool finishBehind = false;
    for (const int index : track.BuildIndices()) {
        // The portal's length was added above. A ring's build order includes index 0 and a line's
        // does not, so skipping it counts the portal once in both cases.
        if (index == 0)
            continue;
        const ILoopwayPiece& piece = *track[index];
        _trackLengthTotal += LoopwayUtils::GetTrackPieceLengthToyMeters(piece.ID());
        if (piece.ID() == LoopwayIDs::Finish) {
            _trackIsUsingFinish = true;
            finishBehind = index < 0;
        }
        // Orientation matters for a jump, so the same piece may count one way round and not the
        // other. No piece counts as both a jump and a loop.
        if (LoopwayUtils::IsTrackPieceAJump(piece.ID(), piece.Orientation()))
            ++_trackNumJumpsTotal;
        else if (LoopwayUtils::IsTrackPieceALoop(piece.ID()))
            ++_trackNumLoopsTotal;
        if (piece.ID() == LoopwayIDs::Corner && index + 1 < TrackTotalPieces() &&
            track[index + 1]->ID() == LoopwayIDs::Corner)
            _trackHasChicane = true;
    }
    // `track` refers to the same array, so the walks below already see the new loop state.
    _trackIsLooped = _currentPieces.HardCalculateTrackLoop();
    if (!_trackIsUsingFinish)
        return;
    _trackLengthToFinish = LoopwayUtils::PortalStartLength;
    // On an open line, driving forward from the portal never reaches a finish behind it, so just
    // the portal's start length remains.
    if (finishBehind && !_trackIsLooped)
        return;
    const auto endLength = [](const ILoopwayPiece& finish) {
        return finish.Orientation() == LoopwayOrientation::Forward ? LoopwayUtils::FinishEndLength
                                                                   : LoopwayUtils::FinishEndLengthReversed;
    };
    const auto countToFinish = [&](const ILoopwayPiece& piece) {
        if (LoopwayUtils::IsTrackPieceAJump(piece.ID(), piece.Orientation()))
            ++_trackNumJumpsToFinish;
        else if (LoopwayUtils::IsTrackPieceALoop(piece.ID()))
            ++_trackNumLoopsToFinish;
    };
    // A finish ahead ends the sum here, with an end length that depends on which way round the
    // piece lies. Otherwise the whole side ahead is counted and the ring goes on behind.
    for (const int index : track.AheadIndices()) {
        const ILoopwayPiece& piece = *track[index];
        if (piece.ID() == LoopwayIDs::Finish) {
            _trackLengthToFinish += endLength(piece);
            return;
        }
        countToFinish(piece);
        _trackLengthToFinish += LoopwayUtils::GetTrackPieceLengthToyMeters(piece.ID());
    }
    // Reached when a ring has its finish behind the portal. Pieces between the finish and the
    // portal are skipped, as a car gets to them after the finish. With a straight at -1, the
    // finish at -2 and a corner at -3, counting starts at -2.
    bool reached = false;
    for (const int index : track.BehindIndices()) {
        const ILoopwayPiece& piece = *track[index];
        if (!reached && piece.ID() != LoopwayIDs::Finish)
            continue;
        if (!reached) {
            reached = true;
            _trackLengthToFinish += endLength(piece);
        }
        countToFinish(piece);
        _trackLengthToFinish += LoopwayUtils::GetTrackPieceLengthToyMeters(piece.ID());
    }
}

// Frames the built pieces, the preview piece and, in Campaign, the complete example track. Their
// area corners give a box on the ground, from which the distance and the aim follow.
void LoopwayManagerBehaviour::UpdateCamera() {
    if (!viewCamera)
        return;
    std::vector<Vec3> points;
    const auto gather = [&](const ILoopwayPiece* piece) {
        if (const auto* placed = dynamic_cast<const LoopwayPieceBehaviour*>(piece)) {
            const std::vector<Vec3> corners = placed->AreaCorners();
            points.insert(points.end(), corners.begin(), corners.end());
        }
    };
    if (_currentGameMode == GameMode::Campaign && _completeTrack) {
        for (const ILoopwayPiece* piece : _completeTrack->Pieces())
            gather(piece);
    }
    for (const ILoopwayPiece* piece : _currentPieces.Pieces())
        gather(piece);
    if (_currentPreviewPiece)
        gather(_currentPreviewPiece.Get());

    Camera& camera = *viewCamera;
    SceneObject& cameraObject = camera.GetObject();
    // Used when there is nothing to frame: the camera then heads for the origin.
    float distance = 0.01f;
    Vec3 centre{0};
    if (!points.empty()) {
        Vec3 low = points.front(), high = points.front();
        for (const Vec3& point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        centre = {(low.x + high.x) * 0.5f, 0, (low.z + high.z) * 0.5f};
        const float t = std::tan(camera.fieldOfView * 0.5f * Math::Deg2Rad);
        // The lower limit keeps a very small frame area from pushing the camera out to an extreme
        // distance.
        const Vec2 area = glm::clamp(FrameArea.size, Vec2(MinimumFrameShare), Vec2(1));
        // The larger of the distances that depth and width need, with a margin of 10. With t = 1,
        // depth 30 and area.y 0.5, depth needs 20 / 0.5 = 40; width 50, aspect 2 and area.x 1 need
        // 30 / 2 = 15, so 40 wins.
        distance = std::max((high.z - low.z + 10) * 0.5f / t / area.y,
                            (high.x - low.x + 10) * 0.5f / t / camera.Aspect() / area.x) +
                   CameraRadius;
        // An area off the view's middle: the camera stands aside so that the track's centre shows in its middle.
        const Vec2 offset = FrameArea.Center() * 2.f - 1.f;
        // distance * t is half the view's height at that distance. A frame area centred at x 0.75
        // gives an offset of 0.5, so the camera moves left by half of the half-width and the track
        // appears to the right.
        centre -= (offset.x * camera.Aspect() * cameraObject.Right() + offset.y * cameraObject.Up()) * distance * t;
    }
    const Vec3 target = centre - distance * cameraObject.Forward();
    // Each call covers 15 percent of what is left: a gap of 10 shrinks to 8.5. The rotation eases
    // back in the same way.
    Vec3 position = Math::Lerp(cameraObject.Position(), target, 0.15f);
    cameraObject.SetRotation(Math::Slerp(cameraObject.Rotation(), _originalDynamicCameraRotation, 0.15f));
    position.z += CameraZPos * position.y;
    cameraObject.SetPosition(position);
}

void LoopwayWorldBehaviour::Bind(Fields& fields) {
    fields.Optional("_celebrationAnimators", _celebrationAnimators);
}

// Entries may be null, so each is checked before its animation is started.
void LoopwayWorldBehaviour::PlayCelebrationAnimations() {
    for (const Ref<Animator>& animator : _celebrationAnimators) {
        if (animator)
            animator->Play("Play");
    }
}

REGISTER_COMPONENT(LoopwayManagerBehaviour);
REGISTER_COMPONENT(LoopwayWorldBehaviour);

} // namespace Loopway
