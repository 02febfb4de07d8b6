#include "race/race_journey.h"

#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "content/assets/asset_manager_context.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "main/game_instance.h"
#include "race/track/i_race.h"

namespace Testing {

void RaceTest::SetUp() {
    JourneyTest::SetUp();
    StartGame();
}

void RaceTest::StartGame() {
    StartAsReturningPlayer();
    // The racer's bundles stay in memory, so that the car factory finds them whatever the car.
    _testCars.Init(ApplicationBehaviour::AssetManager(), "Test cars");
    const auto packaged = Main::GameInstance::ShareFolder() / "editions/first/StreamingAssets/CMS/PackagedAssetBundles";
    for (const char* name : {"racer", "racer_test_3"}) {
        const auto assets = std::make_shared<std::vector<AssetManager::AssetUID>>();
        Run(_testCars.LoadWholeBundle(name, packaged / name, assets));
    }
    for (auto& [apn, car] : Catalogue().Cars)
        ownBundles[apn] = std::exchange(car.AssetBundleName, "racer_test_3");
}

// The bundles are let go before the game is killed, and StartGame then loads them and renames the
// catalogue's bundles for the new run.
void RaceTest::RestartGame() {
    _testCars.DeInit();
    KillAndRestart();
    StartGame();
}

void RaceTest::TearDown() {
    _testCars.DeInit();
    JourneyTest::TearDown();
}

// The opponent gets the first car of the catalogue, and its rating follows the player's: a player
// at 100 with ratingAhead -15 meets an 85. A failed assertion here ends Prepare but not the
// calling test.
void RaceTest::Prepare(const std::string& race, int ratingAhead) {
    const std::vector<CarData> cars = PlayerInventory::GetAllCarData({.IsInstance = true});
    ASSERT_FALSE(cars.empty());
    playerRating = cars.front().CurrentPR();
    DataManager& blackboard = DataManager::global();
    blackboard.Set(Keys::SELECTED_TRACK_SECTION,
                   Resources::Load<Gameplay::IRace>("Definitions/RaceDefinitions/" + race));
    blackboard.Set(Keys::RACE_PLAYER_CAR, cars.front().Instance());
    blackboard.Set(Keys::RACE_CHALLENGER_DATA,
                   OpponentData{.APN = Catalogue().Cars.begin()->first, .PR = playerRating + ratingAhead});
}

void RaceTest::RaceTheFirstCityRace(const Driver& driver) {
    DataManager& blackboard = DataManager::global();
    blackboard.Set(Keys::SELECTED_EVENT, "D_C1_E1");
    blackboard.Set(Keys::SELECTED_RACE, "D_C1_E1_R1");
    Prepare("VastwayRace1", -15);
    RequestCampaignStart start;
    start.carId = PlayerInventory::DigitalCarInstanceData().front().Id;
    start.raceId = "D_C1_E1_R1";
    // The answer is awaited before the race begins, so that the server knows of the start by the
    // time the end is reported.
    const auto started = BackendManager::Instance()->Send(start);
    StepUntil("the start", [&] { return started->done; });
    ASSERT_TRUE(started->Succeeded());
    Race(driver);
}

void RaceTest::LeaveRewardsForTheMap() {
    Press("GenericRewardsScreen/next");
    using enum ScreenEnums;
    // The rewards may lead to the driver's progress or straight to the map, so both are accepted
    // and the detour is walked only if it appears.
    StepUntil("the way back to the map", [&] { return IsOnScreen(DRIVER_PROGRESS) || IsOnScreen(RACE_SELECT); }, 60);
    if (IsOnScreen(DRIVER_PROGRESS)) {
        if (FindVisible("DriverProgressScreen/claim"))
            Press("DriverProgressScreen/claim");
        Press("DriverProgressScreen/next", 60);
        // What a claim there paid is shown next.
        StepUntil("the way on", [&] { return IsOnScreen(GENERIC_REWARDS) || IsOnScreen(RACE_SELECT); }, 60);
        if (IsOnScreen(GENERIC_REWARDS))
            Press("GenericRewardsScreen/next", 60);
    }
    WaitForScreen(RACE_SELECT, 60);
}

void RaceTest::Race(const Driver& driver, int stepsAFrame) {
    EnterContext(MetaStateContextType::Gameplay);
    constexpr int Seconds = 120;
    // The budget is race time, not frames: at 4 steps a frame it is 1800 frames of 4/60 s, again
    // 120 s. The end is tested before the budget, so a race that finishes on the last frame still
    // counts.
    for (int framesLeft = Seconds * 60 / stepsAFrame;; --framesLeft) {
        driver(*this);
        if (RaceContext()->IsRaceDone())
            break;
        if (framesLeft <= 0)
            throw std::runtime_error(
                fmt::format("Waited {} s in vain for the race's end.\n{}", Seconds, DescribeScreen()));
        if (stepsAFrame == 1) {
            Step();
        } else {
            // The clock and the runtime must advance alike: 4 steps move the clock by 66668
            // microseconds and the runtime by 4/60 s.
            clock->Advance(std::chrono::microseconds(16667 * stepsAFrame));
            Service<Runtime>().Step(static_cast<float>(stepsAFrame) / 60);
        }
    }
    // Releases what the driver left down, so that no key stays held on the screens after the race.
    for (Key key : {Key::Left, Key::Right, Key::Space})
        Hold(key, false);
}

AsyncResult RaceTest::TryToEnterRace() {
    const AsyncResult entered = NewResult();
    Contexts().EnterContext(MetaStateContextType::Gameplay, {}, entered);
    StepUntil("the race to load", [&] { return entered->IsDone; });
    return entered;
}

// The race is unloaded completely before the switch to the front end, and the front end has
// settled before the caller goes on.
void RaceTest::LeaveRace() {
    const AsyncResult unloaded = RaceContext()->ExitCoreGameLoop();
    StepUntil("the race to unload", [&] { return unloaded->IsDone; });
    RaceContext()->SwitchToFrontend();
    StepUntil("the front end", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Frontend); });
    WaitUntilSettled();
}

Gameplay::GameplayDirector& RaceTest::Director() {
    return *Gameplay::GameplayDirector::instance();
}

Ref<GameplayMetaStateContext> RaceTest::RaceContext() {
    return ApplicationBehaviour::NimbraMetaStateManager()->GetContext<GameplayMetaStateContext>(
        MetaStateContextType::Gameplay);
}

void RaceTest::Racer(RaceTest& test) {
    const Ref<Gameplay::GameplayDirector> director = Gameplay::GameplayDirector::instance();
    if (!director || !director->RaceStarted() || !director->playerCar)
        return;
    const Gameplay::Car& car = *director->playerCar;
    const Gameplay::CarPhysicsModel& physics = *car.GetCarPhysicsModel();
    // The offset is taken as a share of the usable width. With a width of 4, an offset of 1.2
    // gives 0.3 and holds Left, while 0.8 gives 0.2 and releases both keys, so the car does not
    // weave about the middle.
    const float offset = physics.HorizontalOffset() / physics.UsableTrackWidth;
    test.Hold(Key::Left, offset > 0.25f);
    test.Hold(Key::Right, offset < -0.25f);
    Booster(test);
}

void RaceTest::Booster(RaceTest& test) {
    const Ref<Gameplay::GameplayDirector> director = Gameplay::GameplayDirector::instance();
    if (!director || !director->RaceStarted() || !director->playerCar)
        return;
    const Gameplay::Car& car = *director->playerCar;
    const Gameplay::CarPhysicsModel& physics = *car.GetCarPhysicsModel();
    const Gameplay::CarBoostController* boosts = car.GetCarDropBoostController();
    // The key is let go while a boost runs or the car is in the air, so the next boost begins with
    // a fresh press.
    const bool boost = boosts->HaveBoostsRemaining() && !physics.BoostModule.Boosting() && !physics.IsJumping();
    test.Hold(Key::Space, boost);
}

void RaceTest::Hold(Key key, bool held) {
    // Drivers call this each frame, but just a change reaches the game. A key not seen before
    // counts as released, so releasing it does nothing.
    if (std::exchange(_held[key], held) != held)
        HoldKey(key, held);
}

} // namespace Testing
