/*
 * Offers the two teams of the active showdown and sends the player's pick to the backend. The view
 * only holds what the scene binds; the controller does the work. SetupTeams fills the view when it
 * is initialised and notes the showdown's ID; a press then sends the team held by the pressed
 * card, and AwaitChoice deals with the answer. From the start of activation to the end of
 * deactivation, each showdown update runs EndCheck, which leaves for HOME when the manager's state
 * or showdown no longer fits what is on display.
 */
#include "app/core/routine_runner.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "progression/showdowns/showdown_team_representation_view_behaviour.h"

namespace Nimbra {
namespace {

/// Teams from this one on are named after cars.
constexpr int FirstCarTeam = 5;

bool HasNoSunBeams(ShowdownTeams team) {
    return team == ShowdownTeams(3) || team == ShowdownTeams(4);
}

} // namespace

// The fields are all bound as optional, so a getter can hand out an empty reference, and the
// controller tests the buttons and cards before it calls them. What is numbered one is filled from
// the showdown's TeamA, and what is numbered two from TeamB.
class ShowdownSelectViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Optional("_nemesisOne", _nemesisOne);
        fields.Optional("_nemesisTwo", _nemesisTwo);
        fields.Optional("_nemesisOneBlueprintReward", _nemesisOneBlueprintReward);
        fields.Optional("_nemesisTwoBlueprintReward", _nemesisTwoBlueprintReward);
        fields.Optional("_team1Button", _team1Button);
        fields.Optional("_team2Button", _team2Button);
        fields.Optional("_teamOneRepresentationViewBehaviour", _teamOneRepresentationViewBehaviour);
        fields.Optional("_teamTwoRepresentationViewBehaviour", _teamTwoRepresentationViewBehaviour);
        fields.Optional("_teamOneRewardRepresentationViewBehaviour", _teamOneRewardRepresentationViewBehaviour);
        fields.Optional("_teamTwoRewardRepresentationViewBehaviour", _teamTwoRewardRepresentationViewBehaviour);
        fields.Optional("_sunBeams", _sunBeams);
        fields.Optional("_teamCarNameContainerA", _teamCarNameContainerA);
        fields.Optional("_teamCarNameContainerB", _teamCarNameContainerB);
        fields.Optional("_teamCarImageA", _teamCarImageA);
        fields.Optional("_teamCarImageB", _teamCarImageB);
    }

    const Ref<Button>& TeamOneButton() const { return _team1Button; }
    const Ref<Button>& TeamTwoButton() const { return _team2Button; }
    const Ref<Text>& NemesisOneTitle() const { return _nemesisOne; }
    const Ref<Text>& NemesisOneBlueprintReward() const { return _nemesisOneBlueprintReward; }
    const Ref<Text>& NemesisTwoTitle() const { return _nemesisTwo; }
    const Ref<Text>& NemesisTwoBlueprintReward() const { return _nemesisTwoBlueprintReward; }
    const Ref<ShowdownTeamRepresentationViewBehaviour>& TeamOneRepresentationViewBehaviour() const {
        return _teamOneRepresentationViewBehaviour;
    }
    const Ref<ShowdownTeamRepresentationViewBehaviour>& TeamTwoRepresentationViewBehaviour() const {
        return _teamTwoRepresentationViewBehaviour;
    }
    const Ref<RewardRepresentationViewBehaviour>& TeamOneRewardRepresentationViewBehaviour() const {
        return _teamOneRewardRepresentationViewBehaviour;
    }
    const Ref<RewardRepresentationViewBehaviour>& TeamTwoRewardRepresentationViewBehaviour() const {
        return _teamTwoRewardRepresentationViewBehaviour;
    }
    const std::vector<Ref<SceneObject>>& SunBeams() const { return _sunBeams; }
    const Ref<SceneObject>& TeamCarNameContainerA() const { return _teamCarNameContainerA; }
    const Ref<SceneObject>& TeamCarNameContainerB() const { return _teamCarNameContainerB; }

private:
    Ref<Text> _nemesisOne;
    Ref<Text> _nemesisTwo;
    Ref<Text> _nemesisOneBlueprintReward;
    Ref<Text> _nemesisTwoBlueprintReward;
    Ref<Button> _team1Button;
    Ref<Button> _team2Button;
    Ref<ShowdownTeamRepresentationViewBehaviour> _teamOneRepresentationViewBehaviour;
    Ref<ShowdownTeamRepresentationViewBehaviour> _teamTwoRepresentationViewBehaviour;
    Ref<RewardRepresentationViewBehaviour> _teamOneRewardRepresentationViewBehaviour;
    Ref<RewardRepresentationViewBehaviour> _teamTwoRewardRepresentationViewBehaviour;
    std::vector<Ref<SceneObject>> _sunBeams;
    Ref<SceneObject> _teamCarNameContainerA;
    Ref<SceneObject> _teamCarNameContainerB;
    Ref<SceneObject> _teamCarImageA;
    Ref<SceneObject> _teamCarImageB;
};

/// Lets the player join one of the two teams of the running showdown, and moves the sequence that brought the player
/// here on once the server has taken the choice. A showdown that ends meanwhile sends the player home.
class ShowdownSelectScreenController : public FrontendSequentialScreenController<ShowdownSelectViewBehaviour> {
protected:
    void OnInitView() override {
        // The handler looks up the card at the time of the press, so the team joined is the one
        // the card then holds.
        if (const Ref<Button>& button = View->TeamOneButton())
            button->OnClick.Add(this, [this] { ChooseTeamOf(View->TeamOneRepresentationViewBehaviour()); });
        if (const Ref<Button>& button = View->TeamTwoButton())
            button->OnClick.Add(this, [this] { ChooseTeamOf(View->TeamTwoRepresentationViewBehaviour()); });
        SetupTeams();
    }

    void OnActivationStart() override {
        // A request left from an earlier visit would make ChooseTeamOf ignore both buttons.
        _teamSelectRequestResult = nullptr;
        ShowdownManager::ShowdownsUpdated().Add(this, &ShowdownSelectScreenController::EndCheck);
    }

    void OnDeactivationStart() override {
        for (const auto& reward :
             {View->TeamOneRewardRepresentationViewBehaviour(), View->TeamTwoRewardRepresentationViewBehaviour()}) {
            if (reward)
                reward->SetVisibleAndEnabled(false);
        }
    }

    void OnDeactivationEnd() override {
        // Kept until the end of the deactivation, so an update during it still reaches EndCheck.
        ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownSelectScreenController::EndCheck);
    }

    void OnDeInitView() override {
        // Covers a view torn down before its deactivation has ended; the event would otherwise go
        // on calling this controller.
        ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownSelectScreenController::EndCheck);
    }

private:
    void SetupTeams() {
        const auto& showdowns = PlayerInventory::ShowdownManager();
        if (!showdowns)
            return;
        const ShowdownInstanceData& showdown = showdowns->ActiveShowdown();
        // EndCheck measures later updates against this ID. An update does not run SetupTeams
        // again, so the ID and the cards belong to the same showdown.
        _shownShowdown = ShowdownData(showdown).ID();
        const ShowdownTeamData teamA(showdown.TeamA);
        const ShowdownTeamData teamB(showdown.TeamB);

        // Team A alone decides for the whole screen: with A as 3 the beams are hidden whatever B
        // is, and with A as 5 and B as 3 they are shown.
        for (const Ref<SceneObject>& beams : View->SunBeams())
            Show(beams, !HasNoSunBeams(teamA.Team()));
        // Also decided by team A alone. With A as 5 both containers are switched on; with A as 4
        // they are left as they were, since nothing here switches them off.
        if (static_cast<int>(teamA.Team()) >= FirstCarTeam) {
            Show(View->TeamCarNameContainerA(), true);
            Show(View->TeamCarNameContainerB(), true);
        }

        if (const auto& card = View->TeamOneRepresentationViewBehaviour())
            card->SetData(teamA);
        if (const auto& card = View->TeamTwoRepresentationViewBehaviour())
            card->SetData(teamB);
        SetText(View->NemesisOneTitle(), Localise(Strings("SHOWDOWN_CHOOSE")));
        SetText(View->NemesisTwoTitle(), Localise(Strings("SHOWDOWN_CHOOSE")));
        SetText(View->NemesisOneBlueprintReward(), PrizeCarName(teamA));
        SetText(View->NemesisTwoBlueprintReward(), PrizeCarName(teamB));
        ShowPrize(View->TeamOneRewardRepresentationViewBehaviour(), teamA);
        ShowPrize(View->TeamTwoRewardRepresentationViewBehaviour(), teamB);
    }

    /// Blank when the team offers no car.
    static std::string PrizeCarName(const ShowdownTeamData& team) {
        const std::optional<RewardData> prize = team.Prize();
        // A prize need not be a car, so its type is checked before CarData is built from it.
        if (!prize || !CarData::APNExists(prize->Type))
            return {};
        return ToUpper(CarData(prize->Type, CarInstanceType::Digital).ModelShortName());
    }

    static void ShowPrize(const Ref<RewardRepresentationViewBehaviour>& card, const ShowdownTeamData& team) {
        if (!card)
            return;
        // A team without a prize clears the card, so that it cannot go on showing an earlier one.
        if (const std::optional<RewardData> prize = team.Prize())
            card->SetData(*prize);
        else
            card->ClearData();
    }

    /// A showdown that the server has already replaced by the next one has ended too: its teams can be joined no more.
    void EndCheck() {
        const auto& showdowns = PlayerInventory::ShowdownManager();
        const ShowdownManager::State state =
            showdowns ? showdowns->GetShowdownState() : ShowdownManager::State::Inactive;
        // The state alone would not tell: if the next showdown is already in
        // ActiveTeamNotSelected, only the changed ID shows that the teams on display are out of
        // date.
        const bool replaced = showdowns && ShowdownData(showdowns->ActiveShowdown()).ID() != _shownShowdown;
        // FinishedClaimable is no reason to leave by itself; Inactive, FinishedUnclaimable or a
        // changed ID is. A missing manager counts as Inactive.
        if (state != ShowdownManager::State::Inactive && state != ShowdownManager::State::FinishedUnclaimable &&
            !replaced)
            return;
        // The way back is cleared only as the screen changes, so that it is not lost while the player stays.
        WhenScreensCanChange([this] {
            // The context is fetched when the screens can change, which may be later than the
            // update. Without one the move home still happens.
            if (const Ref<FrontendMetaStateContext> context = Context())
                context->ClearFlowStack();
            TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::HOME);
        });
    }

    void ChooseTeamOf(const Ref<ShowdownTeamRepresentationViewBehaviour>& card) {
        // One pending request blocks both buttons: a press on team two while the choice of team
        // one is under way does nothing. A card that holds no data is ignored too.
        if (_teamSelectRequestResult || !card || !card->HasData())
            return;
        RequestShowdownStart request;
        request.team = card->Data().Team();
        _teamSelectRequestResult = BackendManager::Instance()->Send(request);
        RoutineRunner::StartRoutine(AwaitChoice(_teamSelectRequestResult));
    }

    // Holds the result through its own parameter, so the wait goes on undisturbed when
    // OnActivationStart clears the member. A SyncState answer shows no message.
    Routine AwaitChoice(std::shared_ptr<BackendResult> result) {
        co_await result;
        if (result->Succeeded())
            SequencedTransition(true);
        else if (result->ResultCode != ErrorCodes::SyncState)
            co_await ShowBackendError(result);
        // Cleared last, so that the buttons stay blocked until the error message is done with.
        _teamSelectRequestResult = nullptr;
    }

    std::shared_ptr<BackendResult> _teamSelectRequestResult;
    std::string _shownShowdown;
};

REGISTER_SCREEN(ShowdownSelectViewBehaviour, ShowdownSelectScreenController);

} // namespace Nimbra
