#include "race/race_journey.h"

#include "app/core/application_behaviour.h"
#include "app/performance/nimbra_performance_tracker.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_manager.h"
#include "engine/qt/qt_host.h"
#include "engine/scene/world.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "race/camera/gameplay_camera_system.h"

#include <QImage>

namespace Testing {
namespace {

using Gameplay::GameplayDirector;

class RaceOnTrack : public RaceTest, public testing::WithParamInterface<const char*> {};

/// How far the follow camera is above the road behind the player's car: below 0 it looks at the road's underside.
float CameraClearance() {
    const Gameplay::GameplayDirector& director = *GameplayDirector::instance();
    const Vec3 camera = Gameplay::GameplayCameraSystem::instance()->PosData().position;
    float nearest = std::numeric_limits<float>::max(), clearance = 0;
    for (float back = -5; back <= 25; back += 0.25f) {
        const auto sample = director.track->TryGetInterpolatedSampleAtDistance(director.playerDistance - back);
        const float along =
            sample ? std::abs(glm::dot(camera - sample->position, Math::Normalized(sample->direction))) : nearest;
        if (along < nearest) {
            nearest = along;
            clearance = glm::dot(camera - sample->position, sample->normal);
        }
    }
    return clearance;
}

TEST_P(RaceOnTrack, ADriverWhoSteersAndBoostsBeatsAnEqualRivalAndAnIdleOneLoses) {
    Prepare(GetParam());
    Random::Seed(5);
    int shots = 0;
    float lowestCamera = std::numeric_limits<float>::max();
    Race([&](RaceTest& test) {
        Racer(test);
        if (Director().RaceStarted())
            lowestCamera = std::min(lowestCamera, CameraClearance());
        const float along = Director().playerDistance / Director().race->GetEndDistance();
        if (along > 0.2f * static_cast<float>(shots + 1) && shots < 4)
            Shot(fmt::format("race_{}_{}", GetParam(), ++shots));
    });
    const double racing = PlayerTime();
    EXPECT_LT(racing, OpponentTime());
    // Through a loop, a camera held behind the car along its heading would sink through the road.
    EXPECT_GT(lowestCamera, 0.3f) << "the follow camera stays above the road";
    Shot(std::string("race_end_") + GetParam());
    LeaveRace();

    Prepare(GetParam());
    Random::Seed(5);
    Race(Idle);
    EXPECT_GT(PlayerTime(), OpponentTime());
    // A race that is driven without boosts lasts half a minute or more.
    EXPECT_GT(PlayerTime(), 30);
    EXPECT_LT(PlayerTime(), 60);
    LeaveRace();
}
INSTANTIATE_TEST_SUITE_P(, RaceOnTrack, testing::Values("VastwayRace1", "VastwayRace2", "VastwayRace3"));

TEST_F(RaceTest, ADriverWhoOnlyBoostsIsRacingSoTheStrongerCarWinsAtAnyFrameRate) {
    // The boost gesture is spent by the player's car before the rival looks for input: it still counts as racing,
    // so the rival does not take the player for idle and pull away. At 6 frames a second a tap is older than the
    // boost's release window by the next frame, so the race must hear it in the frame that brings it. The slow race
    // comes first, in a fresh game, whose per-frame calls log the touches after the race's steps.
    for (const int stepsAFrame : {10, 1}) {
        SCOPED_TRACE(stepsAFrame);
        Prepare("VastwayRace1", -165);
        Random::Seed(5);
        Race(Booster, stepsAFrame);
        EXPECT_GE(Director().playerCar->CarRaceGameplayData.timesBoosted, 6) << "boost taps were lost";
        EXPECT_LT(PlayerTime(), OpponentTime());
        LeaveRace();
    }
}

TEST_F(RaceTest, ThePlaceShownUntilTheFinishIsTheResult) {
    // On this track the lead changes hands between the stronger car, only boosting, and the rival: the place shown
    // follows the cars to the finish, so the last one shown is the result.
    Prepare("VastwayRace2", -165);
    Random::Seed(5);
    std::vector<std::string> places;
    Race([&](RaceTest& test) {
        Booster(test);
        if (FindVisible("RacePosition/Place") && (places.empty() || places.back() != TextOf("RacePosition/Place")))
            places.push_back(TextOf("RacePosition/Place"));
    });
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.back(), PlayerTime() <= OpponentTime() ? "1" : "2") << "the race said otherwise";
    EXPECT_GT(places.size(), 1u) << "the lead never changed";
    LeaveRace();
}

TEST_F(RaceTest, TheSameSeedAndInputRepeatTheSameTimesWheneverTheRaceStarts) {
    std::vector<std::pair<double, double>> times;
    const auto race = [&] {
        Prepare("VastwayRace2");
        Random::Seed(9);
        Race(Racer);
        times.emplace_back(PlayerTime(), OpponentTime());
        const Gameplay::Car& player = *Director().playerCar;
        for (const float value :
             {player.CarRaceGameplayData.averrageRivalLead, player.CarRaceGameplayData.averageRivalVisibleTime,
              player.GetCarPhysicsModel()->SpeedModule.CurrentSpeed, player.GetCarPhysicsModel()->CurrentYaw(),
              Director().opponentDistance})
            EXPECT_TRUE(std::isfinite(value));
    };
    // Each of the first two runs starts alike: a returning player whose content is already on the device.
    for (int run = 0; run < 2; ++run) {
        RestartGame();
        race();
    }
    // The third comes later in the same game, after a frame that puts the game's clock out of step with the race's.
    LeaveRace();
    clock->Advance(std::chrono::milliseconds(7));
    Service<Runtime>().Step(0.007f);
    race();
    EXPECT_EQ(times[0], times[1]);
    EXPECT_EQ(times[0], times[2]);
}

/// What the world holds: its roots by name, the objects outside the screens, and the references on the cars' bundle.
struct Census {
    std::map<std::string, int> roots;
    int objects = 0;
    int carBundleReferences = 0;

    static Census Take() {
        Census census;
        const std::function<int(const SceneObject&)> count = [&](const SceneObject& object) {
            int objects = 1;
            for (const Ref<SceneObject>& child : object.Children())
                objects += count(*child);
            return objects;
        };
        for (const auto& root : Global<World>().Roots()) {
            ++census.roots[root->Name()];
            census.objects += root->Name() == "UIRoot" ? 1 : count(*root);
        }
        const Ref<AssetManager> assets = ApplicationBehaviour::AssetManager();
        const auto bundle = assets->TryGetBundleUID(Catalogue().Cars.begin()->second.AssetBundleName);
        census.carBundleReferences = bundle ? assets->ReferenceCount(*bundle) : 0;
        return census;
    }

    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.objects << " objects, " << census.carBundleReferences << " references on the cars' bundle, roots";
    for (const auto& [name, count] : census.roots)
        *out << " " << name << " x" << count;
}

TEST_F(RaceTest, ARaceLeftMidwayOrThroughItsResultsLeavesNothingBehind) {
    WaitUntilSettled();
    const std::map<std::string, int> rootsBefore = Census::Take().roots;
    // Straight to the front end from the middle of the race, as a car that fails to load sends the player.
    const auto leaveMidway = [&](const char* race) {
        Prepare(race);
        EnterContext(MetaStateContextType::Gameplay);
        StepUntil("the race", [&] { return IsOnScreen(ScreenEnums::RACE) && Director().RaceStarted(); });
        StepSeconds(2);
        EnterContext(MetaStateContextType::Frontend);
        WaitUntilSettled();
    };
    leaveMidway("VastwayRace1");
    const Census back = Census::Take();
    EXPECT_EQ(back.roots, rootsBefore);
    leaveMidway("VastwayRace2");
    EXPECT_EQ(Census::Take(), back) << "after leaving a second race midway";

    Prepare("VastwayRace3");
    Random::Seed(5);
    Race(Racer);
    LeaveRace();
    EXPECT_EQ(Census::Take(), back) << "after a race left through its results";
}

TEST_F(RaceTest, RacingAgainAndAgainKeepsNoMoreOfTheRenderersBindingsOrPipelines) {
    QtHost& host = Service<QtHost>();
    WaitUntilSettled();
    struct Kept {
        std::optional<size_t> bindingSets, pipelines;
        bool operator==(const Kept&) const = default;
    };
    // Each race draws its scenery once, as the window would every frame, and is left at the start.
    const auto raceAndReturn = [&](const char* race) {
        Prepare(race);
        EnterContext(MetaStateContextType::Gameplay);
        StepUntil("the race", [&] { return IsOnScreen(ScreenEnums::RACE) && Director().RaceStarted(); });
        host.Grab();
        EnterContext(MetaStateContextType::Frontend);
        WaitUntilSettled();
        return Kept{host.CachedBindingSets(), host.CachedPipelines()};
    };
    const Kept first = raceAndReturn("VastwayRace1");
    // The host reaches the renderer's caches only on the toolkit version that the game ships on. On another it must
    // say that it cannot tell, rather than answer with a count it did not read.
    if (QT_VERSION_MAJOR != 6 || QT_VERSION_MINOR != 4) {
        EXPECT_FALSE(first.bindingSets) << "a count of a cache that this toolkit version does not let the host read";
        EXPECT_FALSE(first.pipelines) << "a count of a cache that this toolkit version does not let the host read";
        return;
    }
    ASSERT_TRUE(first.bindingSets && first.pipelines) << "the renderer's caches could not be read";
    raceAndReturn("VastwayRace2");
    EXPECT_EQ(raceAndReturn("VastwayRace1"), first) << "after a race on another track and the first one again";
}

TEST_F(RaceTest, ARaceWhoseCarsLeaveTheBlackboardWhileItLoadsFailsToLoadWithoutAFault) {
    // As a full reload does: it empties the blackboard first and stops the routines only frames later.
    Prepare("VastwayRace1");
    WaitUntilSettled();
    const AsyncResult entered = NewResult();
    Contexts().EnterContext(MetaStateContextType::Gameplay, {}, entered);
    StepUntil("the race's director", [] { return Gameplay::GameplayDirector::instance().Get(); });
    ASSERT_FALSE(Director().initialised);
    DataManager::global().Clear();
    StepUntil("the failed entry", [&] { return entered->IsDone; });
    EXPECT_FALSE(entered->DidSucceed);
    EXPECT_THAT(entered->ErrorMessage, testing::HasSubstr("The race has no cars"));
}

TEST_F(RaceTest, ResettingTheDirectorStopsTheFrameTimingWithoutAReport) {
    Prepare("VastwayRace1");
    EnterContext(MetaStateContextType::Gameplay);
    StepUntil("the race", [&] { return IsOnScreen(ScreenEnums::RACE) && Director().RaceStarted(); });
    ASSERT_FALSE(NimbraPerformanceTracker::TryGetSummary()) << "the race is not being timed";

    Director().Reset();
    EXPECT_TRUE(NimbraPerformanceTracker::TryGetSummary()) << "the timing goes on after the reset";
    EXPECT_FALSE(std::filesystem::exists(config.dataFolder / "Performance"));
    EnterContext(MetaStateContextType::Frontend);
    WaitUntilSettled();
}

TEST_F(RaceTest, ARaceThatCannotLoadReturnsToTheFrontEndWithoutItsScreen) {
    Prepare("VastwayRace1");
    DataManager::global().Set(Keys::SELECTED_TRACK_SECTION, std::shared_ptr<Gameplay::IRace>());
    WaitUntilSettled();
    const AsyncResult result = NewResult();
    Contexts().EnterContext(MetaStateContextType::Gameplay, {}, result);
    StepUntil("the failed entry", [&] { return result->IsDone; });
    EXPECT_FALSE(result->DidSucceed);
    EXPECT_THAT(result->ErrorMessage, testing::HasSubstr("Failed to initialise gameplay director"));
    StepUntil("the front end", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Frontend); });
    WaitUntilSettled();
    EXPECT_FALSE(IsOnScreen(ScreenEnums::RACE));

    Prepare("VastwayRace1");
    Random::Seed(5);
    Race(Racer);
    EXPECT_TRUE(RaceContext()->IsRaceDone());
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(RaceTest, ARaceShowsItsStartItsDisplayAndItsFinish) {
    Prepare("VastwayRace1");
    Random::Seed(3);

    EnterContext(MetaStateContextType::Gameplay);

    StepSeconds(1.5);

    StepUntil("the race screen", [&] { return IsOnScreen(ScreenEnums::RACE) && Director().RaceStarted(); });
    StepSeconds(0.3);
    Shot("race_go");
    EXPECT_EQ(TextOf("Countdown"), "GO!");
    StepUntil("the first hint", [&] {
        Racer(*this);
        return FindVisible("TutorialLeft") != nullptr;
    });
    StepSeconds(0.5);
    Shot("race_hint");
    StepUntil("the middle of the race", [&] {
        Racer(*this);
        return Director().playerDistance > 1200;
    });
    Shot("race_middle");
    EXPECT_EQ(TextOf("Place"), Director().opponentDistance <= Director().playerDistance ? "1" : "2");
    EXPECT_TRUE(FindVisible("RivalMarker"));
    StepUntil("the end camera", [&] {
        Racer(*this);
        return Director().playerCar->CarRaceGameplayData.crossedFinish;
    });
    StepSeconds(1);
    Shot("race_end_camera");
    EXPECT_FALSE(FindVisible("RaceHud"));
    StepUntil("the race's end", [&] { return RaceContext()->IsRaceDone(); });
}

TEST_F(RaceTest, TheSpeedometerStaysAFigureWithoutARangeOfRatings) {
    const auto tuning = Resources::Load<Gameplay::CarPhysicsDefinition>("Definitions/Gameplay/CarPhysicsDefinition");
    tuning->maxPR = tuning->minPR;
    Prepare("VastwayRace3");
    EnterContext(MetaStateContextType::Gameplay);
    StepUntil("the race", [&] { return IsOnScreen(ScreenEnums::RACE) && Director().RaceStarted(); });
    StepSeconds(3);
    EXPECT_GT(std::stoi(TextOf("SpeedFigure")), 0);
    EXPECT_TRUE(std::isfinite(Director().playerCar->CarRaceGameplayData.topSpeedReached));
}

TEST_F(RaceTest, ARaceThatEndsAsThePortalsPromptComesInStillShowsItsResults) {
    // The same seed and input end the race on the same frame, the second time with the prompt still coming in.
    int frames = 0;
    Prepare("VastwayRace1");
    Random::Seed(5);
    Race([&](RaceTest& test) {
        Racer(test);
        ++frames;
    });
    WaitForScreen(ScreenEnums::RACE_RESULT);
    LeaveRace();

    Prepare("VastwayRace1");
    Random::Seed(5);
    int frame = 0;
    Race([&](RaceTest& test) {
        Racer(test);
        if (++frame == frames - 4)
            Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentScreen().Get(), UIActions::PushModal,
                                                             ScreenEnums::CONNECT_LOOPWAY);
    });
    ASSERT_FALSE(Screens().CanDoAction(UIActions::PushModal)) << "the prompt came in before the race ended";
    WaitForScreen(ScreenEnums::RACE_RESULT, 10);
    LeaveRace();
}

TEST_F(RaceTest, TheResultShowsTheHighestSpeedTheSpeedometerShowedAlsoWhenFramesAreSlow) {
    // A slow frame takes several of the race's steps, and the speedometer shows only the last of them.
    for (const int stepsAFrame : {1, 4}) {
        Prepare("VastwayRace1");
        Random::Seed(5);
        int highest = 0;
        Race(
            [&](RaceTest& test) {
                Racer(test);
                if (FindVisible("SpeedFigure") && !TextOf("SpeedFigure").empty())
                    highest = std::max(highest, std::stoi(TextOf("SpeedFigure")));
            },
            stepsAFrame);
        WaitForScreen(ScreenEnums::RACE_RESULT);
        Shot("race_result_top_speed");
        EXPECT_EQ(TextOf("topSpeed"), std::to_string(highest)) << stepsAFrame << " steps a frame";
        LeaveRace();
    }
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(RaceTest, ACarLoadedDuringTheRaceWithoutItsDefinitionReturnsToThePhysicalPlayChoice) {
    Prepare("VastwayRace1");
    EnterContext(MetaStateContextType::Gameplay);
    StepUntil("the race screen", [&] { return IsOnScreen(ScreenEnums::RACE); });
    WaitUntilSettled();

    // A bundle that holds no car, as a broken download would leave it.
    const auto [apn, car] = *std::next(Catalogue().Cars.begin());
    Catalogue().Cars.at(apn).AssetBundleName = "ui_common";
    AssetManagerContext context;
    context.Init(ApplicationBehaviour::AssetManager(), "Broken car");
    const auto load = ApplicationBehaviour::CarFactory()->LoadCarAsync(&context, apn, nullptr);
    StepUntil("the failed load", [&] { return load->IsDone; });
    EXPECT_FALSE(load->DidSucceed);
    EXPECT_EQ(load->ErrorMessage,
              "Failed to find CarAssetsDefinition asset in bundle ui_common (bundle ui: Error trying to load asset "
              "bundle: ui)");

    StepUntil("the loading screen", [&] { return IsOnScreen(ScreenEnums::LOADING_SCREEN); });
    WaitForScreen(ScreenEnums::PHYSICAL_PLAY_SELECTION);
    EXPECT_TRUE(Contexts().IsCurrentContext(MetaStateContextType::Frontend));
    context.DeInit();
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(RaceTest, TheSameCarLoadsRaceAfterRace) {
    // The car's own bundles, which each race loads and lets go of, as those of a player's downloaded car; the
    // showroom of the front end between the races loads the same car.
    const int64_t apn = PlayerInventory::GetAllCarData({.IsInstance = true}).front().APN();
    Catalogue().Cars.at(apn).AssetBundleName = ownBundles.at(apn);
    for (int race = 1; race <= 20; ++race) {
        Prepare("VastwayRace1");
        DataManager::global().Set(Keys::RACE_CHALLENGER_DATA, OpponentData{.APN = apn, .PR = playerRating});
        WaitUntilSettled();
        const AsyncResult entered = TryToEnterRace();
        ASSERT_TRUE(entered->DidSucceed) << "race " << race << ": " << entered->ErrorMessage;
        StepUntil("the start", [&] { return Director().RaceStarted(); });
        EnterContext(MetaStateContextType::Frontend);
    }
}

TEST_F(RaceTest, ARaceWhoseCarCannotLoadSaysWhy) {
    Prepare("VastwayRace1");
    // A bundle that holds no car, as a broken download would leave it.
    const int64_t apn = PlayerInventory::GetAllCarData({.IsInstance = true}).front().APN();
    Catalogue().Cars.at(apn).AssetBundleName = "ui_common";
    WaitUntilSettled();
    const AsyncResult entered = TryToEnterRace();
    EXPECT_FALSE(entered->DidSucceed);
    EXPECT_THAT(entered->ErrorMessage,
                testing::EndsWith("Failed to load player car from CarFactory\nFailed to find CarAssetsDefinition asset "
                                  "in bundle ui_common (bundle ui: Error trying to load asset bundle: ui)"));
    // Nothing was raced, so the front end opens as at the start.
    WaitForScreen(ScreenEnums::HOME);
}

} // namespace
} // namespace Testing

