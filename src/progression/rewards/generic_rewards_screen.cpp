/*
 * Prepares a pool of hidden cards for each kind of reward and then has the reward collection
 * present the rewards with them. On initialisation the controller counts the raw rewards by kind,
 * and the view creates that many cards and stores them in the collection. On activation a routine
 * merges and sorts the rewards and waits while the collection works through them. Since the counts
 * are taken before merging, a pool can hold more cards than are needed in the end.
 */
#include "app/core/routine_runner.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/showdowns/showdown_data.h"
#include "progression/rewards/reward_representation_collection.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "progression/rewards/reward_screen_data.h"

namespace Nimbra {
namespace {

/// Between the flat cards of the row.
constexpr float CardSpacing = 250;

using Objects = std::vector<Ref<SceneObject>>;

/// How many cards of each kind the unmerged rewards can need.
struct CardCounts {
    explicit CardCounts(const GenericRewardsTransitionData& data)
        : refuel(static_cast<int>(data.RefuelledCars.size())),
          mission(static_cast<int>(data.Missions.size())),
          activity(static_cast<int>(data.Activities.size())) {
        // Each reward adds to one count at most. Two blueprints, one showdown currency, one PR+
        // boost and two other currencies give 2, 1 and 2, and the boost adds nothing.
        for (const RewardData& reward : data.Rewards) {
            if (reward.IsBlueprint())
                ++blueprint;
            else if (reward.Type == RewardKey(Currencies::Showdown))
                ++showdownCurrency;
            // A PR+ boost has no card of its own.
            else if (reward.Type != RewardKey(Currencies::PRPlus))
                ++currency;
        }
    }

    // The zeros matter for the kinds that the constructor only increments; the other three are set
    // from the sizes of their lists.
    int blueprint = 0, refuel = 0, showdownCurrency = 0, currency = 0, mission = 0, activity = 0;
};

} // namespace

/// The screen of the rewards sequence that reveals, card by card, the currencies, blueprints, refuelled cars and
/// progressed missions and showdown activities that the player has earned.
class GenericRewardsScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_titleText", _titleText);
        fields.Required("_nextButton", _nextButton);
        fields.Optional("_rewards", _rewards);
        fields.Optional("_bpCard", _bpCard);
        fields.Optional("_refuelCard", _refuelCard);
        fields.Optional("_currencyCard", _currencyCard);
        fields.Optional("_showdownCurrencyCard", _showdownCurrencyCard);
        fields.Optional("_missionCard", _missionCard);
        fields.Optional("_activityCard", _activityCard);
        fields.Optional("_groupRow", _groupRow);
        fields.Optional("_cardPanel", _cardPanel);
        fields.Optional("_missionPanel", _missionPanel);
        fields.Optional("_activityPanel", _activityPanel);
        fields.Optional("_groupedRowAmount", _groupedRowAmount);
    }

    void SetTitle(const std::string& title) const { SetText(_titleText, title); }

    // A kind with a count of zero is passed over and its pool in the collection left as it is.
    // Blueprints, fuel and currencies share one flat panel, while missions and activities are
    // wrapped into rows of their own panels.
    void CreateCards(const CardCounts& counts) {
        if (!_rewards)
            return;
        if (counts.blueprint > 0)
            _rewards->BpRepresentation =
                GetComponentFromPool<RewardRepresentationViewBehaviour>(CreateAndPoolCards(_bpCard, counts.blueprint));
        if (counts.refuel > 0)
            _rewards->FuelRepresentation =
                GetComponentFromPool<CarRepresentationViewBehaviour>(CreateAndPoolCards(_refuelCard, counts.refuel));
        if (counts.showdownCurrency > 0)
            _rewards->ShowdownCurrencyRepresentation = GetComponentFromPool<RewardRepresentationViewBehaviour>(
                CreateAndPoolCards(_showdownCurrencyCard, counts.showdownCurrency));
        if (counts.currency > 0)
            _rewards->CurrencyRepresentation = GetComponentFromPool<RewardRepresentationViewBehaviour>(
                CreateAndPoolCards(_currencyCard, counts.currency));
        if (counts.mission > 0)
            _rewards->MissionRepresentation = GetComponentFromPool<MissionCardBehaviour>(
                CreateAndPoolGroups(_missionCard, _missionPanel, counts.mission));
        if (counts.activity > 0) {
            const Objects activities = CreateAndPoolGroups(_activityCard, _activityPanel, counts.activity);
            for (const Ref<SceneObject>& activity : activities) {
                // The team card sits somewhere below the activity card. An activity without one
                // adds nothing, so the team list can be shorter than the activity list and the
                // positions in the two need not match.
                if (const auto team = activity->GetComponentInChildren<ShowdownTeamCardBehaviour>(true))
                    _rewards->ShowdownTeamRepresentation.push_back(team);
            }
            _rewards->ActivityRepresentation = GetComponentFromPool<ActivityCardBehaviour>(activities);
        }
    }

    Ref<Text> _titleText;
    Ref<Button> _nextButton;
    Ref<RewardRepresentationCollection> _rewards;

private:
    Objects CreateAndPoolCards(const std::shared_ptr<Template>& card, int amount) const {
        Objects cards;
        // A missing template or panel yields an empty pool, not an error.
        if (!card || !_cardPanel)
            return cards;
        for (int i = 0; i < amount; ++i) {
            const Ref<SceneObject> copy = Instantiate(card, _cardPanel);
            ResetTransRectAndParent(*copy, _cardPanel);
            cards.push_back(copy);
        }
        // The copies are still active at this point; GetComponentFromPool is what hides them.
        _cardPanel->GetPeer()->Set("spacing", CardSpacing);
        return cards;
    }

    /// Fills rows of `_groupedRowAmount` cards, the first of them the authored one.
    Objects CreateAndPoolGroups(const std::shared_ptr<Template>& card, Ref<SceneObject> row, int amount) const {
        Objects cards;
        if (!card || !row)
            return cards;
        for (int i = 0; i < amount; ++i) {
            // With 3 to a row and 7 cards for an empty first row, cards 1 to 3 fill it, the 4th
            // finds three children and opens a second row, and the 7th opens a third. Children
            // already in the authored row count towards its limit. Without a row template all
            // cards stay in the first row. The row is a by-value parameter, so moving on to a new
            // one does not affect the caller's panel.
            if (row->ChildCount() >= _groupedRowAmount && _groupRow)
                row = Instantiate(_groupRow, row->Parent());
            const Ref<SceneObject> copy = Instantiate(card, row);
            copy->SetLocalScale(Vec3(1));
            copy->SetActive(false);
            // The row is hidden along with its cards, so making one of them visible takes
            // activating both the card and its row.
            row->SetActive(false);
            cards.push_back(copy);
        }
        return cards;
    }

    static void ResetTransRectAndParent(SceneObject& card, Ref<SceneObject> parent) {
        card.SetParent(parent);
        // Set after the parent, so that the scale of 1 holds relative to the panel the card ends
        // up in.
        card.SetLocalScale(Vec3(1));
    }

    // Keeps the order of the objects. An object that lacks the wanted component is left out of the
    // pool but hidden all the same, so no stray card stays on the screen.
    template <class Card>
    static RewardRepresentationCollection::Pool<Card> GetComponentFromPool(const Objects& objects) {
        RewardRepresentationCollection::Pool<Card> pool;
        for (const Ref<SceneObject>& object : objects) {
            if (const Ref<Card> card = object->GetComponent<Card>())
                pool.push_back(card);
            object->SetActive(false);
        }
        return pool;
    }

    std::shared_ptr<Template> _bpCard, _refuelCard, _currencyCard, _showdownCurrencyCard, _missionCard, _activityCard;
    /// An empty row of grouped cards, for those beyond the first row.
    std::shared_ptr<Template> _groupRow;
    Ref<SceneObject> _cardPanel, _missionPanel, _activityPanel;
    // Cards to a row, unless the bound field gives another number.
    int _groupedRowAmount = 3;
};

class GenericRewardsScreenController : public FrontendSequentialScreenController<GenericRewardsScreenViewBehaviour> {
    void OnInitView() override {
        View->_nextButton->OnClick.Add(this, &GenericRewardsScreenController::OnAcknowledgedReward);
        _data = SequencedGetTransitionData<GenericRewardsTransitionData>();
        // The cards must exist before the activation starts the reveal, and the counting needs the
        // reward list that DoNext empties when it is through.
        if (_data)
            View->CreateCards(CardCounts(*_data));
    }

    void OnActivationStart() override { _reveal = RoutineRunner::StartRoutine(DoNext()); }

    /// The reveal uses the cards, so it ends with them.
    void OnDeInitView() override { RoutineRunner::StopRoutine(std::exchange(_reveal, {})); }

    void OnAcknowledgedReward() { SequencedTransition(true); }

    Routine DoNext() {
        if (!_data)
            co_return;
        // Leaves before the next button is hidden, so a screen with nothing to present can still
        // be acknowledged.
        if (_data->Rewards.empty() && _data->RefuelledCars.empty() && _data->Missions.empty() &&
            _data->Activities.empty())
            co_return;
        Engine::Show(View->_nextButton, false);
        // Without currencies or blueprints the cards show how far things went, not what was earned.
        View->SetTitle(Localise(Strings(_data->Rewards.empty() ? "REWARDS_YourProgress" : "REWARDS_YouEarned")));
        // A merged list of its own; the transition data keeps the raw rewards until the
        // presentation is over.
        std::vector<RewardData> rewards = RewardData::SumRewards(_data->Rewards);
        // Stable, so rewards that the comparer ranks as equal keep the order in which they were
        // merged.
        std::ranges::stable_sort(rewards, RewardDataComparer());
        // The local list lives in the coroutine's frame, so it remains valid for the whole wait.
        if (View->_rewards)
            co_await View->_rewards->ProcessRewards(rewards, _data->RefuelledCars, _data->Missions, _data->Activities);
        // A reveal stopped midway does not get here, and its rewards then remain in the data. The
        // refuelled cars, missions and activities are not cleared in either case.
        _data->Rewards.clear();
    }

    std::shared_ptr<GenericRewardsTransitionData> _data;
    RoutineHandle _reveal;
};

REGISTER_SCREEN(GenericRewardsScreenViewBehaviour, GenericRewardsScreenController);

} // namespace Nimbra
