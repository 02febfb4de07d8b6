/*
 * Runs the agile screen as a cycle of two phases. A scanned car starting a lap switches Build to
 * Play, and a change to the track or a detached portal switches back. Each switch closes the
 * server's mini-game for the old phase and opens the next through one ordered request queue, while
 * laps gather in _stats until the Play phase's end carries them off. Challenges run during Play;
 * the skill challenge takes over the panels with a countdown and finishes with an interstitial.
 * Once ScreenExiting is set, track events change the phase no more.
 */
#include "loopway/agile/agile_mode_screen.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/agile/agile_challenge_card.h"
#include "loopway/agile/agile_challenge_manager.h"
#include "loopway/agile/agile_cta.h"
#include "loopway/agile/agile_mode_meta_state_context.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_portal_output.h"
#include "loopway/loopway_utils.h"
#include "minigames/speedtrap/speedtrap_leaderboard.h"
#include "minigames/widgets/rq_race_countdown_behaviour.h"
#include "minigames/widgets/slider_view_behaviour.h"

#include <deque>
#include <stdexcept>

namespace Loopway {

REGISTER_COMPONENT(AgileWorldBehaviour);
REGISTER_COMPONENT(InterstitialBehaviour);

namespace {

/// Scene lengths are toy metres; the keys that every mode shares hold full-size ones.
constexpr float ToyToFullSizeMetres = 64;

/// The phase requests of one visit, sent one after another, each once the reply to the one before has come, so that
/// the server sees every phase's start before its end and the end before the next start.
struct PhaseRequests {
    // Requests still to be sent, oldest at the front; the one being sent has already been taken
    // out.
    std::deque<std::shared_ptr<BackendRequest>> pending;
    // True while a SendInOrder loop is draining the queue, so that Queue doesn't start a second
    // one beside it.
    bool sending = false;
};

// Takes the queue as a shared pointer by value, because the routine is suspended between requests
// and must keep the queue alive for itself.
Routine SendInOrder(std::shared_ptr<PhaseRequests> queue) {
    queue->sending = true;
    while (!queue->pending.empty()) {
        const std::shared_ptr<BackendRequest> request = queue->pending.front();
        queue->pending.pop_front();
        // Looked up afresh for each request, since the backend may have changed during the wait.
        // Without one the request is dropped and the loop goes on to the next, so the queue still
        // empties.
        const Ref<BackendManager> backend = BackendManager::Instance();
        if (!backend)
            continue;
        const std::shared_ptr<BackendResult> result = backend->Send(*request, BackendManager::DefaultTimeoutMillis);
        // The request and its result are locals of the routine and so stay alive until the reply
        // is in. Requests queued in the meantime are picked up by the loop's next test.
        co_await result;
    }
    queue->sending = false;
}

// The queue is static and not a member of the screen, so an end queued while the screen closes
// doesn't depend on the controller's lifetime.
std::shared_ptr<PhaseRequests>& Requests() {
    static std::shared_ptr<PhaseRequests> queue = std::make_shared<PhaseRequests>();
    return queue;
}

void Queue(std::shared_ptr<BackendRequest> request) {
    const std::shared_ptr<PhaseRequests> queue = Requests();
    queue->pending.push_back(std::move(request));
    // A running loop will reach the new request by itself; a second loop would send it without
    // waiting for the earlier reply.
    if (!queue->sending)
        RoutineRunner::StartRoutine(SendInOrder(queue));
}

void ShowObject(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A missing animator or a state it doesn't have is skipped, so callers can name a panel state
// without checking the view's set-up first.
void PlayPanel(const Ref<Animator>& animator, const std::string& state) {
    if (animator && animator->HasState(state))
        animator->Play(state, 0, 0.0f);
}

} // namespace

// The agile world.

void AgileWorldBehaviour::Bind(Fields& fields) {
    fields.Optional("_winTimeline", _winTimeline);
}

void AgileWorldBehaviour::PlaySkillChallengeWinInterstitial() {
    if (!_winTimeline)
        return;
    _winTimeline->GetObject().SetActive(true);
    _winTimeline->Play();
}

// Undoes the start in reverse order: playback is stopped first, then the object is hidden.
void AgileWorldBehaviour::StopSkillChallengeWinInterstitial() {
    if (!_winTimeline)
        return;
    _winTimeline->Stop();
    _winTimeline->GetObject().SetActive(false);
}

// The interstitial.

void ColourChangeGroup::Bind(Fields& fields) {
    fields.Optional("WinColor", WinColor);
    fields.Optional("LoseColor", LoseColor);
    fields.Optional("ImagesToTint", ImagesToTint);
    fields.Optional("ShadowsToTint", ShadowsToTint);
}

// The two texts are required because Setup writes to them without a null test; the timeline is
// optional, and PlayAnim tests it.
void InterstitialBehaviour::Bind(Fields& fields) {
    fields.Optional("ColourChangeGroups", _colourChangeGroups);
    fields.Optional("_timeline", _timeline);
    fields.Required("HeadingText", _headingText);
    fields.Required("WinOrLoseText", _winOrLoseText);
    fields.Optional("_winHeadingKey", _winHeadingKey);
    fields.Optional("_loseHeadingKey", _loseHeadingKey);
    fields.Optional("_winKeys", _winKeys);
    fields.Optional("_loseKeys", _loseKeys);
    fields.Optional("_winVoices", _winVoices);
    fields.Optional("_loseVoices", _loseVoices);
}

void InterstitialBehaviour::SetColours(AgileInterstitialState state) {
    for (const ColourChangeGroup& group : _colourChangeGroups) {
        // Everything but Lose takes the winning colour, so a further state would be tinted as a
        // win before Setup rejects it.
        const Color colour = state == AgileInterstitialState::Lose ? group.LoseColor : group.WinColor;
        for (const Ref<Image>& image : group.ImagesToTint) {
            if (image)
                image->SetColor(colour);
        }
        for (const Ref<Text>& shadow : group.ShadowsToTint) {
            if (shadow)
                shadow->SetColor(colour);
        }
    }
}

// Picks one key at random and remembers the voice at the same index for PlayAnim, so that the
// spoken line matches the text shown.
std::string InterstitialBehaviour::PickRandomText(const std::vector<std::string>& keys,
                                                  const std::vector<VOSoundGroup>& voices) {
    if (keys.empty())
        return "";
    // The upper bound is excluded: three keys give an index of 0, 1 or 2. If there are just two
    // voices, index 2 has no partner and a default sound group is stored instead.
    const int index = Random::Range(0, static_cast<int>(keys.size()));
    _pickedVoice = index < static_cast<int>(voices.size()) ? voices[index] : VOSoundGroup{};
    return Localise(keys[index]);
}

// Has to run before PlayAnim, as the voice played there is the one chosen here along with the
// text.
void InterstitialBehaviour::Setup(AgileInterstitialState state) {
    SetColours(state);
    switch (state) {
    case AgileInterstitialState::Lose:
        _headingText->SetText(Localise(_loseHeadingKey));
        _winOrLoseText->SetText(PickRandomText(_loseKeys, _loseVoices));
        return;
    case AgileInterstitialState::Won:
        _headingText->SetText(Localise(_winHeadingKey));
        _winOrLoseText->SetText(PickRandomText(_winKeys, _winVoices));
        return;
    }
    throw std::out_of_range("Unknown interstitial state");
}

// Finishes when the timeline stops playing, which lets the caller hide the interstitial straight
// after awaiting it. With no timeline it ends at once, and no voice is played either.
Routine InterstitialBehaviour::PlayAnim() {
    if (!_timeline || !_timeline->GetTimeline())
        co_return;
    // The wait below tests this copy on every poll instead of the member, so it needs nothing from
    // this object while suspended, and it also ends if the reference goes empty.
    const Ref<PlayableDirector> timeline = _timeline;
    timeline->time = 0;
    timeline->Play();
    if (!_pickedVoice.EventString.empty())
        AudioManagerSound::PlayVO(_pickedVoice);
    co_await While{[timeline] { return timeline && timeline->IsPlaying(); }};
}

// The view.

void AgileModeViewBehaviour::Bind(Fields& fields) {
    // The base class binds its own fields first. Object references read as optional below are
    // tested for null before the screen uses them, while required ones such as LeaderBoard and
    // CallToAction are used directly; a field moved from one group to the other needs its uses
    // changed too.
    UIScreenViewBehaviour::Bind(fields);
    fields.Required("LeaderBoard", LeaderBoard);
    fields.Optional("Countdown", Countdown);
    fields.Required("CallToAction", CallToAction);
    fields.Required("PlayModeContainer", PlayModeContainer);
    fields.Required("DashBoardContainer", DashBoardContainer);
    fields.Required("RPMSlider", RPMSlider);
    fields.Required("LapTimeSlider", LapTimeSlider);
    fields.Required("SpeedSlider", SpeedSlider);
    fields.Optional("RPMBlueGlow", RPMBlueGlow);
    fields.Optional("RPMRedGlow", RPMRedGlow);
    fields.Optional("RPMSpinner", RPMSpinner);
    fields.Optional("RPMRedLine", RPMRedLine);
    fields.Optional("HowToBuild", HowToBuild);
    fields.Optional("OrientationText", OrientationText);
    fields.Optional("EnduranceChallengePannel", EnduranceChallengePannel);
    fields.Optional("SkillChallengePannel", SkillChallengePannel);
    fields.Required("ChallengeViews", ChallengeViews);
    fields.Optional("ChallengeViewBigSkill", ChallengeViewBigSkill);
    fields.Required("InterstitialBehaviour", Interstitial);
    fields.Optional("ChallengePanelTab", ChallengePanelTab);
    fields.Optional("LeaderboardPanelTab", LeaderboardPanelTab);
    fields.Optional("ChallengePanelAnimator", ChallengePanelAnimator);
    fields.Optional("LeaderboardPanelAnimator", LeaderboardPanelAnimator);
    fields.Optional("BuildCameraRadius", BuildCameraRadius);
    fields.Optional("PlayCameraRadius", PlayCameraRadius);
    fields.Optional("BuildFrame", BuildFrame);
    fields.Optional("PlayFrame", PlayFrame);
    for (auto [name, sound] : {std::pair{"AudioPieceAdded", &AudioPieceAdded},
                               {"AudioPieceRemoved", &AudioPieceRemoved},
                               {"AudioPiecePortal", &AudioPiecePortal},
                               {"AudioLapComplete", &AudioLapComplete},
                               {"AudioLeaderboardClose", &AudioLeaderboardClose},
                               {"AudioLeaderboardOpen", &AudioLeaderboardOpen},
                               {"AudioChallengePanelClose", &AudioChallengePanelClose},
                               {"AudioChallengePanelOpen", &AudioChallengePanelOpen}})
        fields.Optional(name, *sound);
}

void TrackFrame::Bind(Fields& fields) {
    fields.Optional("Above", Above);
    fields.Optional("Below", Below);
    fields.Optional("Left", Left);
    fields.Optional("Right", Right);
}

// Works out the part of the window that the panels leave free, as fractions of the window's size.
// With a 1920 by 1080 window, a left panel ending at x 480 and a right one starting at x 1440, the
// result starts at (0.25, 0) and has size (0.5, 1).
Rect TrackFrame::Area() const {
    const Vec2 window = Input::ScreenSize();
    Vec2 low{0}, high = window;
    // A panel slid out of the window, or hidden, frees its side.
    const auto each = [&](const std::vector<Ref<SceneObject>>& panels, auto&& narrow) {
        for (const Ref<SceneObject>& panel : panels) {
            if (!panel || !panel->ActiveInHierarchy())
                continue;
            const Rect rect = panel->GetRect().ScreenRect();
            // Only a panel with some size that really overlaps the window narrows the area. The
            // comparisons are strict, so a panel whose left edge sits exactly on the window's
            // right edge counts as outside.
            if (rect.size.x > 0 && rect.size.y > 0 && rect.min.x < window.x && rect.Max().x > 0 &&
                rect.min.y < window.y && rect.Max().y > 0)
                narrow(rect);
        }
    };
    // Screen y grows upwards here: a panel above lowers the top limit to its own bottom edge, and
    // one below raises the bottom limit to its top edge. With several panels on one side, the one
    // reaching furthest in decides.
    each(Above, [&](const Rect& rect) { high.y = std::min(high.y, rect.min.y); });
    each(Below, [&](const Rect& rect) { low.y = std::max(low.y, rect.Max().y); });
    each(Left, [&](const Rect& rect) { low.x = std::max(low.x, rect.Max().x); });
    each(Right, [&](const Rect& rect) { high.x = std::min(high.x, rect.min.x); });
    // A window without size would divide by zero below, and panels that meet or overlap leave
    // nothing to frame; both cases fall back to the whole window.
    if (window.x <= 0 || window.y <= 0 || high.x <= low.x || high.y <= low.y)
        return {{0, 0}, {1, 1}};
    return {low / window, (high - low) / window};
}

// Gives an empty reference for a slot outside the list, and a listed slot may be empty as well, so
// callers test the result.
Ref<AgileChallengeRepresentationViewBehaviour> AgileModeViewBehaviour::Card(int slot) const {
    return slot >= 0 && slot < static_cast<int>(ChallengeViews.size())
               ? ChallengeViews[slot]
               : Ref<AgileChallengeRepresentationViewBehaviour>();
}

void AgileModeViewBehaviour::SetupChallengeView(int slot, std::shared_ptr<const AgileChallengeData> data,
                                                Ref<AgileChallengeManager> manager) {
    const Ref<AgileChallengeRepresentationViewBehaviour> card = Card(slot);
    if (!card)
        return;
    card->SetData(std::move(data));
    card->CurrentSlot = slot;
    card->ChallengeManager = std::move(manager);
}

void AgileModeViewBehaviour::UpdateChallengeProgress(int slot, float value) {
    if (const Ref<AgileChallengeRepresentationViewBehaviour> card = Card(slot))
        card->UpdateProgress(value);
}

// The screen.

AgileModeScreenController::AgileModeScreenController() = default;
AgileModeScreenController::~AgileModeScreenController() = default;

bool AgileModeScreenController::IsCarScanned(const std::string& uid) {
    return LoopwayManagerBehaviour::IsCarScanned(uid);
}

// Compares with exactly 1, which works with SetSpeedoIsVisable since that writes either 0 or 1. A
// dashboard faded to 0.5 by other means would count as hidden.
bool AgileModeScreenController::SpeedoIsVisable() const {
    return View && View->DashBoardContainer && View->DashBoardContainer->Alpha() == 1;
}

void AgileModeScreenController::SetSpeedoIsVisable(bool visible) {
    if (View && View->DashBoardContainer)
        View->DashBoardContainer->SetAlpha(visible ? 1 : 0);
}

// Connects the screen to the track, the panel tabs, the countdown and the challenge manager. What
// is added to the track, tabs and countdown here is taken off again in OnDeactivationStart, so a
// new handler needs a line in both.
void AgileModeScreenController::OnInitView() {
    AgileModeViewBehaviour& view = *View;
    view.LeaderBoard->SetMaxLaps(10);
    view.RPMSlider->SetGoal(0, 5000);
    _stats = {};

    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance()) {
        // Laps are followed from the start only if the portal is already connected; otherwise
        // OnBoosterAttached subscribes when it arrives.
        const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
        if (hub && hub->BoosterConnected)
            SubscribeToLaps(true);
        using C = AgileModeScreenController;
        track->TrackPiecesAdded.Add(this, &C::OnTrackPiecesAdded);
        track->TrackPiecesRemoved.Add(this, &C::OnTrackPiecesRemoved);
        track->BoosterAttached.Add(this, &C::OnBoosterAttached);
        track->BoosterDetached.Add(this, &C::OnBoosterDetached);
        track->CarScanned.Add(this, &C::OnCarScanned);
        track->ScreenEntered();
    }
    FrameTrack(AgileMode::Build);
    if (view.ChallengePanelTab)
        view.ChallengePanelTab->OnClick.Add(this, &AgileModeScreenController::OnChallengeTab);
    if (view.LeaderboardPanelTab)
        view.LeaderboardPanelTab->OnClick.Add(this, &AgileModeScreenController::OnLeaderboardTab);
    if (view.Countdown) {
        // The countdown stores these callbacks, so they hold a Ref to the controller and test it
        // before calling.
        const Ref<AgileModeScreenController> self(this);
        view.Countdown->OnCountdownDone = [self] {
            if (self)
                self->OnCountdownDone();
        };
        view.Countdown->OnAnimateOutDone = [self] {
            if (self)
                self->OnAnimateOutDone();
        };
    }

    // Cars scanned before the screen opened get their rows now, without waiting for a first lap.
    // The test below keeps a car that already has a row from getting another.
    CarFilterCriteria scanned;
    scanned.States = {CarData::CarState::Scanned};
    for (const CarData& car : PlayerInventory::GetAllCarData(scanned)) {
        if (!view.LeaderBoard->HasContestant(car.Uid()))
            view.LeaderBoard->AddContestant(car.Uid(), car.APN());
    }
    // Makes the row container taller by the height of the speed dials: rows 600 high with dials 80
    // high become 680. The width is left as it was.
    if (const Ref<RectTransform> rows = view.LeaderBoard->ItemContainer(); rows && view.LeaderBoard->SpeedDials())
        rows->SetSizeDelta({rows->SizeDelta().x, rows->SizeDelta().y + view.LeaderBoard->SpeedDials()->Size().y});

    if (const Ref<AgileModeMetaStateContext> context = Context())
        _challengeManager = context->ChallengeManager;
    // The link goes both ways: the manager gets this controller, and the controller passes the
    // manager on to the cards in SetupChallenge.
    if (_challengeManager)
        _challengeManager->ScreenController = this;
    // Must be set before the next call, because ToggleStatsVisable returns early until the set-up
    // is finished and the play panel would stay as it was.
    _setupFinished = true;
    ToggleStatsVisable(false);
    view.CallToAction->IsAgileModeInitialised = true;
}

// Opens the first phase. Scanning for a lost portal is on from here until OnDeactivationStart, and
// the clock set last is what the first phase's length is measured from.
void AgileModeScreenController::OnActivationEnd() {
    if (const Ref<AgileModeMetaStateContext> context = Context(); context && context->PortalDisconnectListener())
        context->PortalDisconnectListener()->EnablePortalDisconnectScanning = true;
    SetBackFunction([this] { OnBackButton(); });
    StartNextMiniGame(AgileMode::Build);
    _timeOfModeStart = Time::Now();
}

// Closes the phase under way and takes off the handlers. It relies on _currentAgileMode still
// naming that phase, which is why OnBackButton leaves the mode alone; a second call finds Exit and
// throws.
void AgileModeScreenController::OnDeactivationStart() {
    SetBackFunction(nullptr);
    switch (_currentAgileMode) {
    case AgileMode::Play:
        // Set before the stats go out, because the sender starts whichever phase is current
        // afterwards, and Exit starts none.
        _currentAgileMode = AgileMode::Exit;
        RoutineRunner::StartRoutine(SendAgilePlayStats());
        break;
    case AgileMode::Build:
        _currentAgileMode = AgileMode::Exit;
        RoutineRunner::StartRoutine(SendAgileBuildStats());
        break;
    case AgileMode::Exit:
        throw std::logic_error("The agile screen was left twice");
    }
    // Also set here because the screen can close without OnBackButton, for example when the
    // context returns to the front end over a lost portal.
    ScreenExiting = true;
    if (const Ref<AgileModeMetaStateContext> context = Context(); context && context->PortalDisconnectListener())
        context->PortalDisconnectListener()->EnablePortalDisconnectScanning = false;
    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance()) {
        using C = AgileModeScreenController;
        SubscribeToLaps(false);
        track->TrackPiecesAdded.Remove(this, &C::OnTrackPiecesAdded);
        track->TrackPiecesRemoved.Remove(this, &C::OnTrackPiecesRemoved);
        track->BoosterAttached.Remove(this, &C::OnBoosterAttached);
        track->BoosterDetached.Remove(this, &C::OnBoosterDetached);
        track->CarScanned.Remove(this, &C::OnCarScanned);
    }
    if (View) {
        if (View->ChallengePanelTab)
            View->ChallengePanelTab->OnClick.RemoveAll(this);
        if (View->LeaderboardPanelTab)
            View->LeaderboardPanelTab->OnClick.RemoveAll(this);
        if (View->Countdown) {
            View->Countdown->OnCountdownDone = nullptr;
            View->Countdown->OnAnimateOutDone = nullptr;
        }
    }
    if (const Ref<ApplicationBehaviour> root = ApplicationBehaviour::Instance())
        root->OverrideBackButton({});
}

// Adds or removes both lap handlers as a pair. The flag makes a repeated call do nothing: if the
// portal was connected at set-up, a later OnBoosterAttached adds no handler again, and a removal
// without a subscription is skipped.
void AgileModeScreenController::SubscribeToLaps(bool subscribe) {
    const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance();
    if (!track || subscribe == _lapsSubscribed)
        return;
    using C = AgileModeScreenController;
    if (subscribe) {
        track->LapStarted.Add(this, &C::OnLapStarted);
        track->LapComplete.Add(this, &C::OnLapComplete);
    } else {
        track->LapStarted.Remove(this, &C::OnLapStarted);
        track->LapComplete.Remove(this, &C::OnLapComplete);
    }
    _lapsSubscribed = subscribe;
}

// Phases.

void AgileModeScreenController::PostModeSwitch(AgileMode to) const {
    // Reports the phase being left and how long it lasted, both read from members. It therefore
    // has to be called before _currentAgileMode and _timeOfModeStart are changed.
    if (auto* analytics = Analytics())
        analytics->PostAgileModeswitchedEvent(std::string(EnumName(_currentAgileMode)), std::string(EnumName(to)),
                                              static_cast<float>(Time::Now() - _timeOfModeStart));
}

void AgileModeScreenController::SwitchMode(AgileMode next) {
    // Events ask for a phase again and again: each new lap asks for Play and each added piece for
    // Build. Only the first request after a change gets past here, so the requests, voice and
    // challenges below run once per switch.
    if (next == _currentAgileMode)
        return;
    // Exit is refused because leaving goes through OnBackButton and OnDeactivationStart, which
    // close the phase without opening another.
    if (next != AgileMode::Play && next != AgileMode::Build)
        throw std::out_of_range("An agile phase is Build or Play");
    PostModeSwitch(next);
    const Ref<AgileChallengeManager> manager = Manager();
    if (next == AgileMode::Play) {
        ToggleStatsVisable(true);
        // The new mode has to be in place before the Build stats are sent, since
        // SendAgileBuildStats ends by starting the mini-game of the current mode.
        _currentAgileMode = AgileMode::Play;
        RoutineRunner::StartRoutine(SendAgileBuildStats());
        PlayBuildCompleteVoice();
        if (manager) {
            // The pools are made once, before any slot asks for a challenge. The loads are then
            // started one per slot and none is awaited, so the switch doesn't wait for them.
            manager->CreateChallengePools();
            for (int slot = 0; slot < static_cast<int>(View->ChallengeViews.size()); ++slot)
                RoutineRunner::StartRoutine(manager->LoadNewChallenge(slot));
        }
        View->CallToAction->IsCarLaunched = true;
    } else {
        // Clears the leaderboard and sliders but not the _stats collected for the server, which
        // SendAgilePlayStats still has to send.
        ResetStats();
        ToggleStatsVisable(false);
        if (View->ChallengeViewBigSkill)
            View->ChallengeViewBigSkill->HideBigChallenge();
        // Runs whether or not a takeover is active: taking the track apart in the middle of a
        // skill challenge must bring the normal panels and the dashboard back.
        BigSkillTakeoverEndded();
        // Set before the Play stats are sent, for the same reason as above: the sender opens the
        // mini-game of the mode it finds here.
        _currentAgileMode = AgileMode::Build;
        RoutineRunner::StartRoutine(SendAgilePlayStats());
        if (manager)
            manager->StopAllChallenges();
        View->CallToAction->IsCarLaunched = false;
    }
    FrameTrack(next);
    _timeOfModeStart = Time::Now();
}

// Gives the track camera the radius and free window area for a phase. Update repeats this with the
// current mode, so a value set on the track manager elsewhere would soon be overwritten.
void AgileModeScreenController::FrameTrack(AgileMode mode) const {
    const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance();
    if (!track)
        return;
    const bool play = mode == AgileMode::Play;
    track->CameraRadius = play ? View->PlayCameraRadius : View->BuildCameraRadius;
    track->FrameArea = (play ? View->PlayFrame : View->BuildFrame).Area();
}

// Resets what the player sees and the track's record of cars doing laps, ready for the next Play
// phase.
void AgileModeScreenController::ResetStats() {
    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance())
        track->ResetCarsDoingLaps();
    View->LeaderBoard->ResetContestants();
    View->SpeedSlider->SetCurrent(0);
    View->LapTimeSlider->SetCurrent(0);
}

void AgileModeScreenController::StartNextMiniGame(AgileMode mode) {
    switch (mode) {
    case AgileMode::Build:
        RoutineRunner::StartRoutine(StartMiniGame(MiniGames::AgileBuildMode));
        return;
    case AgileMode::Play:
        RoutineRunner::StartRoutine(StartMiniGame(MiniGames::AgilePlayMode));
        return;
    // Nothing follows Exit, so the end request queued on leaving is the visit's last.
    case AgileMode::Exit:
        return;
    }
}

// The requests go out in the order they are made, each after the reply to the one before; the phase is marked as
// started when its start is queued, so that an end always follows the start it belongs to.
Routine AgileModeScreenController::StartMiniGame(MiniGames game) {
    auto start = std::make_shared<RequestMiniGameStart>();
    start->miniGame = game;
    Queue(std::move(start));
    _miniGameInProgress = true;
    _currentServerMiniGame = game;
    co_return;
}

Routine AgileModeScreenController::SendAgileBuildStats() {
    // Ends the mini-game only if one is open and it is the Build one. The flag is cleared right
    // after, so a second call can't queue another end for the same start.
    if (!_miniGameInProgress || _currentServerMiniGame != MiniGames::AgileBuildMode)
        co_return;
    _miniGameInProgress = false;
    Queue(std::make_shared<RequestMiniGameEnd>());
    // The caller has already changed the mode. Going from Build to Play therefore queues the Build
    // end and then the Play start; on Exit the end goes out alone.
    StartNextMiniGame(_currentAgileMode);
}

Routine AgileModeScreenController::SendAgilePlayStats() {
    if (!_miniGameInProgress || _currentServerMiniGame != MiniGames::AgilePlayMode)
        co_return;
    _miniGameInProgress = false;
    auto end = std::make_shared<RequestMiniGameEnd>();
    if (const Ref<AgileChallengeManager> manager = Manager()) {
        // The rewards are put in as soft currency, and only when above zero, so a phase that
        // earned nothing sends no reward entry.
        if (const int rewards = manager->GetAndConsumeRewards(); rewards > 0)
            end->rewards[RewardKey(Currencies::Soft)] = rewards;
    }
    // Copies the totals into the request, which then owns them. That allows _stats to be emptied
    // below while the request is still waiting in the queue.
    for (const auto& [car, stats] : _stats.CarStats()) {
        auto& values = end->carStats[car];
        for (const auto& [key, value] : stats)
            values[key] = value;
    }
    for (const auto& [key, value] : _stats.PlayerStats())
        end->playerStats[key] = value;
    // Laps of the next phase start from nothing, whenever this end's reply comes.
    _stats = {};
    Queue(std::move(end));
    StartNextMiniGame(_currentAgileMode);
}

// Collects the lines that fit the finished track and plays one at random. A closed circuit with
// one loop and a finish piece has three candidates, the general one, the circuit one and the loop
// one, if no other test applies.
void AgileModeScreenController::PlayBuildCompleteVoice() {
    const AgileModeViewBehaviour& view = *View;
    // The general line goes in without a condition, so the list is never empty and the random
    // index has something to pick even when there is no track manager.
    std::vector<const VOSoundGroup*> lines = {&view.VOPlayStart};
    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance()) {
        if (track->TrackIsLooped())
            lines.push_back(&view.VOBuildCircuit);
        if (track->TrackNumLoopsToFinish() > 0)
            lines.push_back(&view.VOBuildLoop);
        if (track->TrackNumJumpsToFinish() > 0)
            lines.push_back(&view.VOBuildJump);
        if (track->TrackTotalPieces() >= LoopwayUtils::TotalTrackPiecesFullKit)
            lines.push_back(&view.VOBuildHuge);
        if (track->TrackHasChicane())
            lines.push_back(&view.VOBuildChicane);
        // Unlike the tests before it, this one adds its line when something is absent: the track
        // has no finish in use.
        if (!track->TrackIsUsingFinish())
            lines.push_back(&view.VOBuildModeNoGate);
    }
    AudioManagerSound::PlayVO(*lines[Random::Range(0, static_cast<int>(lines.size()))]);
}

// Track events.

void AgileModeScreenController::OnLapStarted(const std::string& uid, int, float, bool) {
    // A screen on its way out begins no phase: its end closes the one under way.
    if (!ScreenExiting && IsCarScanned(uid))
        SwitchMode(AgileMode::Play);
}

// Feeds a finished lap to the sliders, the leaderboard and the stats. A lap flagged as a cheat
// shows as not finished and returns before the last two, so it counts for nothing.
void AgileModeScreenController::OnLapComplete(const std::string& uid, float time, float speed, int, bool cheat) {
    if (ScreenExiting || !IsCarScanned(uid))
        return;
    AgileModeViewBehaviour& view = *View;
    if (cheat) {
        view.SpeedSlider->ShowCheatDNF();
        view.LapTimeSlider->SetCurrent(0);
        return;
    }
    AudioManagerUISound::PlayUISound(view.AudioLapComplete);
    view.LeaderBoard->ContestantPassedPortal(uid, speed, time);
    // A speed of 1 or less leaves the slider at its previous reading, though the lap still goes to
    // the leaderboard and the stats with that speed.
    if (speed > 1)
        view.SpeedSlider->SetCurrent(speed);
    view.LapTimeSlider->SetCurrent(time);
    CollectStats(uid, speed);
}

// Adds one lap to the totals of the player and of the car. Loops, jumps and length are those of
// the track as it stands when the lap ends, so laps before and after a rebuild count by their own
// layout.
void AgileModeScreenController::CollectStats(const std::string& uid, float speed) {
    const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance();
    if (!track)
        return;
    const float length = track->TrackLengthTotal();
    const auto loops = static_cast<float>(track->TrackNumLoopsTotal());
    const auto jumps = static_cast<float>(track->TrackNumJumpsTotal());
    const float metresPerSecond = speed * LoopwayUtils::MilesPerHourToMetersPerSecond;

    using enum PlayerStats;
    // These add up lap by lap. A lap of a 3 metre toy track with two loops adds 192 to
    // PlayerDistanceP, 3 to the agile distance and 2 to both loop counts. Only the shared distance
    // key is scaled.
    for (const auto& [stat, value] : {std::pair{PlayerLapsP, 1.0f},
                                      {PlayerTotalLapsAgilePlayModeP, 1.0f},
                                      {PlayerLoopsP, loops},
                                      {PlayerLoopsCompletedAgilePlayModeP, loops},
                                      {PlayerJumpsP, jumps},
                                      {PlayerJumpCompletedAgilePlayModeP, jumps},
                                      {PlayerDistanceP, length * ToyToFullSizeMetres},
                                      {PlayerDistanceDrivenAgilePlayModeP, length}})
        _stats.AddPlayerStat(stat, value);
    // Top speed is a maximum, not a sum, so the stored value is read first and replaced only by a
    // higher one. On the first lap of a phase nothing is stored, and 0 stands in.
    const float* playerTop = _stats.PlayerStats().Find(PlayerTopSpeedAgilePlayModeP);
    _stats.SetPlayerStat(PlayerTopSpeedAgilePlayModeP, std::max(playerTop ? *playerTop : 0, metresPerSecond));

    // The collected car stats are looked up by instance ID while lap events carry a UID, so the
    // car is fetched from the inventory to get from one to the other.
    const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(uid);
    const auto previous = [&](CarStats stat) {
        if (!car)
            return 0.0f;
        const auto* stats = _stats.CarStats().Find(car->InstanceID());
        const float* value = stats ? stats->Find(stat) : nullptr;
        return value ? *value : 0.0f;
    };
    // Both keys get the higher of their old value and this lap. With 4 metres per second stored, a
    // lap at 3 leaves 4 in place.
    for (const CarStats stat : {CarStats::TopSpeedP, CarStats::TopSpeedAgilePlayModeP})
        _stats.SetCarStat(uid, stat, std::max(previous(stat), metresPerSecond));
    // Same rule as for the player: the shared distance is in full-size metres, the agile one in
    // toy metres, and the counts go unscaled to both keys.
    for (const auto& [stat, value] : {std::pair{CarStats::DistanceDrivenP, length * ToyToFullSizeMetres},
                                      {CarStats::DistanceDrivenAgilePlayModeP, length},
                                      {CarStats::JumpsCompletedP, jumps},
                                      {CarStats::JumpsCompletedAgilePlayModeP, jumps},
                                      {CarStats::LoopsCompletedP, loops},
                                      {CarStats::LoopsCompletedAgilePlayModeP, loops},
                                      {CarStats::TotalLapsP, 1.0f},
                                      {CarStats::TotalLapsAgilePlayModeP, 1.0f}})
        _stats.AddCarStat(uid, stat, value);
}

// Goes into the same totals as the laps, so it is sent with the end of the current Play phase and
// cleared with them.
void AgileModeScreenController::AddChallengeStat(PlayerStats stat) {
    _stats.AddPlayerStat(stat, 1);
}

void AgileModeScreenController::OnTrackPiecesAdded() {
    if (ScreenExiting)
        return;
    // The first piece ends a running Play phase. While the track is being built this does nothing,
    // and just the sound below marks each change.
    SwitchMode(AgileMode::Build);
    AudioManagerUISound::PlayUISound(View->AudioPieceAdded);
}

void AgileModeScreenController::OnTrackPiecesRemoved() {
    if (ScreenExiting)
        return;
    SwitchMode(AgileMode::Build);
    AudioManagerUISound::PlayUISound(View->AudioPieceRemoved);
}

void AgileModeScreenController::OnBoosterDetached() {
    if (ScreenExiting)
        return;
    SwitchMode(AgileMode::Build);
    AudioManagerUISound::PlayUISound(View->AudioPiecePortal);
    // Without the portal no lap should start a phase, so the handlers come off until
    // OnBoosterAttached puts them back.
    SubscribeToLaps(false);
}

// Doesn't change the phase itself; Play begins when a scanned car next starts a lap.
void AgileModeScreenController::OnBoosterAttached() {
    AudioManagerUISound::PlayUISound(View->AudioPiecePortal);
    SubscribeToLaps(true);
}

void AgileModeScreenController::OnCarScanned(const std::string& uid) {
    // Once the player has chosen to leave, a car asks nothing more.
    if (ScreenExiting)
        return;
    // The message box may call back long after this method has returned, so the callback holds a
    // Ref and tests it before going back.
    const Ref<AgileModeScreenController> self(this);
    LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(
        uid,
        [self] {
            if (self)
                self->OnBackButton();
        },
        nullptr);
}

// The frame.

void AgileModeScreenController::Update(float dt) {
    // The panels slide in and out, and the window may change its size.
    FrameTrack(_currentAgileMode);
    UpdateBoosterGauge();
    // The countdown's clock moves only while its object is active. BigSkillTakeoverStarted sets it
    // to zero, and OnAnimateOutDone hides the object and so stops it.
    if (const Ref<RQRaceCountdownBehaviour> countdown = View->Countdown; countdown && countdown->IsActiveAndEnabled()) {
        _countdownTime += dt;
        countdown->UpdateCountdownTime(_countdownTime);
    }
}

// Sorts the motor's speed into three bands, each lighting one of three objects and hiding the
// other two. Both limits belong to the outer bands: a reading equal to MinFill shows the spinner,
// and one equal to RPMRedLine shows the red glow.
void AgileModeScreenController::UpdateBoosterGauge() {
    const Ref<LoopwayPortalOutput> bridge = LoopwayPortalOutput::Instance();
    if (!bridge)
        return;
    AgileModeViewBehaviour& view = *View;
    const auto rpm = static_cast<float>(bridge->RPM);
    if (rpm <= view.RPMSlider->MinFill) {
        ShowObject(view.RPMSpinner, true);
        ShowObject(view.RPMBlueGlow, false);
        ShowObject(view.RPMRedGlow, false);
        _canPlayBoosterWarning = true;
    } else if (rpm >= view.RPMRedLine) {
        // Speaks the warning once per stay in the red. With a red line of 4000, a reading of 4100
        // speaks, 4200 after it is silent, and dropping to 3900 arms the warning again.
        if (std::exchange(_canPlayBoosterWarning, false))
            AudioManagerSound::PlayVO(view.VORedBooster);
        ShowObject(view.RPMRedGlow, true);
        ShowObject(view.RPMBlueGlow, false);
        ShowObject(view.RPMSpinner, false);
    } else {
        _canPlayBoosterWarning = true;
        ShowObject(view.RPMBlueGlow, true);
        ShowObject(view.RPMRedGlow, false);
        ShowObject(view.RPMSpinner, false);
    }
    view.RPMSlider->SetCurrent(rpm);
}

// The skill challenge's takeover.

void AgileModeScreenController::BigSkillTakeoverStarted() {
    // First step of the takeover. The countdown then calls OnCountdownDone, which swaps the
    // panels, and OnAnimateOutDone, which launches the challenge in slot 0; BigSkillTakeoverEndded
    // restores the layout.
    IsBigSkillActive = true;
    SetSpeedoIsVisable(false);
    const Ref<AgileChallengeManager> manager = Manager();
    if (manager)
        manager->SetupSkillChallenge(0);
    AgileModeViewBehaviour& view = *View;
    if (!view.Countdown) {
        // With no countdown in the view there is nothing to call back later, so the challenge is
        // launched at once and the panels stay as they are.
        if (manager)
            manager->LaunchSkillChallenge(0);
        return;
    }
    view.Countdown->GetObject().SetActive(true);
    // Zeroed on each takeover, because Update keeps adding to it and would otherwise carry on from
    // the previous countdown.
    _countdownTime = 0;
    view.Countdown->StartCountdown();
    PlayPanel(view.ChallengePanelAnimator, "HidePanel");
    PlayPanel(view.LeaderboardPanelAnimator, "HidePanel");
}

// The swap happens while the side panels are hidden by BigSkillTakeoverStarted, so they return in
// OnAnimateOutDone with the skill panel already in place.
void AgileModeScreenController::OnCountdownDone() {
    ShowObject(View->EnduranceChallengePannel, false);
    ShowObject(View->SkillChallengePannel, true);
}

void AgileModeScreenController::OnAnimateOutDone() {
    if (const Ref<AgileChallengeManager> manager = Manager())
        manager->LaunchSkillChallenge(0);
    if (View->Countdown)
        View->Countdown->GetObject().SetActive(false);
    PlayPanel(View->ChallengePanelAnimator, "ShowPanel");
    PlayPanel(View->LeaderboardPanelAnimator, "ShowPanel");
}

// Restores the normal layout from any point of a takeover. It is called after the interstitial and
// by the switch to Build, so it may run twice for one challenge and sets plain end states instead
// of toggling.
void AgileModeScreenController::BigSkillTakeoverEndded() {
    ShowObject(View->EnduranceChallengePannel, true);
    ShowObject(View->SkillChallengePannel, false);
    PlayPanel(View->ChallengePanelAnimator, "ShowPanel");
    PlayPanel(View->LeaderboardPanelAnimator, "ShowPanel");
    SetSpeedoIsVisable(true);
    IsBigSkillActive = false;
}

void AgileModeScreenController::PlayInterstitial(AgileInterstitialState state) {
    if (View)
        View->StartRoutine(PlayInterstitialRoutine(state));
}

// Shows the result of a skill challenge from start to finish: panels away, interstitial, then the
// normal layout again. A win also plays the timeline in the world, if there is one, until the
// interstitial is over.
Routine AgileModeScreenController::PlayInterstitialRoutine(AgileInterstitialState state) {
    const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance();
    const Ref<AgileWorldBehaviour> world = track ? track->AgileWorldBehaviour() : Ref<AgileWorldBehaviour>();
    const bool won = state == AgileInterstitialState::Won;
    if (won && world)
        world->PlaySkillChallengeWinInterstitial();
    const Ref<InterstitialBehaviour> interstitial = View->Interstitial;
    // Comes before the object is shown, so the texts and colours of an earlier result don't appear
    // first, and before PlayAnim, which needs the voice chosen here.
    interstitial->Setup(state);
    SetupTopBarState(TopBarState::Off);
    PlayPanel(View->ChallengePanelAnimator, "HidePanel");
    PlayPanel(View->LeaderboardPanelAnimator, "HidePanel");
    interstitial->GetObject().SetActive(true);
    co_await interstitial->PlayAnim();
    // The view may have gone during the wait, and the steps below use it through
    // BigSkillTakeoverEndded, so the routine stops here in that case.
    if (!View)
        co_return;
    interstitial->GetObject().SetActive(false);
    SetupTopBarState(TopBarState::Minimal);
    BigSkillTakeoverEndded();
    if (won && world)
        world->StopSkillChallengeWinInterstitial();
}

// Cards and panels.

void AgileModeScreenController::SetupChallenge(int slot, std::shared_ptr<const AgileChallengeData> data) {
    if (View)
        View->SetupChallengeView(slot, std::move(data), _challengeManager);
}

// Empty when there is no view or no card for the slot, so the caller has a single test to make.
Ref<AgileChallengeRepresentationViewBehaviour> AgileModeScreenController::GetChallengeViewBehaviour(int slot) const {
    return View ? View->Card(slot) : Ref<AgileChallengeRepresentationViewBehaviour>();
}

// Hides the play panel by its alpha and turns interaction off with it, since an invisible panel
// could otherwise still take clicks. Hiding also puts the cards away; showing doesn't bring them
// back, as SwitchMode loads new challenges for them.
void AgileModeScreenController::ToggleStatsVisable(bool visible) {
    if (!_setupFinished)
        return;
    View->PlayModeContainer->SetAlpha(visible ? 1 : 0);
    View->PlayModeContainer->SetInteractable(visible);
    if (visible)
        return;
    for (const Ref<AgileChallengeRepresentationViewBehaviour>& card : View->ChallengeViews) {
        if (card)
            card->HideChallenge();
    }
}

void AgileModeScreenController::SetChallengePanelState(bool open) {
    // Asking for the state the panel is already in does nothing, so the animation, the sound and
    // the analytics event mark real changes only.
    if (open == _challengeTabOpen)
        return;
    PlayPanel(View->ChallengePanelAnimator, open ? "OpenPanel" : "ClosePanel");
    AudioManagerUISound::PlayUISound(open ? View->AudioChallengePanelOpen : View->AudioChallengePanelClose);
    _challengeTabOpen = open;
    if (auto* analytics = Analytics())
        analytics->PostButtonClickedEvent(open ? "Agile Challenge Panel Open" : "Agile Challenge Panel Close");
}

// Works like the challenge panel but keeps its own flag, so opening one panel doesn't close the
// other.
void AgileModeScreenController::SetLeaderboardPanelState(bool open) {
    if (open == _leaderboardTabOpen)
        return;
    PlayPanel(View->LeaderboardPanelAnimator, open ? "OpenPanel" : "ClosePanel");
    AudioManagerUISound::PlayUISound(open ? View->AudioLeaderboardOpen : View->AudioLeaderboardClose);
    _leaderboardTabOpen = open;
    if (auto* analytics = Analytics())
        analytics->PostButtonClickedEvent(open ? "Agile Leaderboard Panel Open" : "Agile Leaderboard Panel close");
}

// Starts leaving at the player's wish. The first call sets ScreenExiting, so another press, or the
// message box from OnCarScanned, can't request the switch a second time.
void AgileModeScreenController::OnBackButton() {
    if (ScreenExiting)
        return;
    ScreenExiting = true;
    // Reports the change to Exit without making it: _currentAgileMode keeps the phase, so that
    // OnDeactivationStart can tell which mini-game to end and send its stats.
    PostModeSwitch(AgileMode::Exit);
    if (auto* analytics = Analytics())
        analytics->PostButtonClickedEvent("Agile Play Mode Back");
    if (const Ref<AgileChallengeManager> manager = Manager())
        manager->StopAllChallenges();
    if (const Ref<AgileModeMetaStateContext> context = Context())
        context->SwitchToFrontend();
}

REGISTER_SCREEN(AgileModeViewBehaviour, AgileModeScreenController);

} // namespace Loopway
