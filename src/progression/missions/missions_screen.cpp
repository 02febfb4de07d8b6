/*
 * Runs the missions screen: it sorts the active missions into City and Track columns, sends claims
 * and redraws to the backend, and shows the targeted-missions banner while an event is on.
 * BuildCards is the one place that fills the columns; activation, an inventory change, a redraw
 * coming free and a claim that ends without reward screens lead to it. Claims and redraws run as
 * routines, and their two request results double as locks that keep a second one from starting. As
 * a routine can outlast the view, the view or card is tested again after waits.
 */
#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/save/general_save.h"
#include "backend/server/requests.h"
#include "backend/server_clock.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "frontend/race/challenge_interstitial.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/missions/targeted_missions_manager.h"
#include "progression/missions/mission_button_controller.h"
#include "progression/missions/mission_category_behaviour.h"
#include "progression/missions/mission_representation_view_behaviour.h"
#include "progression/missions/targeted_missions_banner_behaviour.h"

namespace Nimbra {
namespace {

/// Between the banner and the columns below it.
constexpr float BannerGap = 28;

// Missions that compare equal keep the manager's order, so a rebuild does not shuffle them.
std::vector<MissionData> OfCategory(const std::vector<MissionData>& missions, MissionCategories category) {
    std::vector<MissionData> chosen;
    std::ranges::copy_if(missions, std::back_inserter(chosen),
                         [&](const MissionData& mission) { return mission.MissionCategory() == category; });
    std::ranges::stable_sort(chosen, MissionDataComparer{});
    return chosen;
}

} // namespace

class MissionsScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_cityMissionSlots", _cityMissionSlots);
        fields.Optional("_trackMissionSlots", _trackMissionSlots);
        fields.Optional("_targetedMissionsBanner", _targetedMissionsBanner);
        fields.Optional("_CityTrackRectContainer", _CityTrackRectContainer);
        fields.Optional("_challengeAcceptScreenViewBehaviour", _challengeAcceptScreenViewBehaviour);
        fields.Optional("RedrawSuccessFmodEvent", RedrawSuccessFmodEvent);
        fields.Optional("RedrawFailFmodEvent", RedrawFailFmodEvent);
    }

    Ref<MissionCategoryBehaviour> _cityMissionSlots;
    Ref<MissionCategoryBehaviour> _trackMissionSlots;
    Ref<TargetedMissionsBannerBehaviour> _targetedMissionsBanner;
    Ref<SceneObject> _CityTrackRectContainer;
    Ref<ChallengeAcceptScreenViewBehaviour> _challengeAcceptScreenViewBehaviour;
    std::string RedrawSuccessFmodEvent;
    std::string RedrawFailFmodEvent;
};

/// The player's missions in two columns, with their claims and redraws, and the banner of a targeted-missions event.
class MissionsScreenController
    : public NimbraUIScreenController<MissionsScreenViewBehaviour, FrontendMetaStateContext> {
protected:
    Routine OnInitRoutine(AsyncResult) override {
        if (const auto context = Context())
            _targetedMissionsManager = context->TargetedMissionsManager();
        co_await TargetedMissionsCheck();
    }

    void OnActivationStart() override {
        // A claim that led to the reward screens leaves its result set, and BuildCards does
        // nothing while it is, so this must come before the BuildCards below.
        _claimRequestResult = nullptr;
        _redrawRequestResult = nullptr;
        PlayerInventory::OnInventoryChanged().Add(this, &MissionsScreenController::OnInventoryChanged);
        _redrawSuccessAudio = AudioManagerSound::Make(View->RedrawSuccessFmodEvent, AudioManagerSound::Category::UI);
        _redrawFailAudio = AudioManagerSound::Make(View->RedrawFailFmodEvent, AudioManagerSound::Category::UI);
        BuildCards();
    }

    void OnActivationEnd() override {
        EnableScanning(true);
        _missionViews.clear();
        // Cards are listened to only from here until OnDeactivationStart, so a press during the
        // transitions starts no request.
        for (const auto& column : {View->_cityMissionSlots, View->_trackMissionSlots}) {
            if (!column)
                continue;
            for (const auto& card : column->Cards()) {
                if (!card)
                    continue;
                card->RedrawClicked.Add(this, &MissionsScreenController::RedrawMission);
                card->Claimed.Add(this, &MissionsScreenController::ClaimMission);
                _missionViews.push_back(card);
            }
        }
        // The starting point against which CelebrateClaim sees whether a claim moved the event's
        // progress.
        _targetedMissionsComplete = TargetedProgress();
        // The flag is cleared whether or not the celebration can be played, so it gets one
        // attempt.
        if (std::exchange(_showChallengeComplete, false) && _currentTargetedMission &&
            View->_challengeAcceptScreenViewBehaviour)
            View->_challengeAcceptScreenViewBehaviour->PlayTargetedMissionEventComplete(
                _currentTargetedMission->BannerSubtitle, _currentTargetedMission->BannerBGImage1);
    }

    void OnDeactivationStart() override {
        EnableScanning(false);
        PlayerInventory::OnInventoryChanged().Remove(this, &MissionsScreenController::OnInventoryChanged);
        // Taken on the way out, so that missions dealt while the screen was open count as seen by
        // the missions button.
        MissionScreenVisit::Record(ServerTime());
        for (const auto& card : _missionViews) {
            if (card) {
                card->RedrawClicked.RemoveAll(this);
                card->Claimed.RemoveAll(this);
            }
        }
        _missionViews.clear();
    }

    void OnDeInitView() override {
        for (auto* sound : {&_redrawSuccessAudio, &_redrawFailAudio}) {
            if (*sound)
                (*sound)->Release();
            *sound = nullptr;
        }
    }

    void Update(float) override {
        const auto& missions = PlayerInventory::MissionManager();
        // Cards are rebuilt when a redraw comes free, not on every frame: BuildCards stores the
        // new value in _canRedraw. If a claim makes BuildCards return early, the value stays false
        // and the next frame tries again.
        if (missions && missions->CanRedrawMissions() && !_canRedraw)
            BuildCards();
        if (!_targetedMissionsManager || _checkRunning)
            return;
        if (_hasActiveTargetedMission && TargetedMissionsManager::EventHasEnded()) {
            // Set ahead of the check, which puts in the real answer when it is done.
            _hasActiveTargetedMission = false;
            RoutineRunner::StartRoutine(TargetedMissionsCheck());
        } else if (!_hasActiveTargetedMission && TargetedMissionsManager::EventhasBegun() &&
                   !TargetedMissionsManager::EventHasEnded()) {
            _hasActiveTargetedMission = true;
            RoutineRunner::StartRoutine(TargetedMissionsCheck());
        }
    }

private:
    static int TargetedProgress() {
        const auto& missions = PlayerInventory::MissionManager();
        return missions ? missions->GetTargetedProgress() : 0;
    }

    // Redraw leaves the cards alone; the check started here rebuilds them at its end, after
    // bringing the banner up to date.
    void OnInventoryChanged() { RoutineRunner::StartRoutine(TargetedMissionsCheck()); }

    void EnableScanning(bool enabled) {
        if (const auto context = Context())
            enabled ? context->EnableScanning(this) : context->DisableScanning();
    }

    Routine TargetedMissionsCheck() {
        // Keeps Update from starting another check while this one waits for CheckForEvents.
        _checkRunning = true;
        if (_targetedMissionsManager)
            co_await _targetedMissionsManager->CheckForEvents();
        _checkRunning = false;
        _hasActiveTargetedMission = _targetedMissionsManager && _targetedMissionsManager->HasActiveEvent();
        _currentTargetedMission =
            _hasActiveTargetedMission ? _targetedMissionsManager->CurrentTargetedMissionsEvent() : nullptr;
        if (!View)
            co_return;
        const auto& banner = View->_targetedMissionsBanner;
        Show(banner, _hasActiveTargetedMission);
        if (banner && _currentTargetedMission)
            banner->Initialize(*_currentTargetedMission);
        // A banner 200 high gives -228: its height plus the gap, downwards.
        SetColumnsTopOffset(_hasActiveTargetedMission && banner ? -banner->GetObject().GetRect().Size().y - BannerGap
                                                                : 0.f);
        BuildCards();
    }

    /// Moves the columns' top edge and keeps their bottom where the template has it.
    void SetColumnsTopOffset(float offset) {
        const auto& container = View->_CityTrackRectContainer;
        if (!container)
            return;
        RectTransform& rect = container->GetRect();
        // Remembered on the first call, so that later offsets start from the template's layout and
        // do not add up; an offset of 0 restores it.
        if (!_columnsHome)
            _columnsHome = std::pair(rect.AnchoredPosition(), rect.SizeDelta());
        const auto& [position, sizeDelta] = *_columnsHome;
        // With a pivot y of 0.5 and an offset of -228, the height shrinks by 228 and the position
        // drops by 114. The top then falls 114 + 114 = 228, while the bottom moves 114 down and
        // 114 up, so it stays.
        rect.SetSizeDelta(sizeDelta + Vec2(0, offset));
        rect.SetAnchoredPosition(position + Vec2(0, offset * rect.Pivot().y));
    }

    void BuildCards() {
        const auto& missions = PlayerInventory::MissionManager();
        // While a claim's result is held the cards stay as they are, so its animation plays on the
        // card that was pressed and not on one already given another mission.
        if (_claimRequestResult || !View || !missions)
            return;
        const std::vector<MissionData> active = missions->GetActiveMissions();
        const std::vector<MissionData> city = OfCategory(active, MissionCategories::City);
        const std::vector<MissionData> track = OfCategory(active, MissionCategories::Track);
        if (const auto& column = View->_cityMissionSlots) {
            column->SetupMissions(city);
            // SetStyle passes over inactive cards and pairs the rest with missions by index, so it
            // follows SetupMissions and takes the same list.
            if (_targetedMissionsManager)
                column->SetStyle(city, *_targetedMissionsManager);
        }
        if (const auto& column = View->_trackMissionSlots) {
            column->SetupMissions(track);
            const Ref<GeneralSave> save = ApplicationBehaviour::GeneralSave();
            column->SetCategoryState(save && save->HasConnectedToPortal());
        }
        _canRedraw = missions->CanRedrawMissions();
    }

    void SetInput(bool allowed) {
        AllowInputOnScreenAndTopBar(allowed);
        EnableScanning(allowed);
    }

    void ClaimMission(const std::string& missionId, MissionScreenRepresentationViewBehaviour& card) {
        // One request at a time, of either kind.
        if (_claimRequestResult || _redrawRequestResult)
            return;
        RoutineRunner::StartRoutine(Claim(missionId, Ref<MissionScreenRepresentationViewBehaviour>(&card)));
    }

    // The id is taken by value because the caller's string may be gone or changed while this
    // routine waits.
    Routine Claim(std::string missionId, Ref<MissionScreenRepresentationViewBehaviour> card) {
        SetInput(false);
        _missionRepresentationViewBehaviour = card;
        if (card->ClaimButton())
            card->ClaimButton()->SetInteractable(false);
        _missionID = missionId;
        // Read before the request goes out, so the list does not depend on what the claim does to
        // the mission.
        _rewards = PlayerInventory::MissionManager()->GetMissionRewards(missionId);

        RequestMissionClaim request;
        request.missionId = missionId;
        _claimRequestResult = BackendManager::Instance()->Send(request);
        // The member may be cleared by a new activation during the wait; the local copy keeps the
        // result alive.
        const auto result = _claimRequestResult;
        co_await result;

        // A SyncState failure shows no error here and goes straight to the cleanup.
        if (result->Succeeded()) {
            co_await CelebrateClaim(result);
        } else if (result->ResultCode != ErrorCodes::SyncState) {
            EnableScanning(true);
            co_await ShowBackendError(result);
            if (card && card->ClaimButton())
                card->ClaimButton()->SetInteractable(true);
        }
        // The reward screens, when they start, take the player away, and this screen is built afresh on the way
        // back. Otherwise the cards must follow the new state now.
        const bool leaving = _rewardScreensStarted;
        _rewardScreensStarted = false;
        SetInput(true);
        _missionRepresentationViewBehaviour = nullptr;
        _missionID.clear();
        _rewards.clear();
        // When the reward screens take over, the result stays set: the cards are not rebuilt and
        // no new claim starts until OnActivationStart clears it. Otherwise it must be cleared
        // first, or BuildCards would return at once.
        if (!leaving) {
            _claimRequestResult = nullptr;
            BuildCards();
        }
    }

    Routine CelebrateClaim(std::shared_ptr<BackendResult> result) {
        const int progress = TargetedProgress();
        const auto& missions = PlayerInventory::MissionManager();
        // Both tests are needed. With a goal of 5, a claim that moves progress from 4 to 5 ends
        // the event; a later claim that leaves it at 5 does not end it again.
        if (progress != _targetedMissionsComplete && progress == missions->GetTargetedProgressGoal()) {
            _showChallengeComplete = true;
            const TargetedMissionDefinition* event = Catalogue().TargetedMissions.Find(
                PlayerInventory::GetSettingString(Settings::ScheduledTargetedMissionsType));
            if (event) {
                // The event's own prize is shown together with the mission's rewards.
                const std::vector<RewardData> prize = RewardData::CreateRewardsList(event->Rewards);
                _rewards.insert(_rewards.end(), prize.begin(), prize.end());
            }
        }
        _targetedMissionsComplete = progress;

        co_await PlayClaimAnimation(_missionRepresentationViewBehaviour);
        if (!View)
            co_return;
        if (result->ServerStateUpdate) {
            // Currencies in the server's update are added if no reward of their type is listed
            // yet, so one that is already there does not appear twice.
            for (const auto& [key, amount] : result->ServerStateUpdate->currenciesUpdate.ToDictionary()) {
                if (std::ranges::find(_rewards, key, &RewardData::Type) == _rewards.end())
                    _rewards.emplace_back(key, amount);
            }
        }
        auto& pending = PlayerInventory::PendingNotifications();
        pending.Rewards.insert(pending.Rewards.end(), _rewards.begin(), _rewards.end());
        if (pending.RewardNotificationsToShow()) {
            _rewardScreensStarted = true;
            StartSequence(
                NimbraSequentialsHelper::CreateRewardsSequence(MetaStateContextType::None, SharedVars().CarFactory));
        }
    }

    /// Lasts as long as the card's "Claim" clip; ends early if the card goes.
    static Routine PlayClaimAnimation(Ref<MissionScreenRepresentationViewBehaviour> card) {
        const Ref<Animator> animator = card ? card->MissionAnimator() : nullptr;
        if (!animator || !animator->GetObject().ActiveInHierarchy())
            co_return;
        animator->Play("Claim");
        // Waits a frame so that CurrentState describes "Claim" and not the state before it.
        co_await NextFrame{};
        if (!animator)
            co_return;
        const float length = animator->CurrentState().length;
        const double end = Time::Now() + length;
        while (animator && Time::Now() < end)
            co_await NextFrame{};
    }

    void RedrawMission(const std::string& missionId) {
        if (_claimRequestResult || _redrawRequestResult)
            return;
        RoutineRunner::StartRoutine(Redraw(missionId));
    }

    Routine Redraw(std::string missionId) {
        SetInput(false);
        _missionID = missionId;
        // Held while the question is open, so that no second press asks again.
        _redrawRequestResult = std::make_shared<BackendResult>();
        const auto answer = UIMessageBox::Show(MessageBoxType::OkCancel, Localise(Strings("MISSION_REDRAW_Title")),
                                               Localise(Strings("MISSION_REDRAW_Body")));
        co_await answer;
        // Any answer but Ok ends here, and must give back the input and the lock, or further
        // claims and redraws would be refused.
        if (!answer->DidSucceed || answer->Data != MessageBoxButton::Ok) {
            SetInput(true);
            _redrawRequestResult = nullptr;
            _missionID.clear();
            co_return;
        }

        RequestMissionRedraw request;
        request.missionId = missionId;
        // The sent request's result takes over from the empty one, with no gap in which another
        // request could start.
        _redrawRequestResult = BackendManager::Instance()->Send(request);
        const auto result = _redrawRequestResult;
        co_await result;
        // Input returns before the outcome is shown, but the lock holds until the end, so presses
        // meanwhile start no request.
        SetInput(true);
        if (result->Succeeded()) {
            if (_redrawSuccessAudio)
                _redrawSuccessAudio->Play();
        } else if (result->ResultCode != ErrorCodes::SyncState) {
            if (_redrawFailAudio)
                _redrawFailAudio->Play();
            co_await ShowBackendError(result);
        }
        _redrawRequestResult = nullptr;
        _missionID.clear();
    }

    // Set from the sending of a claim to its end, and on until the next activation if the reward
    // screens start.
    std::shared_ptr<BackendResult> _claimRequestResult;
    std::shared_ptr<BackendResult> _redrawRequestResult;
    bool _rewardScreensStarted = false;
    std::string _missionID;
    Ref<MissionScreenRepresentationViewBehaviour> _missionRepresentationViewBehaviour;
    // Cards whose events this controller listens to, filled by OnActivationEnd and emptied by
    // OnDeactivationStart.
    std::vector<Ref<MissionScreenRepresentationViewBehaviour>> _missionViews;
    // Whether a redraw was free when the cards were last built.
    bool _canRedraw = false;
    bool _hasActiveTargetedMission = false;
    bool _checkRunning = false;
    std::shared_ptr<TargetedMissionsDefinition> _currentTargetedMission;
    std::shared_ptr<TargetedMissionsManager> _targetedMissionsManager;
    int _targetedMissionsComplete = 0;
    // What the current claim will show: the mission's rewards, then an event's prize, then other
    // currencies.
    std::vector<RewardData> _rewards;
    std::shared_ptr<AudioManagerSound> _redrawSuccessAudio;
    std::shared_ptr<AudioManagerSound> _redrawFailAudio;
    // Anchored position and size delta of the columns before any offset.
    std::optional<std::pair<Vec2, Vec2>> _columnsHome;

    /// A claim finished the targeted-missions event; the celebration waits for the return from the reward screens.
    static inline bool _showChallengeComplete = false;
};

REGISTER_SCREEN(MissionsScreenViewBehaviour, MissionsScreenController);

} // namespace Nimbra
