/*
 * Guides the player in building a designed campaign track: it lays out example pieces, previews
 * the next piece to add, marks wrong ones and celebrates a finished track. UpdateRaillexPreview
 * drives this by comparing _currentPieces with _expectedConfiguration, which settles the preview,
 * _currentIncorrectPieces and, from those two and the booster, _isTrackFinished. That flag then
 * decides between dropping the running laps, celebrating at once and first attaching an end cap
 * through a routine. Telemetry about a track change waits in _mostRecentTelemetryEvent until the
 * same update has reached its verdict.
 */
#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"
#include "loopway/pieces/loopway_piece_behaviour.h"

namespace Loopway {
namespace {

// Gives null both for a null slot and for a piece that is a plain record with no 3D object, so
// callers test the result.
LoopwayPieceBehaviour* Placed(ILoopwayPiece* piece) {
    return dynamic_cast<LoopwayPieceBehaviour*>(piece);
}

} // namespace

// The id has to match, while a designed orientation of Any accepts either way round. A design of
// Corner, Forward rejects a Corner laid Reversed; Corner, Any takes both. During an FTUE race
// nothing counts as incorrect.
bool LoopwayManagerBehaviour::IsPieceConsideredIncorrect(const ILoopwayPiece& piece,
                                                         const ILoopwayPiece& configuration) const {
    if (IsFTUERace)
        return false;
    return !(piece.ID() == configuration.ID() && (configuration.Orientation() == LoopwayOrientation::Any ||
                                                  configuration.Orientation() == piece.Orientation()));
}

void LoopwayManagerBehaviour::CreateExamplePreview() {
    if (!_started || !_designedConfiguration)
        return;
    DeleteExamplePreview();
    // The track has to exist before the lambda runs, which dereferences it both to create a piece
    // and to add it.
    _completeTrack.emplace(_portal.Get(), false);
    // Each side is laid out from the portal outward, so that every piece finds its neighbour in place.
    const auto place = [&](int index) {
        const ILoopwayPiece& designed = *_expectedConfiguration[index];
        const Ref<LoopwayPieceBehaviour> piece =
            CreateTrackPiece(designed, *_completeTrack, _completeTrackParent, false);
        if (!piece)
            return false;
        piece->SetOverrideMaterials(_database->ExamplePieceMaterial);
        piece->SetIsDressingVisible(false);
        if (designed.StreamType() == LoopwayStreamType::BehindPortal)
            _completeTrack->AddBehind(piece.Get());
        else
            _completeTrack->AddAhead(piece.Get());
        return true;
    };
    // A piece that can't be created ends its own side only; the other side is still laid out.
    for (const int index : _expectedConfiguration.AheadIndices()) {
        if (!place(index))
            break;
    }
    for (const int index : _expectedConfiguration.BehindIndices()) {
        if (!place(index))
            break;
    }
    if (_trackIsLooped)
        _completeTrack->SetIsLooped(true);
}

void LoopwayManagerBehaviour::DeleteExamplePreview() {
    if (_completeTrackParent) {
        const std::vector<Ref<SceneObject>> children = _completeTrackParent->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            Destroy(*child);
    }
    _completeTrack.reset();
}

// Undoes PlaceNextPiecePreview: the preview goes and the example it had hidden comes back. Both
// members are reset, so a second call in a row changes nothing.
void LoopwayManagerBehaviour::ClearPreviewPiece() {
    if (_currentPreviewPiece)
        Destroy(Ref<SceneObject>(&_currentPreviewPiece->GetObject()));
    _currentPreviewPiece = nullptr;
    if (_completeTrack && _previewExampleIndex) {
        if (LoopwayPieceBehaviour* example = Placed((*_completeTrack)[*_previewExampleIndex]))
            example->SetActive(true);
    }
    _previewExampleIndex.reset();
}

void LoopwayManagerBehaviour::PlaceNextPiecePreview(const ILoopwayPiece& designed, int index) {
    // Only one preview is kept: a second one replaces the first.
    ClearPreviewPiece();
    const Ref<LoopwayPieceBehaviour> preview = CreateTrackPiece(designed, _currentPieces, {}, false);
    if (preview) {
        preview->SetOverrideMaterials(_database->nextPieceMaterial);
        preview->SetIsDressingVisible(false);
        _currentPreviewPiece = preview;
    }
    // The example at this index would coincide with the preview, so it is hidden and its index
    // kept for ClearPreviewPiece.
    if (_completeTrack) {
        if (LoopwayPieceBehaviour* example = Placed((*_completeTrack)[index])) {
            example->SetActive(false);
            _previewExampleIndex = index;
        }
    }
}

void LoopwayManagerBehaviour::ShowExamplePieces() {
    if (!_completeTrack)
        return;
    const LoopwayArray& examples = *_completeTrack;
    const auto show = [&](int index, bool built) {
        LoopwayPieceBehaviour* example = Placed(examples[index]);
        if (!example)
            return;
        // The built flag is tested first, so _currentPieces isn't read past the player's last
        // piece. With pieces built up to index 2, the examples at 3 and 4 stay visible, and those
        // at 1 and 2 hide if they match.
        const bool same = built && LoopwayUtils::IsPieceConsideredSame(*_currentPieces[index], *example);
        example->SetActive(!same);
    };
    for (const int index : examples.AheadIndices())
        show(index, index <= _currentPieces.Last());
    for (const int index : examples.BehindIndices())
        show(index, index >= _currentPieces.First());
    if (examples.IsLooped()) {
        for (const int index : _currentPieces.BehindIndices())
            show(index, true);
    }
}

// The order matters: preview and wrong pieces are settled first, the finished flag is derived from
// them, and only then come the state change, telemetry, cap and celebration. Without a booster the
// track is reset and can't count as finished.
void LoopwayManagerBehaviour::UpdateRaillexPreview(bool peiceRemoved, bool lastConnection) {
    if (!_started)
        return;
    if (_currentGameMode != GameMode::Campaign || !_designedConfiguration) {
        if (!IsBoosterConnected())
            ResetTrack();
        else
            HardCalculateTrackInfo();
        return;
    }
    const bool booster = IsBoosterConnected();
    if (booster) {
        _currentPieces.SetIsLooped(_trackIsLooped);
        ShowExamplePieces();
        ClearPreviewPiece();
        const LoopwayArray& designed = _expectedConfiguration;
        if (designed.IsLooped()) {
            for (const int l : designed.AheadIndices()) {
                // The count guards the comparison: with two pieces ahead and l at 3, 2 < 3 already
                // asks for a preview and slot 3 isn't examined.
                if (_currentPieces.PiecesCountAhead() < l ||
                    IsPieceConsideredIncorrect(*_currentPieces[l], *designed[l])) {
                    PlaceNextPiecePreview(*designed[l], l);
                    break;
                }
            }
            for (const int l : designed.BehindIndices()) {
                // Indices behind the portal are negative: one piece behind and l at -2 gives 1 <
                // 2. A preview placed here replaces one set by the loop above.
                if (_currentPieces.PiecesCountBehind() < -l ||
                    IsPieceConsideredIncorrect(*_currentPieces[l], *designed[l])) {
                    PlaceNextPiecePreview(*designed[l], l);
                    break;
                }
            }
            // The counts can ask for a preview although every slot of the ring compares as
            // correct; it is then withdrawn.
            const bool anyIncorrect = std::ranges::any_of(designed.BuildIndices().ToVector(), [&](int index) {
                return IsPieceConsideredIncorrect(*_currentPieces[index], *designed[index]);
            });
            if (!anyIncorrect)
                ClearPreviewPiece();
        } else {
            for (const int l : designed.BuildIndices()) {
                if (IsPieceConsideredIncorrect(*_currentPieces[l], *designed[l])) {
                    PlaceNextPiecePreview(*designed[l], l);
                    break;
                }
            }
        }
    } else {
        ResetTrack();
    }

    // Fills _currentIncorrectPieces, which the preview's visibility, the finished flag and the
    // telemetry below depend on.
    MarkWrongPieces();
    if (_currentPreviewPiece)
        _currentPreviewPiece->SetActive(_currentIncorrectPieces.empty());
    for (const Ref<LoopwayPieceBehaviour>& wrong : _currentIncorrectPieces) {
        wrong->SetOverrideMaterials(_database->WrongPieceMaterial);
        wrong->SetIsDressingVisible(false);
    }
    _isTrackFinished = _currentIncorrectPieces.empty() && !_currentPreviewPiece && booster;
    if (lastConnection)
        TrackStateChanged(_isTrackFinished, !_currentIncorrectPieces.empty(), TrackTotalPieces(), peiceRemoved);
    // Has to follow the assignment of _isTrackFinished, which the record reports.
    PostDecisionRecord();

    // Stopped before the cap is removed, since a routine still waiting could otherwise create
    // another _endCap afterwards.
    _attachEndPieceRoutine.Stop();
    _attachEndPieceRoutine = {};
    if (_endCap) {
        Destroy(Ref<SceneObject>(&_endCap->GetObject()));
        _endCap = nullptr;
    }
    if (!_isTrackFinished) {
        ResetCarsDoingLaps();
        SetTrackFinishedCelebration(false);
    } else if (!_requireEndPiece || IsFTUERace) {
        SetTrackFinishedCelebration(true);
    } else {
        _attachEndPieceRoutine = RoutineRunner::StartRoutine(AttachEndPieceAndPlay());
    }
}

void LoopwayManagerBehaviour::MarkWrongPieces() {
    StopWrongPieces();
    _currentIncorrectPieces.clear();
    const LoopwayArray& designed = _expectedConfiguration;
    // Once a piece is wrong, those farther out on its side are listed too, even if they match:
    // with 1 right, 2 wrong and 3 right, the list gets 2 and 3.
    bool wrong = false;
    for (const int index : _currentPieces.AheadIndices()) {
        LoopwayPieceBehaviour* piece = Placed(_currentPieces[index]);
        if (!piece)
            continue;
        wrong = wrong || IsPieceConsideredIncorrect(*piece, *designed[index]);
        if (!wrong)
            continue;
        StopWrongPieces();
        _currentIncorrectPieces.push_back(piece);
        if (const Ref<WrongTrackPiece> motion = piece->GetComponent<WrongTrackPiece>())
            motion->StartIsWrong();
    }
    // The sides are judged separately, so a mistake ahead doesn't condemn the pieces behind. Wrong
    // pieces behind are listed but not set in motion.
    wrong = false;
    for (const int index : _currentPieces.BehindIndices()) {
        LoopwayPieceBehaviour* piece = Placed(_currentPieces[index]);
        if (!piece)
            continue;
        wrong = wrong || IsPieceConsideredIncorrect(*piece, *designed[index]);
        if (wrong)
            _currentIncorrectPieces.push_back(piece);
    }
}

// Sends at most one decision for each stored change: the event is dropped at the end, with or
// without analytics, so later updates find nothing to post.
void LoopwayManagerBehaviour::PostDecisionRecord() {
    if (!_mostRecentTelemetryEvent)
        return;
    TrackChangeEvent decision = *_mostRecentTelemetryEvent;
    decision.expectedtracksetup = telemetryExpectedSetupBuilder;
    decision.circuitcompleted = _isTrackFinished ? 1 : 0;
    decision.context = "Decision";
    decision.correctpiece = _currentIncorrectPieces.empty() ? "Yes" : "No";
    decision.isloop = _trackIsLooped;
    decision.uniqueraceid = UniqueRaceId;
    if (auto* analytics = Analytics())
        analytics->PostTrackChangeEvent(decision);
    _mostRecentTelemetryEvent.reset();
}

void LoopwayManagerBehaviour::OnLoopwayTrackChangeTelemetry(TrackChangeEvent& telemetry) {
    telemetry.isloop = _trackIsLooped;
    telemetry.uniqueraceid = UniqueRaceId;
    if (_designedConfiguration) {
        telemetry.expectedtracksetup = telemetryExpectedSetupBuilder;
        telemetry.circuitcompleted = _isTrackFinished ? 1 : 0;
    }
    _mostRecentTelemetryEvent = std::make_shared<TrackChangeEvent>(telemetry);
}

// Ids behind the portal come first, then P, then those ahead: id 4 behind with 2 and 3 ahead gives
// 4_P_2_3.
void LoopwayManagerBehaviour::BuildExpectedTrackTelemetryString(const LoopwayArray& pieces) {
    std::string& text = telemetryExpectedSetupBuilder;
    text.clear();
    text.reserve(TELEMETRY_CHARACTERS_PER_PIECE * TELEMETRY_RESERVE_PIECES);
    for (const int index : pieces.BehindIndices())
        text += std::to_string(static_cast<int>(pieces[index]->ID())) + "_";
    text += "P";
    for (const int index : pieces.AheadIndices())
        text += "_" + std::to_string(static_cast<int>(pieces[index]->ID()));
}

Routine LoopwayManagerBehaviour::AttachEndPieceAndPlay() {
    co_await Seconds{0.5f};
    const ILoopwayPiece* last = _currentPieces[TrackTotalPieces() - 1];
    const bool lastForward = last && last->Orientation() == LoopwayOrientation::Forward;
    // The cap faces against the last piece, and a corner flips that again: after a Forward
    // straight it is Reversed, after a Forward corner it is Forward.
    bool capForward = !lastForward;
    if (last && last->ID() == LoopwayIDs::Corner)
        capForward = !capForward;
    const LoopwayPieceConfiguration record(LoopwayIDs::Cap,
                                           capForward ? LoopwayOrientation::Forward : LoopwayOrientation::Reversed,
                                           LoopwayStreamType::AheadPortal);
    Ref<LoopwayPieceBehaviour> cap = CreateTrackPiece(record, _currentPieces, {}, true);
    if (cap) {
        cap->SetOverrideMaterials(_database->nextPieceMaterial);
        cap->SetIsDressingVisible(false);
        SceneObject& object = cap->GetObject();
        const Vec3 final = object.Position();
        const Vec3 moved = final + object.Forward() * (capForward ? 3.f : -3.f);
        object.SetPosition(moved);
        co_await Seconds{0.25f};
        for (float progress = 0; cap && progress < 1;) {
            co_await NextFrame{};
            // The slide lasts 0.375 s: a frame of 0.025 s adds about 0.067, so 15 of them reach 1.
            // The clamp prevents overshooting.
            progress = std::min(progress + Time::Delta() / 0.75f * 2, 1.f);
            // The cap may have been destroyed during the wait, so it is tested again after each
            // frame.
            if (cap)
                cap->GetObject().SetPosition(Math::Lerp(moved, final, progress));
        }
        if (cap)
            Destroy(Ref<SceneObject>(&cap->GetObject()));
        // The sliding cap wore the preview material; a fresh one without it takes its place and is
        // kept for the next update to remove.
        _endCap = CreateTrackPiece(record, _currentPieces, {}, true);
    }
    co_await Seconds{1};
    SetTrackFinishedCelebration(_isTrackFinished);
    _attachEndPieceRoutine = {};
}

void LoopwayManagerBehaviour::SetTrackFinishedCelebration(bool Enabled) {
    if (_currentGameMode != GameMode::Campaign)
        return;
    if (Enabled && _loopwayWorldBehaviour)
        _loopwayWorldBehaviour->PlayCelebrationAnimations();
    if (_stadiumParent) {
        _stadiumParent->SetActive(Enabled);
        if (const Ref<Animator> animator = _stadiumParent->GetComponent<Animator>())
            animator->Play("Entry");
    }
    if (viewCamera && _designedConfiguration && !_designedConfiguration->TrackCompleteCameraAnimation.empty()) {
        if (const Ref<Animator> animator = viewCamera->GetComponent<Animator>()) {
            animator->SetEnabled(Enabled);
            // The dynamic camera and the camera animator take turns, so that they don't both steer
            // the view.
            _dynamicCameraEnabled = !Enabled;
            animator->Play(_designedConfiguration->TrackCompleteCameraAnimation);
        }
    }
    // Remembered even when there is no car yet: LoadSelectedCar reads it once the car has arrived.
    carShouldAnimate = Enabled;
    if (_previewCar && _designedConfiguration && !_designedConfiguration->PreviewCarAnimator.empty())
        StartCarAnimation(Enabled);
}

// Prefers the state named by the design and falls back to Entry. A car without an Animator is left
// as it is, neither shown nor hidden.
void LoopwayManagerBehaviour::StartCarAnimation(bool Enabled) {
    if (!_previewCar)
        return;
    if (const Ref<Animator> animator = _previewCar->GetComponent<Animator>()) {
        if (_designedConfiguration && animator->HasState(_designedConfiguration->PreviewCarAnimator))
            animator->Play(_designedConfiguration->PreviewCarAnimator);
        else if (animator->HasState("Entry"))
            animator->Play("Entry");
        _previewCar->SetActive(Enabled);
    }
}

} // namespace Loopway
