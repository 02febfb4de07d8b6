/*
 * Plays the screens that follow a race, up to the home screen, and checks what they show and what
 * they leave behind in the player's state. A test calls Start, then either fills
 * PlayerInventory::PendingNotifications and lets ShowPendingRewards build the sequence, or builds
 * a ScreenSequence by hand and passes it to Show. It then presses its way on until HOME is
 * reached. Pending notifications, the DataManager keys and the seen tooltips outlive a single
 * screen, so tests that run several rounds set what they need again. Anything the player should
 * have from the beginning must reach the sandbox server before the player starts.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "carview/showroom/garage.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_collection.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "progression/rewards/reward_screen_data.h"
#include "rewards_fixture.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {
using enum ScreenEnums;

/// After a race: the screens of the rewards sequence, in front of the home screen.
class RewardsSequenceTest : public RewardsTest {
protected:
    void Start(std::vector<int64_t> cars = {}) {
        for (const int64_t apn : cars)
            Service<Sandbox::GameServer>().GiveCar(apn);
        StartAsReturningPlayer();
        StandInForHome();
        // When the game has no context, the fixture's own one is given a screen manager and made
        // current. RewardsTest::Show falls back to the same _context, so both agree on which one
        // makes the transitions.
        if (!Contexts().GetCurrentContext()) {
            const auto vars = std::make_shared<NimbraSharedMetastateContextVars>();
            vars->ScreenManager = Screens();
            _context.SetContextVars(vars);
            Screens().SetCurrentContext(_context);
        }
    }

    // Entries with the right APN that are no instance are passed over, as the ceremony and the
    // garage checks compare instance ids. It throws for a car that was not handed to Start.
    static CarData Owned(int64_t apn) {
        for (const CarData& car : PlayerInventory::GetAllCarData())
            if (car.APN() == apn && car.IsInstance())
                return car;
        throw std::logic_error("the player has no such car");
    }

    static int64_t CarOfSeries(CarSeries series) {
        for (const auto& [apn, car] : Catalogue().Cars)
            if (car.Series == series)
                return apn;
        throw std::logic_error("no car of that series");
    }

    // The data is stored under the screen that will read it. The end screen is what takes the
    // player to HOME once the only screen of the sequence is left.
    static ScreenSequence CarRewards(std::shared_ptr<CarRewardsTransitionData> cars) {
        const ScreenSequence sequence = NewSequence();
        sequence->Push(CAR_REWARD_SCREEN);
        sequence->SetData(CAR_REWARD_SCREEN, cars);
        sequence->sequenceEndScreen = HOME;
        return sequence;
    }
};

TEST_F(RewardsSequenceTest, RewardsAreMergedAndRevealedCurrenciesFirstThenBlueprintsByAmount) {
    Start();
    const int64_t first = Catalogue().Cars.begin()->first, second = std::next(Catalogue().Cars.begin())->first;
    // The order is mixed on purpose: soft currency comes twice with a blueprint between, and the
    // car with more blueprints stands before the one with fewer.
    PlayerInventory::PendingNotifications().Rewards = {
        {Currencies::Soft, 100}, {first, 3}, {Currencies::Hard, 5}, {Currencies::Soft, 50}, {second, 1}};
    ShowPendingRewards();
    ASSERT_TRUE(IsOnScreen(GENERIC_REWARDS));
    EXPECT_EQ(TextOf("GenericRewardsScreen/title"), "You earned");
    // The way on is held back until the reveal is over, which is why the tests can take the
    // appearance of this button as the end of the reveal.
    EXPECT_FALSE(FindVisible("GenericRewardsScreen/next"));

    WaitFor("GenericRewardsScreen/next", 60);
    Shot("generic_rewards");
    // The soft rewards add up, 100 + 50 = 150, and take the place of the first of them. The
    // blueprints follow the currencies with the smaller amount first, so 1 of the second car comes
    // before 3 of the first.
    EXPECT_THAT(RevealedRewards(),
                testing::ElementsAre(RewardData(Currencies::Soft, 150), RewardData(Currencies::Hard, 5),
                                     RewardData(second, 1), RewardData(first, 3)));
    // Five rewards went in and four came out of the merge. RevealedRewards leaves out cards that
    // are inactive or hold no data, while this count includes the spare fifth card.
    EXPECT_EQ(WaitFor("cards")->GetComponentsInChildren<RewardRepresentationViewBehaviour>(true).size(), 5u)
        << "the cards are made for the rewards before they are merged";
    Press("GenericRewardsScreen/next");
    WaitForScreen(HOME);
    // Going through the screen uses the notifications up, so the same rewards are not shown again.
    EXPECT_FALSE(PlayerInventory::PendingNotifications().NotificationsToShow());
}

TEST_F(RewardsSequenceTest, ABlueprintCountUpCanBeSkippedAndTheScreenLeftWhileItRuns) {
    Start();
    const int64_t car = Catalogue().Cars.begin()->first;
    // Both rewards are for one car and merge into 500, a count long enough to be skipped.
    PlayerInventory::PendingNotifications().Rewards = {{car, 400}, {car, 100}};
    ShowPendingRewards();
    Press("GenericRewardsScreen/skip");
    // Two seconds instead of the 60 allowed elsewhere: the button has to come because of the skip,
    // not because the count ran out.
    WaitFor("GenericRewardsScreen/next", 2);
    EXPECT_EQ(TextOf("GenericRewardsScreen/amount"), "x500");

    PlayerInventory::PendingNotifications().Rewards = {{car, 400}, {Currencies::Soft, 10}};
    // The screen is left by a direct transition rather than by its button, so the next round
    // starts from home.
    Screens().TransitionScreen(UIActions::SetScreen, HOME);
    WaitForScreen(HOME);
    ShowPendingRewards();
    // After one second the reveal is under way when the screen is taken down. The five seconds at
    // home give anything still running time to touch a screen that has gone, which would make the
    // test fail.
    StepSeconds(1);
    Screens().TransitionScreen(UIActions::SetScreen, HOME);
    WaitForScreen(HOME);
    StepSeconds(5);
}

TEST_F(RewardsSequenceTest, ProgressedMissionsAreRevealedInRowsOfThree) {
    Start();
    // The missions arrive some time after the start. Calling front() on the list while it is empty
    // would be undefined behaviour.
    StepUntil("the missions", [] { return !PlayerInventory::MissionManager()->GetActiveMissions().empty(); });
    const MissionData mission = PlayerInventory::MissionManager()->GetActiveMissions().front();
    // Seven is two full rows and one over. The entries are separate copies of one mission, and the
    // 3, 3, 1 below shows that equal missions are not merged as rewards are.
    for (int i = 0; i < 7; ++i)
        PlayerInventory::PendingNotifications().Missions.push_back(std::make_shared<MissionData>(mission));
    ShowPendingRewards();
    WaitFor("GenericRewardsScreen/next", 60);
    EXPECT_EQ(TextOf("GenericRewardsScreen/title"), "Your progress") << "nothing was earned";
    std::vector<int> rows;
    // Children that are inactive or hold no mission card are left out, so what is counted are the
    // rows on show.
    for (const Ref<SceneObject>& row : WaitFor("cards")->Children()) {
        if (row->ActiveInHierarchy() && row->GetComponentInChildren<MissionCardBehaviour>())
            rows.push_back(static_cast<int>(row->GetComponentsInChildren<MissionCardBehaviour>().size()));
    }
    EXPECT_THAT(rows, testing::ElementsAre(3, 3, 1));
    Shot("generic_rewards_missions");
}

TEST_F(RewardsSequenceTest, TheRewardsRowIsCentredOnTheScreenWhileItFitsAndKeepsItsNewestCardInViewOnceNot) {
    Start();
    StepUntil("the missions", [] { return !PlayerInventory::MissionManager()->GetActiveMissions().empty(); });
    const auto mission = std::make_shared<MissionData>(PlayerInventory::MissionManager()->GetActiveMissions().front());
    std::vector<int64_t> cars;
    for (const auto& [apn, car] : Catalogue().Cars)
        cars.push_back(apn);
    // Blueprints of ten cars outgrow even a window of 21:9.
    ASSERT_GE(cars.size(), 10u);
    std::vector<RewardData> tenBlueprints;
    // Ten different cars are needed, since blueprints of one car would merge into a single card
    // and the row would not overflow.
    for (size_t car = 0; car < 10; ++car)
        tenBlueprints.emplace_back(cars[car], 1);
    struct Case {
        std::string name;
        std::vector<RewardData> rewards;
        int missions;
        bool fits;
    };
    for (const auto& [name, rewards, missions, fits] : std::vector<Case>{
             {"a lone reward", {{Currencies::Soft, 100}}, 0, true},
             {"blueprints and missions", {{cars[0], 2}}, 2, true},
             {"rows of missions", {}, 7, true},
             {"four cards", {{Currencies::Soft, 10}, {Currencies::Hard, 5}, {cars[0], 1}, {cars[1], 1}}, 0, true},
             {"more cards than the screen holds", tenBlueprints, 0, false}}) {
        SCOPED_TRACE(name);
        PlayerInventory::PendingNotifications().Rewards = rewards;
        // Both lists are set in each round. Assigning zero copies also empties the missions of the
        // case before.
        PlayerInventory::PendingNotifications().Missions.assign(missions, mission);
        ShowPendingRewards();
        WaitFor("GenericRewardsScreen/next", 60);

        const Rect screen = WaitFor("GenericRewardsScreen")->GetRect().ScreenRect();
        std::vector<Rect> shown;
        for (const Ref<SceneObject>& card : WaitFor("cards")->Children())
            if (card->ActiveInHierarchy())
                shown.push_back(card->GetRect().ScreenRect());
        // Adding 2 before dividing rounds up to whole groups: 7 missions give 9 / 3 = 3, 2 give 1
        // and 0 give 0. One blueprint with two missions thus makes two entries. The assertion also
        // keeps front() and back() below from being called on an empty list.
        ASSERT_EQ(shown.size(), rewards.size() + (missions + 2) / 3)
            << "a card for each reward, a group of three missions";
        // The cards stand in the row in the order of the children, so the first and the last one
        // mark the ends of the whole row.
        const float left = shown.front().min.x, right = shown.back().Max().x;
        if (fits) {
            EXPECT_GE(left, screen.min.x);
            EXPECT_LE(right, screen.Max().x);
            EXPECT_NEAR((left + right) / 2, screen.Center().x, 1);
        } else {
            // A row that is too long runs out of the screen on the left, where the oldest cards
            // are, while the last card lies within both edges.
            EXPECT_LT(left, screen.min.x);
            EXPECT_GE(shown.back().min.x, screen.min.x) << "the newest card is whole";
            EXPECT_LE(right, screen.Max().x);
        }
        Press("GenericRewardsScreen/next");
        WaitForScreen(HOME);
    }
}

TEST_F(RewardsSequenceTest, ACompletedShowdownActivityIsRevealedInTheColoursOfThePlayersTeam) {
    Start();
    const ShowdownManager& showdowns = *PlayerInventory::ShowdownManager();
    ASSERT_FALSE(showdowns.ActiveShowdown().Activities.empty());
    // A copy is marked as completed, so the active showdown of the manager stays as it was.
    ShowdownActivityInstanceData activity = showdowns.ActiveShowdown().Activities.front();
    activity.Progressed = activity.Completed = true;
    // The goal is divided by the client's multiplier to get the progress that completes it. If the
    // goal were 3000 and the multiplier 1000, Progress would have to be 3.
    activity.Progress =
        ShowdownActivityData(activity).GoalValue() / ShowdownActivityData(activity).ClientSideGoalMultiplier();
    const auto completed = std::make_shared<ShowdownActivityData>(activity);

    // Without a team the activity is left out.
    PlayerInventory::PendingNotifications().Activities = {completed};
    ShowPendingRewards();
    WaitFor("GenericRewardsScreen/next", 30);
    EXPECT_FALSE(FindVisible("GenericRewardsScreen/disc"));
    Press("GenericRewardsScreen/next");
    WaitForScreen(HOME);

    // The player joins team A of the active showdown. The answer is awaited, since the screen
    // leaves the activity out for as long as there is no team.
    RequestShowdownStart start;
    start.team = showdowns.ActiveShowdown().TeamA.Team;
    ASSERT_TRUE(Await(Backend().Send(start))->Succeeded());
    // The first round has used the notification up, so the same activity is put in again. What
    // differs this time is the team.
    PlayerInventory::PendingNotifications().Activities = {completed};
    ShowPendingRewards();
    WaitFor("GenericRewardsScreen/next", 30);
    EXPECT_EQ(TextOf("GenericRewardsScreen/name"), completed->Name());
    EXPECT_TRUE(FindVisible("GenericRewardsScreen/complete"));
    const Ref<SceneObject> disc = WaitFor("GenericRewardsScreen/disc");
    const Ref<ShowdownTeamCardBehaviour> team = disc->GetComponent<ShowdownTeamCardBehaviour>();
    // The reference is checked before HasData is called on it, so a disc without the component
    // fails the test instead of crashing it.
    ASSERT_TRUE(team && team->HasData());
    EXPECT_EQ(team->Data().Team(), start.team);
    Shot("generic_rewards_activity");
    Press("GenericRewardsScreen/next");
    WaitForScreen(HOME);
}

TEST_F(RewardsSequenceTest, CarRewardsShowACardForEachCarAndTheSeriesTipOnceAboveSeriesD) {
    constexpr int64_t seriesD = 1101783078, seriesC = 1101783082;
    Start({seriesD, seriesC});
    // The three optionals are the three ways in which a car gets onto the screen. They can be
    // combined, and each one that is set should add a card.
    struct Case {
        std::optional<CarData> unlocked, rankedUp, prPlused;
        bool tip;
    };
    const int seriesTip = static_cast<int>(tooltip::ToolTipId::ToolTip_CarSeries);
    // Comparing the cases shows what brings the tip: a car of series C that ranked up does not,
    // nor does an unlocked car of series D, but an unlocked car of series C does.
    for (const auto& [unlocked, rankedUp, prPlused, tip] :
         std::vector<Case>{{std::nullopt, Owned(seriesC), std::nullopt, false},
                           {Owned(seriesD), std::nullopt, std::nullopt, false},
                           {std::nullopt, std::nullopt, Owned(seriesD), false},
                           {Owned(seriesC), Owned(seriesD), std::nullopt, true}}) {
        // Marked as unseen in each round, so that a missing tip is due to the cars and not to an
        // earlier showing. It is not reset after the loop, and the last part of the test relies on
        // that.
        ApplicationBehaviour::FTUEManager()->SetTooltipSeen(seriesTip, false);
        const auto cars = std::make_shared<CarRewardsTransitionData>();
        cars->UnlockedCar = unlocked;
        cars->RankedUpcar = rankedUp;
        cars->PRplusedcar = prPlused;
        Show(CarRewards(cars));
        StepSeconds(0.5);
        EXPECT_EQ(TextOf("CarRewardsScreen/title"), "Congratulations!");
        // An unlocked car together with one that ranked up makes two names. The other cases hold a
        // single car and make one.
        EXPECT_EQ(FindAllVisible("CarRewardsScreen/name").size(), unlocked && rankedUp ? 2u : 1u);
        if (prPlused) {
            EXPECT_THAT(VisibleTexts(), testing::Contains(Localise(Strings("REWARDS_PRPlus"))));
            Shot("car_rewards_pr_plus");
        }
        EXPECT_EQ(static_cast<bool>(FindVisible("ToolTip_CarSeries")), tip);
        if (tip) {
            Shot("car_rewards");
            // The tip only explains: the press on the way on both ends it and is made.
            Click(ScreenRectOf(FindVisible("CarRewardsScreen/next")).Center());
            StepSeconds(1);
            EXPECT_FALSE(IsOnScreen(CAR_REWARD_SCREEN)) << "the tip took the press on the way on";
        } else {
            Press("CarRewardsScreen/next");
        }
        WaitForScreen(HOME);
    }

    // Seen once, the tip stays away from the next car above series D.
    const auto again = std::make_shared<CarRewardsTransitionData>();
    again->UnlockedCar = Owned(seriesC);
    Show(CarRewards(again));
    StepSeconds(0.5);
    // Asserted first so that the missing tip means something: the screen is up and has its card by
    // now.
    ASSERT_TRUE(FindVisible("CarRewardsScreen/name"));
    EXPECT_FALSE(FindVisible("ToolTip_CarSeries")) << "the series tip came back";
    Press("CarRewardsScreen/next");
    WaitForScreen(HOME);
}

TEST_F(RewardsSequenceTest, CarRewardsWithoutCarsShowNothingButTheWayOn) {
    Start();
    // None of the three cars is set. The half second gives a card the time to appear, so the empty
    // list is not just a screen that has yet to fill.
    Show(CarRewards(std::make_shared<CarRewardsTransitionData>()));
    StepSeconds(0.5);
    EXPECT_TRUE(FindAllVisible("CarRewardsScreen/name").empty());
    Press("CarRewardsScreen/next");
    WaitForScreen(HOME);
}

TEST_F(RewardsSequenceTest, AnUnlockedCarIsCongratulatedThenRevealedAndBecomesTheGarageCar) {
    const std::vector<int64_t> apns{1101783078, 1101783082};
    Start(apns);
    const CarData first = Owned(apns[0]), second = Owned(apns[1]);
    // Both cars are pending, but the sequence below is built for the first one alone. The screens
    // for the second have to come from this list.
    PlayerInventory::PendingNotifications().UnlockedCars = {first, second};

    const ScreenSequence sequence = NewSequence();
    const auto ceremony = std::make_shared<CarCeremonyTransitionData>(first);
    ceremony->loadCar = true;
    const auto congratulations = std::make_shared<CarRewardsTransitionData>();
    congratulations->UnlockedCar = first;
    sequence->sequenceEndScreen = HOME;
    // The screen pushed last is shown first. The ceremony is therefore pushed before the
    // congratulations that precede it, and the loop below begins on CarRewardsScreen.
    sequence->Push(CAR_CEREMONY_SCREEN);
    sequence->Push(CAR_REWARD_SCREEN);
    sequence->SetData(CAR_CEREMONY_SCREEN, ceremony);
    sequence->SetData(CAR_REWARD_SCREEN, congratulations);
    Show(sequence);
    StepSeconds(0.5);

    // Each car goes through the same pair of screens, congratulations and then ceremony. The first
    // ceremony leads back to the congratulations, the second one to HOME.
    for (const CarData& car : {first, second}) {
        Press("CarRewardsScreen/next");
        WaitForScreen(CAR_CEREMONY_SCREEN);
        StepSeconds(0.2);
        if (car.InstanceID() == first.InstanceID()) {
            // While the showroom reveals the car, the word that says so flashes, all but vanishing between flashes.
            const Ref<Text> revealing = WaitFor("CarCeremonyScreen/revealing", 5)->GetComponent<Text>();
            float faintest = 1, brightest = 0;
            // Runs for at most 150 frames and stops once the word is gone. The extremes start at
            // the wrong ends, 1 for the faintest and 0 for the brightest, so a word that was never
            // sampled fails both checks.
            for (int frame = 0; frame < 150 && FindVisible("CarCeremonyScreen/revealing"); ++frame) {
                Step();
                faintest = std::min(faintest, revealing->GetColor().a);
                brightest = std::max(brightest, revealing->GetColor().a);
            }
            EXPECT_LT(faintest, 0.25f);
            EXPECT_GT(brightest, 0.75f);
        }
        // Clicks on the picture rather than on a named button, to get on from the reveal. The test
        // with the refused car makes no such click and allows the ceremony 60 seconds instead.
        Click(Vec2(200, 200));
        WaitFor("CarCeremonyScreen/next");
        EXPECT_EQ(TextOf("CarCeremonyScreen/card/name"), car.ModelShortName());
        // The card is bound while the reveal hides it; its rank stars still burst once it shows.
        StepSeconds(2);
        // With a rank of 0 the loop below would be content with no star bursting at all.
        ASSERT_GT(car.Rank(), 0);
        // Places count from 0, so a car of rank 3 has to burst the stars 0, 1 and 2 and leave 3
        // and 4 alone. Both directions are checked.
        for (int i = 0; i < 5; ++i) {
            const Ref<Animator> star =
                WaitFor("CarCeremonyScreen/card/rank/place" + std::to_string(i))->GetComponent<Animator>();
            EXPECT_EQ(star->CurrentState().name == "StarBurst", i < car.Rank()) << "star " << i;
        }
        Shot("car_ceremony");
        Press("CarCeremonyScreen/next");
        if (car.InstanceID() == first.InstanceID())
            WaitForScreen(CAR_REWARD_SCREEN);
    }
    WaitForScreen(HOME);
    EXPECT_TRUE(PlayerInventory::PendingNotifications().UnlockedCars.empty());
    // The car of the last ceremony stays selected: the second one has replaced the first.
    EXPECT_EQ(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA), second.InstanceID());
}

TEST_F(RewardsSequenceTest, ACarThatThePreparedEventRefusesLeavesThePreviousGarageCar) {
    const std::vector<int64_t> apns{1101783078, 1101783082};
    Start(apns);
    const CarData refused = Owned(apns[1]);
    std::string event;
    // Keeps the first event whose restrictions turn the car away. Once it is found, event is no
    // longer empty and the remaining events are not examined.
    for (const auto& [id, definition] : Catalogue().CareerEvents)
        if (event.empty() && !EventData(id).CarRestrictions().DoesCarMeetCriteria(refused))
            event = id;
    ASSERT_FALSE(event.empty());
    const CarData previous = Owned(apns[0]);
    const std::shared_ptr<Garage> garage = FrontendMetaStateContext::Current()->Garage();
    // Also when the showroom stood empty, the selection is given back rather than cleared.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        // The selected event and the flag together put the player into the preparation of a race.
        // Without them there would be no event for the new car to be checked against.
        DataManager::global().Set(Keys::SELECTED_EVENT, event);
        FrontendMetaStateContext::Current()->InOrBeyondPreRaceGarage = true;
        if (shown)
            Run(garage->LoadSelectedCar(NewResult(), previous.Instance()));
        else
            Run(garage->RemoveOldCar());
        // The selection is set in both rounds, whether the car stands in the showroom or not. That
        // makes the second round a case in which the two disagree.
        DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, previous.InstanceID());

        const ScreenSequence sequence = NewSequence();
        const auto ceremony = std::make_shared<CarCeremonyTransitionData>(refused);
        // Asks the ceremony to check the car against the event before it replaces the player's
        // car. The refusal comes as a message box once the player presses on.
        ceremony->validateReplaceUserCar = true;
        ceremony->loadCar = true;
        sequence->sequenceEndScreen = HOME;
        sequence->Push(CAR_CEREMONY_SCREEN);
        sequence->SetData(CAR_CEREMONY_SCREEN, ceremony);
        Show(sequence);
        WaitFor("CarCeremonyScreen/next", 60);
        Press("CarCeremonyScreen/next");
        EXPECT_THAT(AnswerMessageBox(), testing::HasSubstr("can't enter the event"));
        WaitForScreen(HOME);
        // TryGet is used so that a selection that was cleared shows up as a failed comparison with
        // the previous car.
        EXPECT_EQ(DataManager::global().TryGet(Keys::UI_CAR_GARAGE_CARDATA).value_or(""), previous.InstanceID());
        if (!shown) {
            // A showroom that stood empty is left empty: the revert only takes the refused car away.
            EXPECT_FALSE(garage->HasSpawnedCar());
            continue;
        }
        // The previous car has to be loaded again, which takes time, so there is a wait of up to
        // ten seconds. The id is compared afterwards, because the refused car would count as
        // spawned too.
        StepUntil("the previous car", [&] { return garage->HasSpawnedCar(); }, 10);
        EXPECT_EQ(garage->SpawnedCarData().InstanceID(), previous.InstanceID());
    }
}

TEST_F(RewardsSequenceTest, LeavingTheCeremonyWhileTheCarLoadsIsSafe) {
    Start({1101783078});
    const ScreenSequence sequence = NewSequence();
    const auto ceremony = std::make_shared<CarCeremonyTransitionData>(Owned(1101783078));
    ceremony->loadCar = true;
    sequence->Push(CAR_CEREMONY_SCREEN);
    sequence->SetData(CAR_CEREMONY_SCREEN, ceremony);
    Show(sequence);
    // Leaves as soon as the ceremony is on show, without waiting for its car. The five seconds
    // afterwards let a load that is still going come to its end with the screen gone, and home
    // must still be showing then.
    Screens().TransitionScreen(UIActions::SetScreen, HOME);
    WaitForScreen(HOME);
    StepSeconds(5);
    EXPECT_TRUE(IsOnScreen(HOME));
}

TEST_F(RewardsSequenceTest, TheReclaimedNoticeListsEachModelOnceHoldsScansBackAndShowsOnce) {
    // The same model is listed twice, and a single name is expected below. The edit comes before
    // Start so that the player's first data already contains it.
    Service<Sandbox::GameServer>().EditPlayer(
        [](Sandbox::PlayerState& player) { player.reclaimedApns = {1101783078, 1101783078}; });
    Start();
    // The home screen brings it up when it first shows.
    WaitForScreen(CAR_RECLAIMED_SCREEN);
    StepSeconds(0.5);
    EXPECT_EQ(FindAllVisible("CarReclaimedNoticeScreen/name").size(), 1u);
    EXPECT_EQ(TextOf("CarReclaimedNoticeScreen/message"), Localise(Strings("OWNERSHIP_OwnershipChanged")));
    EXPECT_NEAR(WaitFor("CarReclaimedNoticeScreen/cars")->GetRect().ScreenRect().Center().x,
                WaitFor("CarReclaimedNoticeScreen/list")->GetRect().ScreenRect().Center().x, 1)
        << "a lone car stands in the middle";
    // A toy car that has left has no fuel or blueprints to show, so its name and collection take the bottom row.
    const Rect face = WaitFor("CarReclaimedNoticeScreen/face")->GetRect().ScreenRect();
    const Rect collection = WaitFor("CarReclaimedNoticeScreen/collectionName")->GetRect().ScreenRect();
    // The gap is measured from the bottom of the card up to the bottom of the collection name. On
    // a card 400 high it has to be less than 52, which leaves no room for another row beneath.
    EXPECT_LT(collection.min.y - face.min.y, 0.13f * face.size.y) << "no empty row under the car's texts";
    // Scans are held back for as long as the notice is up. The last check of the test sees them
    // released after it is dismissed.
    EXPECT_TRUE(FrontendMetaStateContext::Current()->CarScanService()->BlockScan());
    // The reclaimed cars count as seen while the notice is still open, not just once it is
    // dismissed. That is what keeps home from bringing it up a second time.
    EXPECT_FALSE(PlayerInventory::AreAnyNewVehiclesReclaimed());
    Shot("car_reclaimed");
    Press("CarReclaimedNoticeScreen/dismiss");
    WaitUntilSettled();
    EXPECT_FALSE(IsOnScreen(CAR_RECLAIMED_SCREEN));
    EXPECT_FALSE(FrontendMetaStateContext::Current()->CarScanService()->BlockScan());
}

} // namespace
} // namespace Testing
