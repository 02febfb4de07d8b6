/*
 * Plays the road around a race through the real screens and compares what they show with the
 * inventory and with the calls the sandbox server received. One test walks the whole way from home
 * to the paid win and a restart, one lets the win complete a car, one ends a race the server was
 * not told about, and one runs the prologue, which pays nothing. Balances and open races are read
 * before the race, so that the later checks measure a change.
 */
#include "app/metastate/ftue_manager.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_card.h"
#include "frontend/race/race_card.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "race/race_journey.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"

namespace Testing {
namespace {

using enum ScreenEnums;

/// The road of a race, pressed through as a player would, from home to the result and back with its rewards.
class RaceRoadJourneyTest : public RaceTest {
protected:
    static bool IsWon(const std::string& race) {
        return PlayerInventory::CareerManager()->GetRaceData(race).Finished();
    }
    static bool IsOpen(const std::string& race) {
        return PlayerInventory::CareerManager()->GetRaceData(race).CanRace();
    }

    /// The card of the race being raced, with or without what a win pays.
    void ExpectTheRaceInfo(const std::string& card, const std::string& event, bool paying) {
        // Stops this helper if the card is missing, since the next line dereferences it; the
        // calling test goes on.
        ASSERT_TRUE(FindVisible(card));
        EXPECT_TRUE(FindVisible(card)->GetComponent<RaceInfoPartBehaviour>()) << "the race information part shows it";
        EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf(std::vector<std::string>{event, "Track: Lantern Harbor"}));
        // The two detail blocks exclude each other: a paying race shows raceDetails, the prologue
        // shows prologueDetails, and showing both or neither fails.
        EXPECT_EQ(static_cast<bool>(FindVisible(card + "/raceDetails")), paying);
        EXPECT_EQ(static_cast<bool>(FindVisible(card + "/prologueDetails")), !paying);
    }

    // The jingle need not sound on the frame the screen appears, so the game is stepped until it
    // plays. The path also names the wait if it fails.
    void HearJingle(const char* path) {
        StepUntil(path, [&] { return Service<SoundSystem>().IsPlaying(path); }, 3);
    }
};

TEST_F(RaceRoadJourneyTest, AWonRaceIsPaidShownAndOpensTheNextAlsoAfterARestart) {
    WaitForScreen(HOME);
    // Taken before the race, as the base for the 300 that the win adds.
    const int soft = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    OpenEventList("Vastway City");
    Press(CardReading("eventCard", "Green Light"));
    WaitForScreen(RACE_SELECT);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"x300", "x3"})) << "the card states what a win pays";
    // The next race has to be closed now, or finding it open after the win would prove nothing.
    EXPECT_FALSE(IsOpen("D_C1_E1_R2"));
    Press("play");
    WaitForScreen(PRE_RACE_CAR_SELECT);
    // The racer stands in for the car's model in memory, but no download holds it, so the pick says the car is not
    // available; the loading screen is then opened as the pick would open it.
    Press("carCard");
    EXPECT_THAT(AnswerMessageBox(), testing::HasSubstr("Not available yet"));
    const CarInstanceData car = PlayerInventory::DigitalCarInstanceData().at(0);
    // The refused pick leaves the car and the opponent to be set by hand, and they must be on the
    // blackboard before the loading screen opens.
    DataManager::global().Set(Keys::RACE_PLAYER_CAR, car);
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, car.Id);
    DataManager::global().Set(Keys::RACE_CHALLENGER_DATA, OpponentData{.APN = 1101783080, .PR = 85});
    WaitUntilSettled();
    Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::SetScreen,
                                                     GARAGE_CAR_LOADING);
    WaitForScreen(GARAGE_HUB, 60);
    Shot("journey_hub");

    Press("hubPlay");
    StepUntil("the loading screen's card of the race", [&] { return static_cast<bool>(FindVisible("RaceInfo")); }, 60);
    ExpectTheRaceInfo("RaceInfo", "Green Light", true);
    Shot("journey_race_loading");
    StepUntil("the race", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Gameplay); }, 60);
    // The start was sent by the game's own screens, exactly once; the server pays the end on the
    // strength of it.
    ASSERT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::CampaignStart).size(), 1u);
    // Pictures are taken as the showroom gives way to the race, and along it.
    Shot("journey_race_start");
    int frame = 0;
    // The loading screen has already entered the gameplay context, so the race is stepped here
    // instead of through Race, which would enter it again.
    StepUntil(
        "the race's end",
        [&] {
            Racer(*this);
            // A picture every 600 frames, which is 10 s at 60 frames a second: frame 1200 is named
            // journey_race_20s.
            if (++frame % 600 == 0)
                Shot("journey_race_" + std::to_string(frame / 60) + "s");
            return RaceContext()->IsRaceDone();
        },
        120);
    WaitForScreen(RACE_RESULT);
    Shot("journey_race_result");
    ExpectTheRaceInfo("raceInfoCard", "Green Light", true);
    // A tie counts as a win. The test stops here on a loss, because everything below rests on the
    // win being paid.
    ASSERT_LE(PlayerTime(), OpponentTime()) << "the starter car outruns the first rival";
    EXPECT_TRUE(FindVisible("resultWin"));
    HearJingle("event:/Celebration/Win");
    EXPECT_TRUE(FindVisible("raceDetails")) << "the card says what the win pays";
    // Next appears once the race is unloaded and the server has answered, so the reward card is
    // read after that.
    WaitFor("next", 60);
    // The race let the car pictures and logos go; the card of the blueprints that the win pays has them back.
    const std::vector<Ref<SceneObject>> cars = FindAllVisible("RaceResultScreen/blueprintReward/car");
    ASSERT_EQ(cars.size(), 1u);
    const CarData paid = cars[0]->GetComponent<CarRepresentationViewBehaviour>()->Data();
    // Asserted first, because two missing pictures would compare equal below and hide the failure.
    ASSERT_TRUE(paid.CarCardImage()) << paid.APN();
    EXPECT_EQ(cars[0]->FindChild("face/thumbnail")->GetComponent<Image>()->GetSprite(), paid.CarCardImage());
    ASSERT_TRUE(paid.BrandImage()) << "every car of the first races has a logo";
    EXPECT_TRUE(cars[0]->FindChild("face/brandPlate")->ActiveSelf());
    EXPECT_EQ(cars[0]->FindChild("face/brandPlate/brandLogo")->GetComponent<Image>()->GetSprite(), paid.BrandImage());
    Shot("journey_race_result_paid");
    Press("next");

    WaitForScreen(GENERIC_REWARDS, 60);
    WaitFor("GenericRewardsScreen/next", 60);
    Shot("journey_rewards");
    EXPECT_THAT(VisibleTexts(), testing::Contains("x300"));
    EXPECT_TRUE(IsWon("D_C1_E1_R1"));
    EXPECT_TRUE(IsOpen("D_C1_E1_R2"));
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), soft + 300);

    LeaveRewardsForTheMap();
    Shot("journey_back_on_the_map");
    EXPECT_EQ(DataManager::global().Get(Keys::SELECTED_RACE), "D_C1_E1_R2") << "the map selects the next race";
    // Read again after the map is reached, since a milestone claimed on the way may have paid more
    // than the race's 300.
    const int credited = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    PressBack();
    WaitForScreen(EVENT_SELECT);
    PressBack();
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    PressBack();
    WaitForScreen(HOME);
    Shot("journey_home_again");

    // The same results are checked on a freshly started game, which shows that they were saved and
    // not just held in memory.
    RestartGame();
    WaitForScreen(HOME);
    EXPECT_TRUE(IsWon("D_C1_E1_R1"));
    EXPECT_TRUE(IsOpen("D_C1_E1_R2"));
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), credited);
}

TEST_F(RaceRoadJourneyTest, AWinWhoseBlueprintsBuildTheCarShowsItAsThePlayersOnTheResult) {
    constexpr int64_t curlicue = 1101783079;
    // The edit is made on the server's side, so the game is restarted to begin with the 7
    // blueprints. The win's 3 then bring them to 10.
    Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) { player.currencies[curlicue] = 7; });
    RestartGame();
    WaitForScreen(HOME);
    RaceTheFirstCityRace(Racer);
    WaitForScreen(RACE_RESULT);
    WaitFor("next", 60);
    ASSERT_LE(PlayerTime(), OpponentTime());

    // The three blueprints of the win make ten, which build the car: the card of what the win pays is not left
    // showing a model without a blueprint.
    const std::vector<Ref<SceneObject>> cars = FindAllVisible("RaceResultScreen/blueprintReward/car");
    ASSERT_EQ(cars.size(), 1u);
    const CarData paid = cars[0]->GetComponent<CarRepresentationViewBehaviour>()->Data();
    EXPECT_EQ(paid.APN(), curlicue);
    // Looking the card's instance up in the inventory tells a car the player owns from a mere
    // model of the catalogue.
    EXPECT_TRUE(PlayerInventory::TryGetCarInstanceById(paid.InstanceID())) << "the player's own car";
    const Value material = cars[0]->FindChild("face/thumbnail")->GetPeer()->Get("material");
    // GetIf yields null when the value is of another type, so the type is asserted before the
    // pointer is dereferenced.
    ASSERT_TRUE(material.GetIf<std::string>());
    EXPECT_EQ(*material.GetIf<std::string>(), "") << "not greyed out";
    Shot("race_result_car_built");
}

TEST_F(RaceRoadJourneyTest, TheResultReportsTheRaceAndQueuesWhatTheServerPaidFor) {
    DataManager& blackboard = DataManager::global();
    blackboard.Set(Keys::SELECTED_EVENT, "D_C1_E1");
    blackboard.Set(Keys::SELECTED_RACE, "D_C1_E1_R1");
    // Prepare and Race are used without a campaign start, unlike RaceTheFirstCityRace, so the
    // server has no start to match the end with.
    Prepare("VastwayRace1", -15);
    // No end may have been reported yet, so that the single call counted after the race is this
    // race's own.
    ASSERT_TRUE(Service<Sandbox::GameServer>().Calls(BackendEvents::CampaignEnd).empty());
    Race(Racer);
    WaitForScreen(RACE_RESULT);
    Shot("race_result");
    // This test is about the report and not the outcome, so either jingle is accepted as long as
    // it fits the times.
    HearJingle(PlayerTime() <= OpponentTime() ? "event:/Celebration/Win" : "event:/Celebration/Lose");
    EXPECT_FALSE(FindVisible("next")) << "until the race is unloaded and the server has answered";
    WaitFor("next", 60);
    ASSERT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::CampaignEnd).size(), 1u);
    // The screen must agree with the times, a tie being a win: 20.5 against 20.5 shows resultWin
    // and hides resultLose.
    const bool won = PlayerTime() <= OpponentTime();
    EXPECT_EQ(static_cast<bool>(FindVisible("resultWin")), won);
    EXPECT_EQ(static_cast<bool>(FindVisible("resultLose")), !won);
    // The server refuses an end without a start: the error is shown, nothing is queued and Next still leads on.
    EXPECT_FALSE(AnswerMessageBox().empty());
    // The refused end must leave no reward waiting to be shown, whichever way the race went.
    EXPECT_TRUE(PlayerInventory::PendingNotifications().Rewards.empty());
    EXPECT_TRUE(DataManager::global().TryGet(Keys::LAST_RACE_OF_EVENT_WON).value_or("").empty());
    Press("next");
    StepUntil("the front end", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Frontend); }, 60);
}

TEST_F(RaceRoadJourneyTest, ThePrologueEndsOnAFinishThatPaysNothingAndTheCardSaysSo) {
    WaitForScreen(HOME);
    // As a new player on the city path, whom no tooltip has shown anything yet.
    FTUEManager& ftue = *ApplicationBehaviour::FTUEManager();
    ftue.SetForceCityFTUEOff(false);
    ftue.SetPlayerPickedCityFTUE(true);
    // Clears the seen mark of each tooltip, since this player is a returning one; the wait for the
    // home screen's tooltip at the end relies on it.
    for (int tooltip = 0; tooltip < FTUEManager::MaxTooltipsCount; ++tooltip)
        ftue.SetTooltipSeen(tooltip, false);
    ftue.MarkPrologueRacePending_Home();
    const int soft = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    Press("DigitalPlayButton");
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    // With the prologue pending, the city's card leads straight into the race, without the event
    // list, race card and car pick of the usual road.
    Press(CardReading("careerCard", "Vastway City"));
    StepUntil("the prologue", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Gameplay); }, 60);
    StepUntil(
        "the race's end",
        [&] {
            Racer(*this);
            return RaceContext()->IsRaceDone();
        },
        120);
    WaitForScreen(RACE_RESULT);
    ExpectTheRaceInfo("raceInfoCard", "Green Light", false);
    // The prologue is shown as finished, not as won, although the winning jingle plays. The
    // player's time is not compared with the opponent's here.
    EXPECT_TRUE(FindVisible("resultFinished"));
    EXPECT_FALSE(FindVisible("resultWin"));
    HearJingle("event:/Celebration/Win");
    EXPECT_FALSE(FindVisible("raceDetails")) << "no prize is offered for the prologue";
    EXPECT_TRUE(FindVisible("prologueDetails"));
    WaitFor("next", 60);
    Shot("prologue_result");
    // Next is already offered, yet no end was reported: the prologue asks the server for no pay.
    EXPECT_TRUE(Service<Sandbox::GameServer>().Calls(BackendEvents::CampaignEnd).empty());

    Press("next");
    StepUntil("the front end", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Frontend); }, 60);
    WaitUntilSettled();
    EXPECT_TRUE(ftue.IsPrologueRaceComplete());
    EXPECT_TRUE(PlayerInventory::PendingNotifications().Rewards.empty());
    // The balance, the queue of rewards and the first race must all be as before; the prologue
    // leaves a trace only in the tutorial's progress.
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), soft);
    EXPECT_FALSE(IsWon("D_C1_E1_R1")) << "the first race still pays its win";

    WaitForScreen(HOME);
    // The tooltip is awaited before the button is pressed, so the press happens with the
    // tutorial's hint on the screen.
    WaitFor("ToolTip_HomeScreen_CityTrack");
    Shot("prologue_home");
    Press("DigitalPlayButton", 5);
    WaitUntilSettled();
    EXPECT_FALSE(IsOnScreen(HOME)) << "Race leads on after the prologue";
}

} // namespace
} // namespace Testing
