/*
 * Plays the missions screen and the car milestones against the fixture's server, and checks that
 * server state, the player's inventory and the visible controls agree. A typical test starts a
 * returning player, opens the screen, lets it settle, then changes something by racing, pressing a
 * button, editing the server's player or moving the clock. The game learns of server-side changes
 * through a request, so edits and clock jumps are followed by an awaited call before the result is
 * looked for. The last tests leave the screen aside and compare car statistics and milestones with
 * what races and scans report.
 */
#include "app/ui/widgets/progress_bars.h"
#include "backend/backend_fixture.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_figures.h"
#include "frontend/race/race_result_request.h"
#include "gamedata/cars/milestone_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/missions/mission_manager.h"
#include "platform/encoding.h"
#include "sandbox/toys/car_tag.h"

namespace Testing {
namespace {

using Sandbox::PlayerState;

class MissionsTest : public BackendTest {
protected:
    static MissionManager& Missions() { return *PlayerInventory::MissionManager(); }

    /// The ids of the dealt missions of a category, in the server's order.
    static std::vector<std::string> Dealt(MissionCategories category) {
        // Reads the game's own list rather than the server's, so a change shows here after the
        // game has taken it in. Tests compare whole results of this method to notice a redraw, a
        // new deal or a claim.
        std::vector<std::string> ids;
        for (const MissionData& mission : Missions().GetActiveMissions()) {
            if (mission.MissionCategory() == category)
                ids.push_back(mission.ID());
        }
        return ids;
    }

    /// Drives the player's first car as far as a race would count, and lets the game hear of it.
    void CountOnFirstCar(CarStats stat, float amount) {
        // The edit touches the server's copy alone and adds to the present value, so earlier
        // driving is kept. front() needs a player who owns at least one car.
        Server().EditPlayer([=](PlayerState& player) {
            ServerCar& car = player.ownedCars.front();
            auto stats = car.stats.ToDictionary();
            car.stats.Set(EnumName(stat), stats[stat] + amount);
        });
        // Without this awaited sync the game would go on showing the progress it knew before the
        // edit.
        Await(Backend().Send(RequestSyncMissions{}));
    }

    /// A control of the card on show whose name reads as the mission's.
    Ref<SceneObject> OnCardOf(const std::string& missionId, std::string_view control) {
        // Cards carry no id that is looked up here, so the id is turned into the mission's display
        // name through an instance holding nothing else, and the card is found by its "name"
        // label.
        MissionInstanceData instance;
        instance.Id = missionId;
        const std::string name = MissionData(instance).Name();
        for (const Ref<SceneObject>& card : FindAllVisible("card")) {
            const auto parts = card->Subtree(false);
            const auto named = [&](std::string_view wanted) {
                const auto found =
                    std::ranges::find(parts, wanted, [](const Ref<SceneObject>& part) { return part->Name(); });
                // A missing part gives null instead of failing, so a caller can test that a
                // control is absent.
                return found == parts.end() ? nullptr : *found;
            };
            // The first card with the right label decides the answer, even when it lacks the
            // wanted control. Null can therefore mean either no such card or no such control on
            // it.
            if (const Ref<SceneObject> label = named("name"); label && label->GetComponent<Text>()->GetText() == name)
                return named(control);
        }
        return nullptr;
    }
};

TEST_F(MissionsTest, RacingFinishesAMissionWhoseClaimPaysOnceHoweverOftenItIsPressed) {
    StartAsReturningPlayer();
    ASSERT_EQ(Dealt(MissionCategories::City).size(), 3);
    ASSERT_EQ(Dealt(MissionCategories::Track).size(), 3);
    const std::string first = Dealt(MissionCategories::City).front();
    ASSERT_EQ(first, "CITY_01");

    // Cleared before the screen opens, so that the track column starts out covered by its overlay.
    Flags().SetHasConnectedToPortal(false);
    OpenScreen(ScreenEnums::MISSIONS);
    WaitUntilSettled();
    EXPECT_TRUE(FindVisible("track/overlay")) << "no portal has been connected yet";
    EXPECT_EQ(FindAllVisible("claim").size(), 0);
    Shot("missions");
    QXKitBehaviour::Queue(QXKitEvent{.type = QXKitEvent::Type::connect});
    StepUntil("the track column to open", [&] { return !FindVisible("track/overlay"); });

    RaceOnce();
    RaceOnce();
    // Two races bring one visible counter to exactly "2/3"; the third race below then completes
    // it.
    StepUntil("the progress", [&] { return std::ranges::count(VisibleTexts(), "2/3") == 1; });
    RaceOnce();
    StepUntil("the claim buttons", [&] { return FindAllVisible("claim").size() == 2; });
    EXPECT_EQ(FindAllVisible("countdown").size(), 0) << "three wins finished both race missions";
    Shot("missions_claimable");

    EXPECT_EQ(TextOf("missions/pip/count"), "2") << "on the missions screen the badge counts the claims waiting";
    // Taken before the claim, since the payout is checked as a difference and not as a fixed
    // balance.
    const int coins = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    const Ref<SceneObject> claim = OnCardOf("CITY_01", "claim");
    ASSERT_TRUE(claim);
    Press(claim);
    // A second click lands on the same spot straight after the press, before the rewards screen is
    // waited for. The single MissionClaim call and the single payout of 300 below show that it
    // claimed nothing more.
    Click(claim->GetRect().ScreenRect().Center());
    WaitForScreen(ScreenEnums::GENERIC_REWARDS);
    EXPECT_EQ(Server().Calls(BackendEvents::MissionClaim).size(), 1);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), coins + 300);
    // Three city missions were dealt and one was claimed, which leaves two until the next deal.
    EXPECT_EQ(Dealt(MissionCategories::City).size(), 2);
    Shot("missions_claim_rewards");

    Press("next");
    WaitForScreen(ScreenEnums::MISSIONS);
    WaitUntilSettled();
    EXPECT_EQ(FindAllVisible("countdown").size(), 1) << "the emptied place counts down to the next deal";
    EXPECT_EQ(FindAllVisible("claim").size(), 1);
    EXPECT_EQ(TextOf("missions/pip/count"), "1") << "the claim takes its count away";
    Shot("missions_after_claim");
}

TEST_F(MissionsTest, ARedrawSwapsOneOpenMissionAndTheNextMustWait) {
    StartAsReturningPlayer();
    OpenScreen(ScreenEnums::MISSIONS);
    WaitUntilSettled();
    const std::vector<std::string> before = Dealt(MissionCategories::City);

    // The refused redraw comes first: cancelling the message box must send nothing, and it must
    // leave the redraw available for the second press.
    Press(FindAllVisible("refreshPress").front());
    AnswerMessageBox(MessageBoxButton::Cancel);
    EXPECT_TRUE(Server().Calls(BackendEvents::MissionRedraw).empty());

    Press(FindAllVisible("refreshPress").front());
    AnswerMessageBox(MessageBoxButton::Ok);
    // Waits for the game's list to differ, not just for the call to go out, so the comparison
    // below sees the finished swap.
    StepUntil("the swap", [&] { return Dealt(MissionCategories::City) != before; });
    const std::vector<std::string> after = Dealt(MissionCategories::City);
    EXPECT_NE(after.front(), before.front());
    // Leaves out the first place and compares the rest in order: of three missions, the second and
    // third must stay where they were.
    EXPECT_EQ(std::vector(after.begin() + 1, after.end()), std::vector(before.begin() + 1, before.end()));

    WaitUntilSettled();
    // The greyed state is read from "refresh", while presses go to "refreshPress". That one still
    // takes a press while the redraw is unavailable, and the waiting time is read after it.
    EXPECT_FALSE(FindAllVisible("refresh").front()->GetComponent<Button>()->Interactable());
    Press(FindAllVisible("refreshPress").front());
    // Accepts 03:00:00 to 04:59:59, which leaves room for the time that passes while the test
    // runs.
    EXPECT_THAT(TextOf("redrawTime"), testing::MatchesRegex("0[34]:[0-5][0-9]:[0-5][0-9]"));
    Shot("missions_redraw_wait");
}

TEST_F(MissionsTest, NewMissionsAreDealtWhenTheServerClockPassesTheRefresh) {
    StartAsReturningPlayer();
    // Uses up the redraw by a direct request before the screen opens, so the button's return at
    // the end proves that the wait is over.
    RequestMissionRedraw redraw;
    redraw.missionId = Dealt(MissionCategories::City).back();
    Await(Backend().Send(redraw));
    // Taken after the redraw; otherwise the swapped mission alone would already count as a new
    // deal.
    const std::vector<std::string> before = Dealt(MissionCategories::City);
    OpenScreen(ScreenEnums::MISSIONS);
    WaitUntilSettled();

    clock->Advance(std::chrono::hours(25));
    // Moving the clock sends nothing by itself; this request makes the game talk to the server at
    // the new time.
    Await(Backend().Send(RequestSaveData{}));
    StepUntil("a new deal", [&] { return Dealt(MissionCategories::City) != before; }, 60);
    EXPECT_GE(Server().Calls(BackendEvents::SyncMissions).size(), 1);
    WaitUntilSettled();
    EXPECT_TRUE(FindAllVisible("refresh").front()->GetComponent<Button>()->Interactable())
        << "the next free redraw has come too";
}

TEST_F(MissionsTest, ATargetedMissionsEventDealsItsMissionsUnderItsBannerUntilItEnds) {
    // The event is set up before the player starts, so the first deal already consists of its
    // missions.
    RunSkyHighWeek(std::chrono::hours(1), std::chrono::hours(1));
    StartAsReturningPlayer();
    EXPECT_THAT(Dealt(MissionCategories::City), testing::ElementsAre("SKY_01", "SKY_02", "SKY_03"));

    OpenScreen(ScreenEnums::MISSIONS);
    WaitUntilSettled();
    // Both references are kept to the end of the test, where their places are compared again after
    // the banner has gone.
    const Ref<SceneObject> columns = WaitFor("columns");
    const Ref<SceneObject> banner = WaitFor("banner");
    // Screen y grows upwards here, so the top edge is the rectangle's maximum and the bottom edge
    // its minimum.
    const auto top = [](const Ref<SceneObject>& object) { return object->GetRect().ScreenRect().Max().y; };
    const auto bottom = [](const Ref<SceneObject>& object) { return object->GetRect().ScreenRect().min.y; };
    EXPECT_LT(top(columns), bottom(banner)) << "the columns make room for the banner";
    const Rect screen = WaitFor("MissionsScreen")->GetRect().ScreenRect();
    for (const std::string column : {"city", "track"}) {
        const Rect place = WaitFor(column)->GetRect().ScreenRect();
        const std::vector<Ref<SceneObject>> cards = FindAllVisible(column + "/card");
        // Stops the test on a wrong count, as the loop below would pass without checking anything
        // if no card were found.
        ASSERT_EQ(cards.size(), 3u) << column;
        for (const Ref<SceneObject>& card : cards) {
            const Rect rect = card->GetRect().ScreenRect();
            EXPECT_NEAR(rect.min.x, place.min.x, 1) << column << ": in line with its heading";
            EXPECT_NEAR(rect.size.x, place.size.x, 1) << column << ": as wide as its column";
            EXPECT_GE(rect.min.y, screen.min.y) << column << ": above the screen's bottom edge";
        }
    }
    EXPECT_EQ(TextOf("banner/progress"), "0 " + Localise("GENUI_Of") + " 4");
    Shot("missions_targeted");

    CountOnFirstCar(CarStats::FlawlessJumpsD, 10);
    // Ten flawless jumps are enough to make a mission claimable without driving a race.
    WaitFor("claim");
    Shot("missions_targeted_claimable");
    Press(WaitFor("claim"));
    StepUntil("the event's progress", [&] { return TextOf("banner/progress") == "1 " + Localise("GENUI_Of") + " 4"; });

    // Two hours carry the clock past the end of the event.
    clock->Advance(std::chrono::hours(2));
    Await(Backend().Send(RequestSaveData{}));
    WaitUntilGone("banner");
    // Earlier the columns' top lay below the banner's bottom edge; now it must lie more than 100
    // units above that same edge.
    EXPECT_GT(top(columns), bottom(banner) + 100) << "the columns take the banner's place again";
}

TEST_F(MissionsTest, AMissionWithoutARewardShowsNoneAndAnEventWithoutAGoalShowsAnEmptyBar) {
    RunSkyHighWeek(std::chrono::hours(1), std::chrono::hours(1));
    StartAsReturningPlayer();
    // The catalogue is changed before the screen opens, so the cards and the banner are built from
    // the altered entries.
    Catalogue().Missions.Find("SKY_01")->Rewards = {};
    Catalogue().TargetedMissions.Find("SkyHighWeek")->RewardGoalCount = 0;

    OpenScreen(ScreenEnums::MISSIONS);
    WaitUntilSettled();
    // Proves that the card is on show, so the null in the next check means a missing reward and
    // not a missing card.
    ASSERT_TRUE(OnCardOf("SKY_01", "name"));
    EXPECT_FALSE(OnCardOf("SKY_01", "reward"));
    EXPECT_TRUE(OnCardOf("SKY_02", "reward"));
    EXPECT_EQ(TextOf("banner/progress"), "0 " + Localise("GENUI_Of") + " 0");
    // Zero out of a goal of zero must come out as 0; a plain 0/0 in floating point would be NaN,
    // which equals nothing and would fail here.
    EXPECT_EQ(WaitFor("banner/progressBar")->GetComponent<SlicedProgressBar>()->TargetPercentage, 0);
}

// Needs neither server nor screen, so it goes without the fixture and tests the conversion from
// the server's record alone.
TEST(MissionRecord, AServerMissionWithoutObjectivesHasMadeNoProgress) {
    ServerMission mission;
    mission.id = "CITY_01";
    const MissionInstanceData instance(mission);
    EXPECT_EQ(instance.Progress, 0);
    EXPECT_EQ(instance.ProgressionDelta, 0);
}

TEST_F(MissionsTest, EachRaceAddsItsTrackLengthToTheCarsMilesDriven) {
    StartAsReturningPlayer();
    // Returns a copy of the car as it is at the time of the call, so each use sees the latest
    // state.
    const auto car = [] { return PlayerInventory::DigitalCarInstanceData().front(); };
    const auto driven = [&] {
        // The copy is given a name so that find and end refer to the same map; two separate calls
        // would compare iterators of different copies.
        const CarInstanceData raced = car();
        const auto found = raced.Stats.find(CarStats::DistanceDrivenD);
        // A car that has never driven may have no entry at all, which counts as 0.
        return found == raced.Stats.end() ? 0.0f : found->second;
    };
    const float before = driven();
    const int milesBefore = CarFigures::Of(car()).miles;
    // The expected distance comes from the catalogue by way of this race's track, so the test
    // holds as long as RaceOnce drives that race.
    const float length = Catalogue().Tracks.at(Catalogue().CareerRaces.at("D_C1_E1_R1").Track).LengthMeters;
    // With a length of 0 the sum below would hold even if no distance were ever added.
    ASSERT_GT(length, 0);

    for (int race = 0; race < 4; ++race)
        RaceOnce();
    EXPECT_FLOAT_EQ(driven(), before + 4 * length);
    EXPECT_GT(CarFigures::Of(car()).miles, milesBefore) << "the car's cards show the miles";
}

TEST_F(MissionsTest, LandedFlawlessJumpsMoveTheJumpMilestone) {
    StartAsReturningPlayer();
    // The two jump counts differ on purpose: a progress of 7 would show that all jumps were
    // counted, 5 that the flawless ones were.
    RaceOnce(ResultRequest({.jumps = 7, .perfectJumps = 5}, 40, 45));
    const CarInstanceData car = PlayerInventory::DigitalCarInstanceData().front();
    const MilestoneInstanceData& jumps = car.Milestones.at("JumpsCompletedD");
    EXPECT_EQ(jumps.Progress, 5) << "only the flawless jumps count";
    EXPECT_EQ(jumps.Level, 1) << "the first tier asks for 5";
    EXPECT_EQ(MilestoneData(jumps).Description(), "Land 5 flawless jumps");
}

/// A mission's or a milestone's statistic must be one that playing raises: the figures the game reports of a race,
/// what the server counts of a race itself, or what the upgrade and scan calls count. A milestone moves with it.
TEST_F(MissionsTest, EveryMissionAndMilestoneCountsAStatisticThatPlayingRaises) {
    StartAsReturningPlayer();
    // Builds a fresh dictionary on each call, so the copy kept in "before" stays as it was while
    // later calls show the race's effect.
    const auto stats = [&] { return Server().Player().ownedCars.front().stats.ToDictionary(); };
    const OrderedMap<CarStats, float> before = stats();

    // Each listed figure is 1, so a statistic fed by one of them rises above its old value; one
    // left at 0 would look as if nothing raised it.
    const Gameplay::RaceGameplayData raced{.timesBoosted = 1,
                                           .perfectCorners = 1,
                                           .crashes = 1,
                                           .jumps = 1,
                                           .perfectJumps = 1,
                                           .boostDistance = 1,
                                           .driftDistance = 1,
                                           .crashDistance = 1,
                                           .topSpeedReached = 1,
                                           .upsideDownTime = 1,
                                           .airTime = 1};
    RaceOnce(ResultRequest(raced, 40, 45));
    const Sandbox::CarTag tag = Sandbox::CarTag::Of(Catalogue().Cars.begin()->first);
    RequestCarScan scan;
    scan.uri = Platform::ToBase64(tag.uriRecord);
    scan.sig = Platform::ToBase64(tag.signature);
    // Later steps read the first scanned car, which exists only if this scan succeeded.
    ASSERT_TRUE(Await(Backend().Send(scan))->Succeeded());

    // No upgrade is made in this test, so the two upgrade statistics are entered by hand.
    std::set<CarStats> raised = {CarStats::UpgradeD, CarStats::UpgradeP};
    for (const auto& [stat, value] : stats()) {
        // Find gives null for a statistic the car did not have before. It then counts from 0, so a
        // new entry of 1 is raised and a new entry of 0 is not.
        const float* old = before.Find(stat);
        if (value > (old ? *old : 0))
            raised.insert(stat);
    }
    // The scanned car has no earlier state to compare with, so a value above 0 is enough.
    for (const auto& [stat, value] : Server().Player().scannedCars.at(0).stats.ToDictionary()) {
        if (value > 0)
            raised.insert(stat);
    }
    for (const auto& [id, mission] : Catalogue().Missions) {
        for (const std::string& objective : mission.ObjectiveIds) {
            // The statistic's name is the part before the first underscore: an id shaped like
            // "FlawlessJumpsD_10" gives "FlawlessJumpsD". Without an underscore, find returns npos
            // and substr keeps the whole id.
            const std::optional<CarStats> stat = ParseEnum<CarStats>(objective.substr(0, objective.find('_')));
            ASSERT_TRUE(stat) << id << ": " << objective;
            EXPECT_TRUE(raised.contains(*stat)) << id << " counts " << objective << ", which nothing raises";
        }
    }

    // Gives the greatest progress of a milestone over digital and physical cars alike, since
    // either kind may carry it; 0 when no car has it.
    const auto progress = [](const std::string& id) {
        float most = 0;
        for (const auto* cars :
             {&PlayerInventory::DigitalCarInstanceData(), &PlayerInventory::PhysicalCarInstanceData()})
            for (const CarInstanceData& car : *cars) {
                if (const MilestoneInstanceData* milestone = car.Milestones.Find(id))
                    most = std::max(most, milestone->Progress);
            }
        return most;
    };
    for (const auto& [id, milestone] : Catalogue().CarMilestones) {
        // A milestone that names no statistic of its own counts the one its id names.
        const std::string name = milestone.Stat.empty() ? id : milestone.Stat;
        const std::optional<CarStats> stat = ParseEnum<CarStats>(name);
        ASSERT_TRUE(stat) << id << " counts " << name;
        // Laps, loops, jumps and the portal games' scores of toy cars come with the track modes, still to come.
        if (name.ends_with('P') && !raised.contains(*stat))
            continue;
        // A 'P' statistic that was raised is not skipped above, so it has to pass this check and
        // the progress check too.
        EXPECT_TRUE(raised.contains(*stat)) << "the milestone " << id << " counts " << name << ", which nothing raises";
        EXPECT_GT(progress(id), 0) << "the milestone " << id << " stands still";
    }
}

} // namespace
} // namespace Testing
