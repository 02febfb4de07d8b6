/*
 * Runs the screen after a race: it shows the outcome, reports it, leaves the race and opens the
 * way back to the front end. OnInitRoutine fills the view and sends the result while the race is
 * still loaded. NextStateRoutine, started early in it, waits for the animation that
 * OnActivationEnd times, then exits the race, reloads the car pictures, handles the server's
 * answer and shows Next. A pending prologue race takes its own path throughout: nothing is sent
 * and no win or loss is shown. The DataManager supplies the selected race, the car and both times.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/social_manager.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/ui_background.h"
#include "app/ui/ui_part_behaviour.h"
#include "audio/audio_manager.h"
#include "audio/ui_audio.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "frontend/race/race_card.h"
#include "frontend/race/race_result_request.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/mixes/mixes_definition.h"
#include "gamedata/mixes/mixes_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "race/car/car.h"
#include "race/car/race_gameplay_data.h"
#include "race/context/gameplay_meta_state_context.h"
#include "race/director/gameplay_director.h"

namespace Nimbra {
namespace {

// The least time the finished race stays loaded behind the screen once activation has ended.
constexpr double AnimationSeconds = 2;
// The stored top speed is in metres per second, the one from the race in miles per hour; this
// brings them together for comparison and display.
constexpr float MetresPerSecondToMilesPerHour = 2.23694f;

} // namespace

// Holds the bound widgets and two small helpers; the decisions are the controller's, which reads
// the members directly. NextButton is the one required field, and the controller uses it without a
// null test.
class RaceResultScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Optional("_audioManagerGeneric_Win", _audioManagerGeneric_Win);
        fields.Optional("_audioManagerGeneric_Lose", _audioManagerGeneric_Lose);
        fields.Optional("_resultsTextLayout", _resultsTextLayout);
        fields.Optional("_winContainer", _winContainer);
        fields.Optional("_loseContainer", _loseContainer);
        fields.Optional("_finishedContainer", _finishedContainer);
        fields.Optional("_playerTopSpeed", _playerTopSpeed);
        fields.Optional("_playerPreviousTopSpeed", _playerPreviousTopSpeed);
        fields.Optional("_isNewRecordText", _isNewRecordText);
        fields.Optional("_raceData", _raceData);
        fields.Optional("_uiParts", _uiParts);
        fields.Required("NextButton", NextButton);
        fields.Optional("LoadingImage", LoadingImage);
    }

    // A neutral result plays the win sound: the prologue passes won as false and neutral as true.
    void PlayWinLoseSound(bool won, bool neutral) const {
        const Ref<AudioManagerGenericAudioBehaviour>& sound =
            won || neutral ? _audioManagerGeneric_Win : _audioManagerGeneric_Lose;
        if (sound)
            sound->PlaySound();
    }
    void SetPlayerTopSpeed(float milesPerHour) const {
        // The cast drops the fraction, so 143.9 shows as 143.
        SetText(_playerTopSpeed, std::to_string(static_cast<int>(milesPerHour)));
    }

    Ref<AudioManagerGenericAudioBehaviour> _audioManagerGeneric_Win;
    Ref<AudioManagerGenericAudioBehaviour> _audioManagerGeneric_Lose;
    Ref<RectTransform> _resultsTextLayout;
    Ref<SceneObject> _winContainer;
    Ref<SceneObject> _loseContainer;
    Ref<SceneObject> _finishedContainer;
    Ref<Text> _playerTopSpeed;
    Ref<Text> _playerPreviousTopSpeed;
    Ref<SceneObject> _isNewRecordText;
    Ref<RaceRepresentationViewBehaviour> _raceData;
    std::vector<Ref<UIPartBehaviour>> _uiParts;
    Ref<Button> NextButton;
    Ref<SceneObject> LoadingImage;
};

/// The end of a race: won or lost, the top speed, the result reported to the server and, once the race is unloaded
/// and the server has answered, Next back to the front end. A win that the server rewards queues the race's
/// rewards, which the front end shows first.
class RaceResultScreenController
    : public NimbraUIScreenController<RaceResultScreenViewBehaviour, GameplayMetaStateContext> {
protected:
    Routine OnInitRoutine(AsyncResult result) override {
        co_await NextFrame{};
        if (const Ref<MixesManager> mixes = ApplicationBehaviour::MixesManager(); mixes && mixes->CurrentMix())
            _mixesSprite = mixes->CurrentMix()->GetRotatingMixesSprite();
        // Read once and kept, so that the routine that runs on after init follows the same path as
        // the init itself.
        _ignoringServerRace = ApplicationBehaviour::FTUEManager()->IsPrologueRacePending_Home();
        // Started before the rest is ready, but it stops at once on _waitForAnim. What it reads
        // after that wait, such as _resultsRequest, is filled in below.
        View->StartRoutine(NextStateRoutine());

        DataManager& blackboard = DataManager::global();
        const std::string raceId = blackboard.TryGet(Keys::SELECTED_RACE).value_or("");
        // Without a selected race the screen still works: the card is left alone, no rewards are
        // cached and the event name is empty.
        const std::optional<RaceData> race =
            raceId.empty() ? std::nullopt : std::optional(PlayerInventory::CareerManager()->GetRaceData(raceId));
        if (race && View->_raceData) {
            View->_raceData->SetData(*race);
            // The prologue pays nothing, so its card keeps quiet about what the race pays later.
            Show(View->_raceData->RaceDetails(), !_ignoringServerRace);
            Show(View->_raceData->PrologueRaceDetails(), _ignoringServerRace);
        }
        const CarInstanceData car = blackboard.Get(Keys::RACE_PLAYER_CAR);
        const double player = blackboard.Get(Keys::RACE_PLAYER_TIME);
        const double opponent = blackboard.Get(Keys::RACE_OPPONENT_TIME);
        // Has to be read here, while the director and the player's car still exist;
        // NextStateRoutine unloads the race later.
        const Gameplay::RaceGameplayData raced = RacedFigures();

        if (race)
            CacheTheRewards(*race);
        // In the prologue the request stays null, and NextStateRoutine then has no answer to wait
        // for.
        if (!_ignoringServerRace)
            _resultsRequest = SendResults(raced, player, opponent);

        // A car without the stat counts as 0, so any speed above that is a record. A stored 60 is
        // about 134.2 miles per hour: a run at 140 shows the mark, one at 130 does not.
        const float storedTopSpeed = car.Stats.contains(CarStats::TopSpeedD) ? car.Stats.at(CarStats::TopSpeedD) : 0;
        Show(View->_isNewRecordText, storedTopSpeed * MetresPerSecondToMilesPerHour < raced.topSpeedReached);
        View->SetPlayerTopSpeed(raced.topSpeedReached);

        // All three start hidden, so that only the container of the branch taken below is seen,
        // whatever the layout had active.
        Show(View->_winContainer, false);
        Show(View->_loseContainer, false);
        Show(View->_finishedContainer, false);
        FTUEManager& ftue = *ApplicationBehaviour::FTUEManager();
        // A dead heat is a win: equal times satisfy the comparison. In the prologue this stays
        // false even when the player was faster.
        const bool won = !_ignoringServerRace && player <= opponent;
        if (won) {
            Show(View->_winContainer, true);
            if (const Ref<SocialManager> social = SocialManager::Instance())
                social->ReportAchievementProgress("First_achievement", 100);
            ftue.SetLastRaceResult(true);
            // Compared by id with the last race in the event's list. The store highlight is set
            // straight away, while LAST_RACE_OF_EVENT_WON waits for the server's answer in
            // ProcessResponse.
            _wonLastRaceOfEvent = race && race->Event().Races().back().ID() == race->ID();
            if (_wonLastRaceOfEvent)
                blackboard.Set(Keys::FTUE_HIGHLIGHT_HOME_STORE, true);
        } else if (!_ignoringServerRace) {
            ftue.SetLastRaceResult(false);
            Show(View->_loseContainer, true);
            if (View->_playerTopSpeed)
                Show(View->_playerTopSpeed->GetObject().Parent(), true);
            // Overrides the record mark set above, so a lost race does not show one even at a
            // higher speed; this has to stay after that first Show.
            Show(View->_isNewRecordText, false);
        } else {
            // The prologue still passes on who was faster, although the screen shows neither win
            // nor loss.
            ftue.SetLastRaceResult(player <= opponent);
            if (auto* analytics = Analytics())
                analytics->PostPrologRaceFinishEvent(raced);
        }
        View->PlayWinLoseSound(won, _ignoringServerRace);
        Show(View->_finishedContainer, _ignoringServerRace);
        _eventName = race ? race->Event().Name() : "";

        // Connected now but hidden until NextStateRoutine has finished, so the player cannot leave
        // while the race is unloading.
        View->NextButton->OnClick.Add(this, &RaceResultScreenController::OnNextPressed);
        Show(&View->NextButton->GetObject(), false);
        Show(View->LoadingImage, false);
        UIPartSetupData parts;
        parts.MixSprite = _mixesSprite;
        // The parts are set up while SELECTED_RACE is still on the blackboard; a
        // RaceInfoPartBehaviour among them reads it, and OnNextPressed removes it.
        for (const Ref<UIPartBehaviour>& part : View->_uiParts) {
            if (part)
                part->SetupUIPartData(parts);
        }
        // Comes after the containers have been switched, so the layout is computed for those that
        // are shown.
        if (View->_resultsTextLayout)
            View->_resultsTextLayout->RebuildLayout();
        result->SetSuccess();
    }

    // The animation time counts from the end of activation, not from init.
    void OnActivationEnd() override { View->StartRoutine(WaitForAnim()); }

    void OnDeactivationStart() override {
        if (const Ref<AudioManager> audio = AudioManager::instance())
            audio->StopAndReleaseTrackedSounds();
    }

private:
    // Returns a copy, so the figures outlast the car they came from. Without a director or player
    // car the result is a default set of figures.
    static Gameplay::RaceGameplayData RacedFigures() {
        const Ref<Gameplay::GameplayDirector> director = Gameplay::GameplayDirector::instance();
        return director && director->playerCar ? director->playerCar->CarRaceGameplayData
                                               : Gameplay::RaceGameplayData{};
    }

    /// Taken before the reply marks the race as won, which would turn first-time rewards into repeat ones.
    void CacheTheRewards(const RaceData& race) {
        // True when the race had already been finished before this result; ProcessResponse uses it
        // to mark a completed event only the first time. It is set even when the race has no Win
        // challenge.
        _winWasFirst = race.Finished();
        if (!race.Challenges().contains(CareerRaceChallenges::Win))
            return;
        if (const auto rewards = race.GetRewards(CareerRaceChallenges::Win))
            _rewardsList = *rewards;
    }

    std::shared_ptr<BackendResult> SendResults(const Gameplay::RaceGameplayData& race, double player, double opponent) {
        // Does not wait: the request runs during the animation and the unloading, and its result
        // is awaited in NextStateRoutine.
        return BackendManager::Instance()->Send(ResultRequest(race, player, opponent));
    }

    Routine WaitForAnim() {
        co_await Seconds{AnimationSeconds};
        // Releases NextStateRoutine, which has been waiting since init.
        _waitForAnim->SetSuccess();
    }

    Routine NextStateRoutine() {
        co_await _waitForAnim;
        // The screen stood over the finish line; as the race goes it takes a background of its own.
        if (const Ref<UIBackgroundController> background =
                SharedVars().ScreenManager ? SharedVars().ScreenManager->GetBackgroundController() : nullptr)
            background->SetBackground("Rewards");
        Show(View->LoadingImage, true);
        // The race has to be gone before ShowCarPictures loads the pictures again. Without a
        // context the exit is skipped and the routine carries on.
        if (const Ref<GameplayMetaStateContext> context = Context())
            co_await context->ExitCoreGameLoop();
        co_await ShowCarPictures();
        // The request has been under way since init, so this waits only for whatever time it still
        // needs.
        if (!_ignoringServerRace && _resultsRequest) {
            co_await _resultsRequest;
            ProcessResponse(*_resultsRequest);
        }
        // Reached after a failed answer as well, since ProcessResponse returns normally then; the
        // player is not held on this screen by a server error.
        Show(&View->NextButton->GetObject(), true);
        Show(View->LoadingImage, false);
    }

    /// The race let go of the car pictures and logos for its own memory, so the cards on this screen have been
    /// without them. With the race gone they are loaded again (the front end goes on to use them) and the cards show
    /// them. By then the server may have paid the race, so a car that the blueprints built shows as the player's.
    Routine ShowCarPictures() {
        // The cards are refreshed only once this load is complete, or they would still find no
        // pictures.
        co_await Definitions::LoadMetagameCommon(SharedVars().DynamicAssetManager);
        for (const Ref<RewardRepresentationViewBehaviour>& reward :
             View->GetObject().GetComponentsInChildren<RewardRepresentationViewBehaviour>(true))
            reward->RefreshCarCard();
        for (const Ref<CarRepresentationViewBehaviour>& card :
             View->GetObject().GetComponentsInChildren<CarRepresentationViewBehaviour>(true))
            card->Refresh();
    }

    void ProcessResponse(const BackendResult& result) {
        // On failure neither the rewards nor the completed event are recorded. The message appears
        // only when the result carries an error.
        if (!result.Succeeded()) {
            if (result.Error)
                UIMessageBox::Show(MessageBoxType::Ok, result.Error->Title(), result.Error->ToString());
            return;
        }
        // The event counts as completed only once the server has said so.
        if (_wonLastRaceOfEvent && !_winWasFirst)
            DataManager::global().Set(Keys::LAST_RACE_OF_EVENT_WON, _eventName);
        const ServerChallengeEndResponse reply = RequestCampaignEnd::ToResponse(result);
        const auto rewarded = reply.rewards.ToDictionary();
        // The reply only decides whether the win was paid; what gets queued is the list cached
        // before sending. A win without cached rewards queues nothing.
        if (rewarded.Find(static_cast<int>(CareerRaceChallenges::Win)) && !_rewardsList.empty()) {
            auto& pending = PlayerInventory::PendingNotifications().Rewards;
            // Appended at the end, so notifications already waiting keep their place in front.
            pending.insert(pending.end(), _rewardsList.begin(), _rewardsList.end());
        }
    }

    // Clears the selection before the switch, so the front end does not find this race still
    // selected. Hiding the button keeps a second press from starting another switch.
    void OnNextPressed() {
        DataManager::global().UnSet(Keys::SELECTED_RACE);
        Show(&View->NextButton->GetObject(), false);
        Show(View->LoadingImage, true);
        if (const Ref<GameplayMetaStateContext> context = Context())
            context->SwitchToFrontend();
    }

    // Null until the result has been sent, and for the whole life of the screen in the prologue.
    std::shared_ptr<BackendResult> _resultsRequest;
    bool _ignoringServerRace = false;
    // Exists from construction because NextStateRoutine awaits it before WaitForAnim has been
    // started.
    AsyncResult _waitForAnim = NewResult();
    // The win rewards as they stood before the result was sent; empty when the race has no Win
    // challenge or pays nothing.
    std::vector<RewardData> _rewardsList;
    bool _winWasFirst = false;
    bool _wonLastRaceOfEvent = false;
    // Kept from init so that ProcessResponse can name the event without looking the race up again.
    std::string _eventName;
    Sprite _mixesSprite;
};

REGISTER_SCREEN(RaceResultScreenViewBehaviour, RaceResultScreenController);

} // namespace Nimbra
