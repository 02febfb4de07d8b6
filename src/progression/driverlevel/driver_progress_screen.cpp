#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "backend/accounts/account_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/driverlevel/driver_level_badge.h"
#include "progression/driverlevel/driver_level_progress.h"
#include "progression/driverlevel/driver_level_progress_controller.h"

namespace Nimbra {
namespace {

int DriverLevel() {
    return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel);
}

/// Every car of the player, touched in the last game first, then those with a claim waiting, then those with
/// milestones left, toy cars before digital ones.
std::vector<CarData> SortedCars() {
    std::vector<CarData> cars;
    for (const auto* list : {&PlayerInventory::PhysicalCarInstanceData(), &PlayerInventory::DigitalCarInstanceData()}) {
        for (const CarInstanceData& car : *list) {
            if (CarData::APNExists(car.APN))
                cars.emplace_back(car);
        }
    }
    const auto key = [](const CarData& car) {
        return std::tuple(!car.UpdatedSinceLastGame(), !car.HasMilestoneToClaim(), car.IsMaxMilestoneLevel(),
                          !car.IsPhysical());
    };
    std::ranges::stable_sort(cars, [&](const CarData& a, const CarData& b) { return key(a) < key(b); });
    return cars;
}

} // namespace

/// The cars whose milestones moved on in the last game, each with its milestones to claim, under the driver's badge.
class DriverProgressScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("_continueButton", _continueButton);
        fields.Optional("_userName", _userName);
        fields.Optional("_userNameBG", _userNameBG);
        fields.Required("_carProgressRep", _carProgressRep);
        fields.Optional("_badgeContainer", _badgeContainer);
        fields.Required("_carProgressRepLayoutGroup", _carProgressRepLayoutGroup);
        fields.Optional("_carProgressParentRect", _carProgressParentRect);
        fields.Optional("_carProgressViewport", _carProgressViewport);
        fields.Optional("_maxCarRepresentaions", _maxCarRepresentaions);
        fields.Optional("_timeBetweenCardSlides", _timeBetweenCardSlides);
        fields.Optional("_timeBetweenCardSlideOut", _timeBetweenCardSlideOut);
        fields.Optional("_progressScreenAnimator", _progressScreenAnimator);
        fields.Optional("_driverLevelProgressViewBehaviour", _driverLevelProgressViewBehaviour);
        fields.Required("_driverLevel", _driverLevel);
        fields.Required("_driverLevelUpgrade", _driverLevelUpgrade);
    }

    Ref<Button> ContinueButton() const { return _continueButton; }
    Ref<Text> UserName() const { return _userName; }
    Ref<SceneObject> UserNameBG() const { return _userNameBG; }
    const std::shared_ptr<Template>& CarProgressRep() const { return _carProgressRep; }
    Ref<SceneObject> BadgeContainer() const { return _badgeContainer; }
    Ref<SceneObject> CarProgressRepLayoutGroup() const { return _carProgressRepLayoutGroup; }
    Ref<RectTransform> CarProgressRepParentRect() const { return _carProgressParentRect; }
    Ref<RectTransform> CarProgressViewport() const { return _carProgressViewport; }
    int MaxCarRepresentaions() const { return _maxCarRepresentaions; }
    float TimeBetweenCardSlides() const { return _timeBetweenCardSlides; }
    float TimeBetweenCardSlideOut() const { return _timeBetweenCardSlideOut; }
    Ref<Animator> ProgressScreenAnimator() const { return _progressScreenAnimator; }
    Ref<DriverLevelProgressRepresentationViewBehavior> DriverLevelProgressViewBehaviour() const {
        return _driverLevelProgressViewBehaviour;
    }
    Ref<DriverLevelViewBehaviour> DriverLevel() const { return _driverLevel; }
    Ref<DriverLevelViewBehaviour> DriverLevelUpgrade() const { return _driverLevelUpgrade; }

    /// "SlideOutProgressCards" and "ResetLayouts", which the template may send.
    void OnMessage(std::string_view method, const std::string&) override { Message(std::string(method)); }

    Event<const std::string&> Message;

private:
    Ref<Button> _continueButton;
    Ref<Text> _userName;
    Ref<SceneObject> _userNameBG;
    std::shared_ptr<Template> _carProgressRep;
    Ref<SceneObject> _badgeContainer;
    Ref<SceneObject> _carProgressRepLayoutGroup;
    Ref<RectTransform> _carProgressParentRect;
    Ref<RectTransform> _carProgressViewport;
    int _maxCarRepresentaions = 10;
    float _timeBetweenCardSlides = 1;
    float _timeBetweenCardSlideOut = 1;
    Ref<Animator> _progressScreenAnimator;
    Ref<DriverLevelProgressRepresentationViewBehavior> _driverLevelProgressViewBehaviour;
    Ref<DriverLevelViewBehaviour> _driverLevel;
    Ref<DriverLevelViewBehaviour> _driverLevelUpgrade;
};

/// A step of the rewards sequence after a game. For a new driver it teaches the first milestone claim: the way on,
/// the badge and the level bar appear once the claim has made a driver of level 1.
class DriverProgressScreenController : public FrontendSequentialScreenController<DriverProgressScreenViewBehaviour> {
public:
    std::vector<Ref<DriverLevelProgressController>> DriverLevelProgressControllers;

private:
    void OnInitView() override {
        const Ref<DriverLevelViewBehaviour> upgrade = View->DriverLevelUpgrade();
        View->DriverLevel()->Initialize();
        upgrade->Initialize();
        View->ContinueButton()->OnClick.Add(this, &DriverProgressScreenController::Close);
        View->Message.Add(this, &DriverProgressScreenController::OnViewMessage);
        if (DriverLevel() <= 0) {
            upgrade->TierUpgradeFinished.Add(this, &DriverProgressScreenController::FTUE_MilestoneTrigger);
            upgrade->TierUpgradeFinished.Add(this, &DriverProgressScreenController::ShowBadge);
            upgrade->TierUpgradeFinished.Add(this, &DriverProgressScreenController::FTUEContinueCheck);
            upgrade->TierUpgradeFinished.Add(this,
                                             &DriverProgressScreenController::TriggerDriverLevelProgressBarAndUnbind);
        }
        upgrade->TierUpgradeStarted.Add(this, &DriverProgressScreenController::DisableContinueForTierUpgrade);
        upgrade->TierUpgradeFinished.Add(this, &DriverProgressScreenController::EnableContinueAfterTierUpgrade);

        _sortedCarData = SortedCars();
        amountOfCards = std::min(static_cast<int>(_sortedCarData.size()), View->MaxCarRepresentaions());
        const int teaching = TeachingCard();
        for (int i = 0; i < amountOfCards; ++i)
            AddCar(_sortedCarData[static_cast<size_t>(i)], i == teaching);
        SetPlayerName();
        // The row stands in the middle of the window while it fits: a binding of the template keeps it there as the
        // window changes, which a placement made once here would not.

        if (const auto progress = View->DriverLevelProgressViewBehaviour()) {
            // After a claim the bar starts again from the reward claimed, empty, and fills to the level reached.
            progress->Initialize([progress] {
                if (progress)
                    progress->StartDelayedProgressBarAnimation();
            });
            const DriverLevelProgressData data{DriverLevelData()};
            if (data.HasClaimedLastReward() || data.CurrentLevel == 0)
                progress->GetObject().SetActive(false);
        }
        ShowBadge();
        FTUEContinueCheck();
        PlayerInventory::PendingNotifications().MilestoneProgressedCars.clear();
        _slideIn = RoutineRunner::StartRoutine(SlideIn());
    }

    /// The slide-in uses the cards, so it ends with them.
    void OnDeInitView() override {
        RoutineRunner::StopRoutine(std::exchange(_slideIn, {}));
        RoutineRunner::StopRoutine(std::exchange(_slideOut, {}));
        View->Message.RemoveAll(this);
        const Ref<DriverLevelViewBehaviour> upgrade = View->DriverLevelUpgrade();
        View->DriverLevel()->DeInitialize();
        upgrade->DeInitialize();
        View->ContinueButton()->OnClick.RemoveAll(this);
        upgrade->TierUpgradeFinished.RemoveAll(this);
        upgrade->TierUpgradeStarted.RemoveAll(this);
    }

    /// The card on which a new driver is taught the first claim: the first with something to claim. A car touched in
    /// the last game sorts first even with nothing to claim, such as a toy scanned during the race, and a lesson on
    /// it would hold every other claim shut and leave the driver no way on.
    int TeachingCard() const {
        const auto end = _sortedCarData.begin() + amountOfCards;
        const auto claimable = std::ranges::find_if(_sortedCarData.begin(), end, &CarData::HasMilestoneToClaim);
        return claimable == end ? 0 : static_cast<int>(claimable - _sortedCarData.begin());
    }

    void AddCar(const CarData& car, bool teaches) {
        const Ref<SceneObject> card = Instantiate(View->CarProgressRep(), View->CarProgressRepLayoutGroup());
        const Ref<DriverLevelProgressController> list = card->GetComponentInChildren<DriverLevelProgressController>();
        if (!list)
            return;
        list->SetDriverLevel(View->DriverLevel());
        DriverLevelProgressControllers.push_back(list);
        if (teaches && DriverLevel() <= 0)
            list->ShouldShowTooltip = true;
        if (const auto carCard = list->CarRepresentationViewBehaviour())
            carCard->SetData(car);
        list->AddMilestoneCards(car);
    }

    void SetPlayerName() const {
        if (const Ref<AccountManager> account = ApplicationBehaviour::AccountManager(); account && View->UserName())
            View->UserName()->SetText(account->DisplayName());
        if (const Ref<SceneObject> backing = View->UserNameBG())
            backing->SetActive(DriverLevel() > 0);
    }

    void ShowBadge() {
        if (const Ref<SceneObject> badge = View->BadgeContainer()) {
            badge->SetActive(DriverLevel() > 0);
            SetPlayerName();
        }
    }

    void FTUEContinueCheck() { View->ContinueButton()->GetObject().SetActive(DriverLevel() > 0); }

    void FTUE_MilestoneTrigger() {
        for (const Ref<DriverLevelProgressController>& list : DriverLevelProgressControllers) {
            if (list)
                list->FTUE_MilestoneCheck();
        }
        if (DriverLevel() > 0)
            View->DriverLevelUpgrade()->TierUpgradeFinished.Remove(
                this, &DriverProgressScreenController::FTUE_MilestoneTrigger);
    }

    void TriggerDriverLevelProgressBarAndUnbind() {
        if (const auto progress = View->DriverLevelProgressViewBehaviour())
            progress->PlayAnimateIn();
        View->DriverLevelUpgrade()->TierUpgradeFinished.Remove(
            this, &DriverProgressScreenController::TriggerDriverLevelProgressBarAndUnbind);
    }

    void DisableContinueForTierUpgrade() { View->ContinueButton()->SetInteractable(false); }
    void EnableContinueAfterTierUpgrade() { View->ContinueButton()->SetInteractable(true); }

    void Close() {
        // A level reward claimed here is granted now, so it is shown now, and not a second time after the next game.
        if (const ScreenSequence sequence = Sequence())
            NimbraSequentialsHelper::ShowPendingRewardsNext(*sequence, SharedVars().CarFactory);
        SequencedTransition(true);
    }

    void OnViewMessage(const std::string& method) {
        if (method == "SlideOutProgressCards" && !_slideOut.IsRunning())
            _slideOut = RoutineRunner::StartRoutine(SlideOutProgressCards());
        else if (method == "ResetLayouts")
            ResetLayouts();
    }

    /// From the last card to the first, skipping disabled lists; the screen closes after the first.
    Routine SlideOutProgressCards() {
        for (auto list = DriverLevelProgressControllers.rbegin(); list != DriverLevelProgressControllers.rend();
             ++list) {
            if (!*list || !(*list)->Enabled())
                continue;
            if ((*list)->GetAnimator())
                (*list)->GetAnimator()->Play("SlideOut", 0, 0.0f);
            co_await RealSeconds{View->TimeBetweenCardSlideOut()};
        }
        Close();
    }

    /// The row as wide as its cards.
    void ResetLayouts() const {
        const Ref<RectTransform> content = View->CarProgressRepParentRect();
        if (!content || !View->CarProgressRepLayoutGroup() || DriverLevelProgressControllers.empty())
            return;
        const Ref<DriverLevelProgressController> first = DriverLevelProgressControllers.front();
        if (!first)
            return;
        const Ref<SceneObject> card = &first->GetObject();
        const auto spacing = ValueAs<float>(View->CarProgressRepLayoutGroup()->GetPeer()->Get("spacing"));
        content->SetWidth((card->GetRect().Size().x + spacing) * static_cast<float>(amountOfCards));
    }

    Routine SlideIn() {
        for (const Ref<DriverLevelProgressController>& list : DriverLevelProgressControllers) {
            if (list && list->GetAnimator())
                list->GetAnimator()->Play("SlideIn", 0, 0.0f);
            co_await RealSeconds{View->TimeBetweenCardSlides()};
        }
    }

    std::vector<CarData> _sortedCarData;
    int amountOfCards = 0;
    RoutineHandle _slideIn;
    RoutineHandle _slideOut;
};

REGISTER_SCREEN(DriverProgressScreenViewBehaviour, DriverProgressScreenController);

} // namespace Nimbra
