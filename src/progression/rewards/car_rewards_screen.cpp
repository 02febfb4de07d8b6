/*
 * Shows two separate notices about cars: congratulations on cars that changed, as a step of the
 * rewards sequence, and a list of cars that were reclaimed. For the first, the view creates one
 * inactive card for each kind of change during initialisation, and the controller hands the cars
 * to the reward collection on activation. The second copies the reclaimed list, shows it and
 * clears it in the inventory straight away, and keeps scanning blocked while it is up.
 */
#include "app/ui/grid/scrollable_car_list_view_behaviour.h"
#include "app/ui/tooltips/tooltip.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "progression/rewards/reward_representation_collection.h"
#include "progression/rewards/reward_screen_data.h"

namespace Nimbra {
namespace {

constexpr float CardSpacing = 250;
/// Of half the row's width, so that the first card stands near the middle.
constexpr float EndMargin = 0.93f;

} // namespace

/// The cards of a newly unlocked car, a car that ranked up and a car that gained PR+.
class CarRewardsScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_titleText", _titleText);
        fields.Required("_nextButton", _nextButton);
        fields.Optional("_rewards", _rewards);
        fields.Optional("_carRankUpCard", _carRankUpCard);
        fields.Optional("_carUnlockCard", _carUnlockCard);
        fields.Optional("_prPlusedCard", _prPlusedCard);
        fields.Optional("_cardPanel", _cardPanel);
        fields.Optional("_layoutGroup", _layoutGroup);
        fields.Optional("InterstitialAnimation", InterstitialAnimation);
    }

    void SetTitle(const std::string& title) const { SetText(_titleText, title); }

    // Stores each card in the collection's slot for its kind, so it has to run before
    // OnActivationStart hands the cars over. Without a collection no card is made, as nothing
    // would fill it.
    void CreateCards(bool rankUp, bool unlock, bool prPlus) const {
        if (!_rewards)
            return;
        if (rankUp)
            _rewards->RankUpCarRepresentation = CreateCard(_carRankUpCard);
        if (unlock)
            _rewards->UnlockedCarRepresentation = CreateCard(_carUnlockCard);
        if (prPlus)
            _rewards->PrplusedCarRepresentation = CreateCard(_prPlusedCard);
    }

    void SetEndMargins() const {
        if (!_layoutGroup || !_layoutGroup->Parent())
            return;
        // The fraction is cut off: a parent 1010 wide gives 1010 * 0.5 * 0.93 = 469.65, so 469 on
        // either side. The width is read at this moment, and a later resize does not change the
        // margins until the next activation.
        const auto margin = static_cast<int>(_layoutGroup->Parent()->GetRect().Size().x * 0.5f * EndMargin);
        _layoutGroup->GetPeer()->Set("leftPadding", margin);
        _layoutGroup->GetPeer()->Set("rightPadding", margin);
    }

    Ref<Button> _nextButton;
    Ref<RewardRepresentationCollection> _rewards;

private:
    Ref<CarRepresentationViewBehaviour> CreateCard(const std::shared_ptr<Template>& card) const {
        // A missing template or panel puts a null card into the collection, which
        // ShowSeriesTooltip allows for.
        if (!card || !_cardPanel)
            return nullptr;
        const Ref<SceneObject> copy = Instantiate(card, _cardPanel);
        copy->SetLocalScale(Vec3(1));
        // Repeated for each card with the same value, so the number of cards made does not matter.
        _cardPanel->GetPeer()->Set("spacing", CardSpacing);
        const Ref<CarRepresentationViewBehaviour> view = copy->GetComponent<CarRepresentationViewBehaviour>();
        // The card starts hidden, and nothing in this view switches it on again.
        copy->SetActive(false);
        return view;
    }

    Ref<Text> _titleText;
    std::shared_ptr<Template> _carRankUpCard, _carUnlockCard, _prPlusedCard;
    Ref<SceneObject> _cardPanel;
    Ref<SceneObject> _layoutGroup;
    /// Kept for the template; the screen plays nothing with it.
    Ref<SceneObject> InterstitialAnimation;
};

/// A step of the rewards sequence that congratulates the player on cars that changed: unlocked, ranked up or PR+.
class CarRewardsScreenController : public FrontendSequentialScreenController<CarRewardsScreenViewBehaviour> {
    void OnInitView() override {
        View->_nextButton->OnClick.Add(this, &CarRewardsScreenController::OnAcknowledgedReward);
        // Kept for the activation, which needs the same data. It may be null, in which case the
        // screen has no cards and its button still moves on.
        _data = SequencedGetTransitionData<CarRewardsTransitionData>();
        if (_data)
            View->CreateCards(_data->RankedUpcar.has_value(), _data->UnlockedCar.has_value(),
                              _data->PRplusedcar.has_value());
    }

    void OnActivationStart() override {
        if (!_data)
            return;
        View->SetEndMargins();
        // Data without a single car leaves the title as it was authored.
        if (!_data->UnlockedCar && !_data->RankedUpcar && !_data->PRplusedcar)
            return;
        View->SetTitle(Localise(Strings("REWARDS_Congrats")));
        if (const Ref<RewardRepresentationCollection>& rewards = View->_rewards) {
            if (_data->UnlockedCar) {
                // Comes before the tooltip, which looks at the data on the card and gives up when
                // there is none.
                rewards->SetUnlockedCar(_data->UnlockedCar);
                ShowSeriesTooltip(*_data->UnlockedCar);
            }
            if (_data->RankedUpcar)
                rewards->SetRankupCar(_data->RankedUpcar);
            if (_data->PRplusedcar)
                rewards->SetPrplusedCar(_data->PRplusedcar);
        }
    }

    /// The first car above the lowest series gets the explanation of series on its card; once shown, it is seen.
    void ShowSeriesTooltip(const CarData& car) const {
        // Relies on the caller having checked that the collection exists.
        const Ref<CarRepresentationViewBehaviour> card = View->_rewards->UnlockedCarRepresentation;
        // The card must already show this very car, matched by APN. A car of series D stops here;
        // one of the next series up goes on.
        if (!card || !card->HasData() || card->Data().APN() != car.APN() || car.Series() <= CarSeries::D)
            return;
        // Marked only when Show reports success, so an explanation that did not appear is not used
        // up.
        if (const Ref<tooltip> tip = card->CarSeriesToolTip(); tip && tip->Show())
            tip->MarkAsSeen();
    }

    void OnAcknowledgedReward() { SequencedTransition(true); }

    std::shared_ptr<CarRewardsTransitionData> _data;
};

/// Lists the toy cars that the server reports as having changed owner, once.
class CarReclaimedNoticeScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_carReclaimText", _carReclaimText);
        fields.Optional("_carCollectionGridViewBehaviour", _carCollectionGridViewBehaviour);
        fields.Required("_dismissButton", _dismissButton);
    }

    Ref<Text> _carReclaimText;
    Ref<ScrollableCarListViewBehaviour> _carCollectionGridViewBehaviour;
    Ref<Button> _dismissButton;
};

// Not a step of a sequence, unlike the rewards screen above: it closes by backing out instead of
// moving a sequence on.
class CarReclaimedNoticeScreenController : public FrontendScreenController<CarReclaimedNoticeScreenViewBehaviour> {
    void OnInitView() override {
        // A copy of its own, independent of the inventory's list, which is emptied at the end of
        // this method.
        const std::vector<CarData> cars = PlayerInventory::GetReclaimedCarList();
        // Exactly one car takes the singular text; every other count, zero included, takes the
        // plural.
        SetText(View->_carReclaimText, Localise(cars.size() == 1 ? Strings("OWNERSHIP_OwnershipChanged")
                                                                 : Strings("OWNERSHIP_OwnershipChangedPlural")));
        if (View->_carCollectionGridViewBehaviour)
            View->_carCollectionGridViewBehaviour->Init(cars);
        View->_dismissButton->OnClick.Add(this, &CarReclaimedNoticeScreenController::BackOutScreen);
        // Cleared as soon as the screen is set up and not on dismissal, so the same cars are not
        // listed again however the player leaves.
        PlayerInventory::ClearReclaimVehicleList();
    }

    // Blocking begins with the start of activation and lasts to the end of deactivation, which
    // covers the transitions on both sides. The two calls must stay paired, or scanning would
    // remain blocked after the screen has gone.
    void OnActivationStart() override { ScanFunctions(&FrontendScanFunctions::BlockScanning); }
    void OnDeactivationEnd() override { ScanFunctions(&FrontendScanFunctions::UnBlockScanning); }

    // Takes the operation as a member pointer so that blocking and unblocking share the same null
    // checks. Without a context, or without scan functions in it, the call does nothing.
    void ScanFunctions(void (FrontendScanFunctions::*operation)()) const {
        if (const Ref<FrontendMetaStateContext> context = Context(); context && context->FrontendScanFunctions())
            (*context->FrontendScanFunctions().*operation)();
    }
};

REGISTER_SCREEN(CarRewardsScreenViewBehaviour, CarRewardsScreenController);
REGISTER_SCREEN(CarReclaimedNoticeScreenViewBehaviour, CarReclaimedNoticeScreenController);

} // namespace Nimbra
