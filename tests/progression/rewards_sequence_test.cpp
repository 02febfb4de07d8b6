#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/ui/ui_definition.h"
#include "engine/ui/graphics.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "progression/rewards/reward_screen_data.h"
#include "sandbox/game_server/game_server.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using enum ScreenEnums;

/// After a race: the front end shows what the player earned before it lands on the home screen.
class RewardsSequenceTest : public JourneyTest {
protected:
    void StartWithCars(std::vector<int64_t> apns) {
        for (const int64_t apn : apns)
            Service<Sandbox::GameServer>().GiveCar(apn);
        StartAsReturningPlayer();
        std::vector<UIScreenDefinition>& table = Screens().GetUIDefinition()->ScreenDefinitions;
        table.insert(table.begin(), {HOME, "screens/Probe", {}, {}});
    }

    void ReturnFromRace() {
        const auto back = std::make_shared<FrontendTransitionData>();
        back->ReturningFrom = MetaStateContextType::Gameplay;
        back->ScreenForReturn = HOME;
        EnterContext(MetaStateContextType::Frontend, back);
    }

    /// The reward cards in the order in which they stand in the row, which is the order in which they appeared.
    std::vector<RewardData> RevealedRewards() {
        std::vector<RewardData> shown;
        for (const Ref<SceneObject>& card : WaitFor("cards")->Children()) {
            const auto reward = card->GetComponent<RewardRepresentationViewBehaviour>();
            if (reward && card->ActiveInHierarchy() && reward->HasData())
                shown.push_back(reward->Data());
        }
        return shown;
    }

    static CarData Owned(int64_t apn) {
        for (const CarData& car : PlayerInventory::GetAllCarData())
            if (car.APN() == apn && car.IsInstance())
                return car;
        throw std::logic_error("the player has no such car");
    }

    static std::vector<int64_t> Apns(size_t count) {
        std::vector<int64_t> apns;
        for (auto it = Catalogue().Cars.begin(); apns.size() < count; ++it)
            apns.push_back(it->first);
        return apns;
    }
};

TEST_F(RewardsSequenceTest, RewardsAreMergedAndRevealedCurrenciesFirstThenBlueprintsByAmount) {
    StartAsReturningPlayer();
    const std::vector<int64_t> cars = Apns(2);
    PlayerInventory::PendingNotifications().Rewards = {
        {Currencies::Soft, 100}, {cars[0], 3}, {Currencies::Hard, 5}, {Currencies::Soft, 50}, {cars[1], 1}};
    std::vector<UIScreenDefinition>& table = Screens().GetUIDefinition()->ScreenDefinitions;
    table.insert(table.begin(), {HOME, "screens/Probe", {}, {}});
    ReturnFromRace();
    WaitForScreen(GENERIC_REWARDS);
    EXPECT_EQ(TextOf("GenericRewardsScreen/title"), "YOU EARNED");
    EXPECT_FALSE(FindVisible("GenericRewardsScreen/next"));

    WaitFor("GenericRewardsScreen/next", 60);
    Shot("generic_rewards");
    EXPECT_THAT(RevealedRewards(),
                testing::ElementsAre(RewardData(Currencies::Soft, 150), RewardData(Currencies::Hard, 5),
                                     RewardData(cars[1], 1), RewardData(cars[0], 3)));
    EXPECT_EQ(WaitFor("cards")->GetComponentsInChildren<RewardRepresentationViewBehaviour>(true).size(), 5u)
        << "the cards are made for the rewards before they are merged";
    Press("GenericRewardsScreen/next");
    WaitForScreen(HOME);
    EXPECT_FALSE(PlayerInventory::PendingNotifications().NotificationsToShow());
}

TEST_F(RewardsSequenceTest, ABlueprintCountUpCanBeSkippedAndTheScreenLeftWhileItRuns) {
    StartAsReturningPlayer();
    const int64_t car = Apns(1)[0];
    PlayerInventory::PendingNotifications().Rewards = {{car, 400}, {car, 100}};
    std::vector<UIScreenDefinition>& table = Screens().GetUIDefinition()->ScreenDefinitions;
    table.insert(table.begin(), {HOME, "screens/Probe", {}, {}});
    ReturnFromRace();
    WaitForScreen(GENERIC_REWARDS);
    WaitFor("GenericRewardsScreen/skip");
    Press("GenericRewardsScreen/skip");
    WaitFor("GenericRewardsScreen/next", 2);
    EXPECT_EQ(TextOf("GenericRewardsScreen/amount"), "x500");

    PlayerInventory::PendingNotifications().Rewards = {{car, 400}, {Currencies::Soft, 10}};
    ReturnFromRace();
    WaitForScreen(GENERIC_REWARDS);
    StepSeconds(1);
    Screens().TransitionScreen(UIActions::SetScreen, HOME);
    WaitForScreen(HOME);
    StepSeconds(5);
}

TEST_F(RewardsSequenceTest, AnUnlockedCarIsCongratulatedThenRevealedAndBecomesTheGarageCar) {
    const std::vector<int64_t> apns{1101783078, 1101783082};
    StartWithCars(apns);
    const CarData first = Owned(apns[0]), second = Owned(apns[1]);
    PlayerInventory::PendingNotifications().UnlockedCars = {first, second};

    const ScreenSequence sequence = NewSequence();
    const auto ceremony = std::make_shared<CarCeremonyTransitionData>(first);
    ceremony->loadCar = true;
    const auto congratulations = std::make_shared<CarRewardsTransitionData>();
    congratulations->UnlockedCar = first;
    sequence->sequenceEndScreen = HOME;
    sequence->Push(CAR_CEREMONY_SCREEN);
    sequence->SetData(CAR_CEREMONY_SCREEN, ceremony);
    sequence->SetData(CAR_REWARD_SCREEN, congratulations);
    OpenScreen(CAR_REWARD_SCREEN, sequence);
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("CarRewardsScreen/title"), "CONGRATULATIONS!");
    EXPECT_EQ(FindAllVisible("CarRewardsScreen/name").size(), 1u);
    Shot("car_rewards");

    for (const CarData& car : {first, second}) {
        Press("CarRewardsScreen/next");
        WaitForScreen(CAR_CEREMONY_SCREEN);
        StepSeconds(0.2);
        Click(Vec2(200, 200));
        WaitFor("CarCeremonyScreen/next");
        EXPECT_EQ(TextOf("CarCeremonyScreen/card/name"), ToUpper(car.ModelShortName()));
        Shot("car_ceremony");
        Press("CarCeremonyScreen/next");
        if (car.InstanceID() == first.InstanceID())
            WaitForScreen(CAR_REWARD_SCREEN);
    }
    WaitForScreen(HOME);
    EXPECT_TRUE(PlayerInventory::PendingNotifications().UnlockedCars.empty());
    EXPECT_EQ(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA), second.InstanceID());
}

TEST_F(RewardsSequenceTest, ACarThatThePreparedEventRefusesLeavesThePreviousGarageCar) {
    const std::vector<int64_t> apns{1101783078, 1101783082};
    StartWithCars(apns);
    const CarData refused = Owned(apns[1]);
    std::string event;
    for (const auto& [id, definition] : Catalogue().CareerEvents)
        if (event.empty() && !EventData(id).CarRestrictions().DoesCarMeetCriteria(refused))
            event = id;
    ASSERT_FALSE(event.empty());
    DataManager::global().Set(Keys::SELECTED_EVENT, event);
    FrontendMetaStateContext::Current()->InOrBeyondPreRaceGarage = true;
    const std::string before = DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA);

    const ScreenSequence sequence = NewSequence();
    const auto ceremony = std::make_shared<CarCeremonyTransitionData>(refused);
    ceremony->validateReplaceUserCar = true;
    sequence->sequenceEndScreen = HOME;
    sequence->SetData(CAR_CEREMONY_SCREEN, ceremony);
    OpenScreen(CAR_CEREMONY_SCREEN, sequence);
    WaitFor("CarCeremonyScreen/next", 60);
    Press("CarCeremonyScreen/next");
    EXPECT_THAT(AnswerMessageBox(), testing::HasSubstr("can't enter the event"));
    WaitForScreen(HOME);
    EXPECT_EQ(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA), before);
    EXPECT_NE(before, refused.InstanceID());
}

} // namespace
} // namespace Testing
