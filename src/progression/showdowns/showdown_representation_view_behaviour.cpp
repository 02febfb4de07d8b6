/*
 * Keeps the showdown card in step with the showdown manager and serves its two buttons, one to
 * open the showdown and one to claim its result. Initialize subscribes SetupData to the manager's
 * updates; SetupData passes the active showdown to SetData for display and wires the one button
 * that the state allows. A press starts a routine that waits for the backend and then runs the
 * actions the host has added. _showdownClaimRequestResult stays set while a claim runs. Bind has
 * to come before Initialize, which uses the bound fields at once.
 */
#include "progression/showdowns/showdown_representation_view_behaviour.h"

#include "app/core/routine_runner.h"
#include "app/ui/message_box/ui_message_box.h"
#include "backend/backend_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/showdowns/showdown_progress_tracker_representation_view_behaviour.h"
#include "progression/showdowns/showdown_team_representation_view_behaviour.h"

namespace Nimbra {
namespace {

using State = ShowdownManager::State;

constexpr int ClaimTimeoutMillis = 50000;

// Counts a missing manager as Inactive, so callers need no null test for it. The state is asked
// afresh on each call, as it may have moved on during a wait.
State CurrentState() {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    return showdowns ? showdowns->GetShowdownState() : State::Inactive;
}

void Fill(const Ref<ShowdownTeamRepresentationViewBehaviour>& card, const std::optional<ShowdownTeamData>& team) {
    if (card && team)
        card->SetData(*team);
}

/// What the player's team won, by the showdown record as it stands: the winners' prize or the losers' reward.
std::optional<RewardData> ResultOf(const ShowdownInstanceData& instance) {
    const ShowdownData showdown(instance);
    const ShowdownTeamData chosen(instance.ChosenTeam);
    // With chosen team 3 and winning team 3 this is that team's prize; with winning team 4 it is
    // the loser's reward. An empty result makes Claim queue nothing.
    return showdown.WinningTeam().Team() == chosen.Team() ? chosen.Prize() : showdown.LoserReward();
}

Routine ShowError(std::shared_ptr<BackendResult> result) {
    const BackendError error = result->Error.value_or(BackendError{});
    co_await UIMessageBox::Show(MessageBoxType::Ok, error.Title(), error.ToString());
}

} // namespace

REGISTER_COMPONENT(ShowdownTimerViewBehaviour);
REGISTER_COMPONENT(ShowdownRepresentationViewBehaviour);

TimeSpan ShowdownTimerViewBehaviour::GetTimeRemaining() const {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    return showdowns ? showdowns->TimeUntilShowdownEnd() : TimeSpan::zero();
}

// The four required fields are used further down with no null test, so making one optional means
// adding a test wherever it is used.
void ShowdownRepresentationViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Optional("_name", _name);
    fields.Optional("_timerText", _timerText);
    fields.Optional("_timer", _timer);
    fields.Optional("_personalPoints", _personalPoints);
    fields.Optional("_chosenTeam", _chosenTeam);
    fields.Optional("_rivalTeam", _rivalTeam);
    fields.Optional("_leftTeam", _leftTeam);
    fields.Optional("_rightTeam", _rightTeam);
    fields.Optional("_winningTeam", _winningTeam);
    fields.Optional("_losingTeam", _losingTeam);
    fields.Optional("_versusImage", _versusImage);
    fields.Optional("_showdownButtonImage", _showdownButtonImage);
    fields.Optional("_showdownProgressTracker", _showdownProgressTracker);
    fields.Optional("_showdownActiveTeamSelectedContent", _showdownActiveTeamSelectedContent);
    fields.Optional("_showdownActiveNoTeamSelectedContent", _showdownActiveNoTeamSelectedContent);
    fields.Optional("_showdownClaimableContent", _showdownClaimableContent);
    fields.Required("_animator", _animator);
    fields.Required("_showdownContainer", _showdownContainer);
    fields.Required("_showdownButton", _showdownButton);
    fields.Required("_showdownClaimButton", _showdownClaimButton);
    fields.Optional("_notificationPip", _notificationPip);
}

void ShowdownRepresentationViewBehaviour::OnDestroy() {
    ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownRepresentationViewBehaviour::SetupData);
}

void ShowdownRepresentationViewBehaviour::Initialize() {
    ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownRepresentationViewBehaviour::SetupData);
    ShowdownManager::ShowdownsUpdated().Add(this, &ShowdownRepresentationViewBehaviour::SetupData);
    SetupData();
}

void ShowdownRepresentationViewBehaviour::SetCheckUnacknowledgedRewards(std::function<void()> action) {
    if (_showdownProgressTracker)
        _showdownProgressTracker->AddCheckUnacknowledgedRewards(action);
    // Moved only once the tracker has its copy; the other way round the tracker would get an
    // emptied action. Each call adds an action and replaces none.
    CheckUnacknowledgedRewards.push_back(std::move(action));
}

void ShowdownRepresentationViewBehaviour::SetupData() {
    // Every update comes through here, so both handlers come off before the state puts one back.
    // Otherwise a button could keep the handler of a state that has passed.
    _showdownClaimButton->OnClick.Remove(this, &ShowdownRepresentationViewBehaviour::OnClaimPressed);
    _showdownButton->OnClick.Remove(this, &ShowdownRepresentationViewBehaviour::OnShowdownPressed);

    const auto& showdowns = PlayerInventory::ShowdownManager();
    if (!showdowns || !showdowns->ShowHomeScreenButton()) {
        // A claim under way keeps the card until its end.
        if (!_showdownClaimRequestResult)
            _showdownContainer->SetActive(false);
        return;
    }
    _showdownContainer->SetActive(true);
    // Has to come before the switch, which reads the chosen team back through Data().
    SetData(ShowdownData(showdowns->ActiveShowdown()));
    switch (showdowns->GetShowdownState()) {
    case State::ActiveTeamNotSelected:
        ShowButtonPicture(_versusImage);
        _showdownButton->OnClick.Add(this, &ShowdownRepresentationViewBehaviour::OnShowdownPressed);
        break;
    case State::ActiveTeamSelected:
        // The mascot that the chosen team's card shows, read from the team itself.
        if (const std::optional<ShowdownTeamData> chosen = Data().ChosenTeam())
            ShowButtonPicture(chosen->FrontMascotSprite());
        _showdownButton->OnClick.Add(this, &ShowdownRepresentationViewBehaviour::OnShowdownPressed);
        break;
    case State::FinishedClaimable:
        _showdownClaimButton->OnClick.Add(this, &ShowdownRepresentationViewBehaviour::OnClaimPressed);
        break;
    case State::Inactive:
    case State::FinishedUnclaimable:
        break;
    }
}

void ShowdownRepresentationViewBehaviour::ShowButtonPicture(const Sprite& sprite) {
    if (_showdownButtonImage && sprite)
        _showdownButtonImage->SetSprite(sprite);
}

void ShowdownRepresentationViewBehaviour::SetData(ShowdownData showdown) {
    RepresentationViewBehaviour::SetData(showdown);
    // The state comes from the manager, not from the showdown passed in. Inactive and
    // FinishedUnclaimable leave all three content groups hidden.
    const State state = CurrentState();
    ShowAll(_showdownActiveNoTeamSelectedContent, false);
    ShowAll(_showdownActiveTeamSelectedContent, false);
    ShowAll(_showdownClaimableContent, false);
    if (state == State::ActiveTeamNotSelected)
        ShowAll(_showdownActiveNoTeamSelectedContent, true);
    else if (state == State::ActiveTeamSelected)
        ShowAll(_showdownActiveTeamSelectedContent, true);
    else if (state == State::FinishedClaimable)
        ShowAll(_showdownClaimableContent, true);

    SetText(_name, showdown.Name());
    // Before a team is chosen, the cards of the chosen and the rival team keep what they showed.
    Fill(_chosenTeam, showdown.ChosenTeam());
    Fill(_rivalTeam, showdown.RivalTeam());
    Fill(_leftTeam, showdown.TeamAData());
    Fill(_rightTeam, showdown.TeamBData());
    Fill(_winningTeam, showdown.WinningTeam());
    Fill(_losingTeam, showdown.LosingTeam());
    const ShowdownProgressTrackerData tracker = showdown.ProgressTrackerData();
    if (_showdownProgressTracker)
        _showdownProgressTracker->SetData(tracker);

    if (_notificationPip && GetObject().ActiveInHierarchy()) {
        const bool trackerDue = showdown.ChosenTeam() && tracker.ThereAreProgressRewardsToClaim();
        // The pip is a flag, not a count: with a tracker reward and an activity both due it still
        // shows 1. Tracker rewards count only once a team is chosen.
        _notificationPip->SetAmount(trackerDue || showdown.HasActiviyToClaim() ? 1 : 0);
    }
}

void ShowdownRepresentationViewBehaviour::OnShowdownPressed() {
    StartRoutine(Open());
}

Routine ShowdownRepresentationViewBehaviour::Open() {
    const auto showdowns = PlayerInventory::ShowdownManager();
    if (!showdowns)
        co_return;
    // Raised false here and true as soon as the wait ends, before the result is looked at, so that
    // the exits below all leave the host free to take input.
    RequestUISuppress(false);
    const std::shared_ptr<BackendResult> result = showdowns->RequestSync();
    co_await result;
    RequestUISuppress(true);
    if (result->ResultCode == ErrorCodes::SyncState)
        co_return;
    if (!result->Succeeded()) {
        co_await ShowError(result);
        co_return;
    }
    // Read after the sync, which may have changed it: if the showdown has finished since the
    // press, neither list of actions runs.
    const State state = CurrentState();
    if (state == State::ActiveTeamNotSelected)
        Run(NoTeamChosen);
    else if (state == State::ActiveTeamSelected)
        Run(TeamChosen);
}

void ShowdownRepresentationViewBehaviour::OnClaimPressed() {
    if (_showdownClaimRequestResult)
        return;
    // Set before the routine starts, so that a second press is dropped and an update arriving in
    // mid-claim does not hide the card.
    _showdownClaimRequestResult = BackendManager::Instance()->Send(RequestShowdownEnd{}, ClaimTimeoutMillis);
    // Claim may outlive the card, so it is static, runs on RoutineRunner and holds the card
    // through a Ref that it tests again after its waits.
    RoutineRunner::StartRoutine(Claim(this, _showdownClaimRequestResult));
}

Routine ShowdownRepresentationViewBehaviour::Claim(Ref<ShowdownRepresentationViewBehaviour> card,
                                                   std::shared_ptr<BackendResult> request) {
    card->RequestUISuppress(false);
    co_await request;
    const auto& showdowns = PlayerInventory::ShowdownManager();
    std::optional<RewardData> reward;
    // Worked out before the message box and the animation, since an update during those waits
    // could make another showdown the active one.
    if (request->Succeeded() && showdowns)
        reward = ResultOf(showdowns->ActiveShowdown());

    if (request->ResultCode == ErrorCodes::SyncState) {
        if (CurrentState() == State::ActiveTeamNotSelected)
            co_await UIMessageBox::Show(MessageBoxType::Ok, Strings("SHOWDOWN_NEMESIS_SHOWDOWN"),
                                        Strings("SHOWDOWN_END_CLAIM"));
    } else if (!request->Succeeded()) {
        co_await ShowError(request);
    } else if (card) {
        card->_animator->Play("Claim");
        // This frame lets the animator enter the state just played; read at once, the length could
        // be that of the state before.
        co_await NextFrame{};
        if (card)
            co_await Seconds{card->_animator->CurrentState(0).length};
    }
    // The result is paid on the server: it is shown even when the card has gone meanwhile.
    if (reward)
        PlayerInventory::PendingNotifications().Rewards.push_back(*reward);
    if (!card)
        co_return;
    // The reward is queued before this because these actions are what shows pending rewards; run
    // earlier, they would miss it.
    if (request->Succeeded())
        Run(card->CheckUnacknowledgedRewards);
    card->RequestUISuppress(true);
    // Cleared before SetupData, which does not hide the card while a claim is marked as running;
    // in the other order a showdown that is over would stay on screen.
    card->_showdownClaimRequestResult = nullptr;
    card->SetupData();
}

void ShowdownRepresentationViewBehaviour::Run(const std::vector<std::function<void()>>& actions) {
    // Goes through a copy, since an action may add to the list or take away the card that owns it,
    // and either would break a loop over the original.
    for (const std::function<void()>& action : std::vector(actions))
        action();
}

} // namespace Nimbra
