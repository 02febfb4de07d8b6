/*
 * Runs a showdown between two teams in the showroom behind the home screen and checks how the set
 * places prize cars, mascots, smoke and camera, and how showroom cars are loaded, revealed and
 * taken back. A showdown test sends a server update, waits for both cars, and then shows the set
 * as its screen would. The later tests work on the main car slot, where a load or removal must
 * leave the slot, its bundles and the garage's selection in step. Loads report through a shared
 * result that is read after the routine has run.
 */
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "backend/server/state_update.h"
#include "backend/server_clock.h"
#include "carview/effects/camera_effects_manager.h"
#include "carview/factory/car_factory.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "carview/showroom/car_reveal_animator.h"
#include "carview/showroom/showdown_3d_showroom_container.h"
#include "content/assets/asset_bundle_helper.h"
#include "content/assets/asset_manager.h"
#include "content/cms/dynamic_asset_manager.h"
#include "engine/animation/timeline.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/sound/sound_system.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "platform/files.h"
#include "showroom_fixture.h"

namespace Testing {
namespace {

// These are keys of the car catalogue. The update names them as rewards, and the showroom's slots
// are compared with them.
constexpr int64_t FoxesPrize = 1101783087;
constexpr int64_t SharksPrize = 1101783085;
/// The set's cars keep this far apart, nose to nose.
constexpr float NoseGap = 0.6f;

/// A showdown of the Foxes against the Sharks behind the home screen, with the showroom's showdown set.
class ShowdownSetTest : public ShowroomTest {
protected:
    static Showdown3DShowroomContainer& Set() {
        return *FrontendMetaStateContext::Current()->Showdown3DShowroomContainer();
    }
    static ShowdownManager& Showdowns() { return *PlayerInventory::ShowdownManager(); }
    static Ref<SceneObject> Named(std::string_view name) { return SceneObject::Find(name); }
    /// Also one that the quality level leaves out.
    static Ref<SceneObject> InTheSet(std::string_view name) {
        // Walks the subtree by hand, so an object that is switched off is found as well. The first
        // match is returned, or an empty reference if there is none; the set itself must exist.
        for (const Ref<SceneObject>& object : Named("ShowdownSet")->Subtree()) {
            if (object->Name() == name)
                return object;
        }
        return {};
    }

    static ServerShowdownTeam Team(ShowdownTeams team, float score, int64_t prize) {
        ServerShowdownTeam entry{.team = team, .score = score};
        entry.winnerRewards.Set(std::to_string(prize), 1);
        return entry;
    }

    /// The server's word that the showdown is on; the front end then loads the teams and their prize cars.
    void StartShowdown(float foxes = 60, float sharks = 40) {
        // A full update that ends 48 hours after the server's present time, so the showdown can't
        // run out during a test.
        ServerShowdownUpdate update;
        update.update = ServerUpdates::Full;
        update.endTime = ToUnixMilliseconds(ServerTime() + std::chrono::hours(48));
        update.teams = {Team(ShowdownTeams::Foxes, foxes, FoxesPrize),
                        Team(ShowdownTeams::Sharks, sharks, SharksPrize)};
        // The sandbox's own showdown is under way; its teams' looks go, as they would for a new contest.
        Showdowns().UnloadTeamResources(true);
        // Comes after the unload, so that what is dropped is the old teams' looks and not those
        // that this update brings.
        Showdowns().FullUpdate(update);
    }

    void WaitForPrizeCars() {
        // The models are compared as well as the objects, so prize cars of the sandbox's own
        // showdown can't end the wait too early.
        StepUntil("both prize cars stand in the showroom", [] {
            return Showroom().ShownModel(Garage::CarSlot::ShowdownLeft) == FoxesPrize &&
                   Showroom().ShownModel(Garage::CarSlot::ShowdownRight) == SharksPrize &&
                   Showroom().ShowdownLeftCar() && Showroom().ShowdownRightCar();
        });
    }

    /// What the showdown screen does when it shows.
    static void Show(float leftShare, float floor) {
        // leftShare is the left team's part of the score from 0 to 1, and floor is a fraction of
        // the picture's height. A further call while the set shows is fine: the camera test goes
        // through its shares that way.
        Set().ActivationStart();
        Set().SetupData(ShowdownData(Showdowns().ActiveShowdown()));
        Set().SetWinningPosition(leftShare);
        Set().SetCarYPosition(floor);
    }

    static Ref<Camera> ActiveCamera() { return CameraEffectsManager::Instance()->ActiveCamera(); }

    static Bounds BodyOf(const Ref<SceneObject>& car) { return car->GetComponent<Renderer>()->WorldBounds(); }

    // A bundle that is present but has no references left counts as let go, and so does a name
    // without a UID.
    static bool IsLoaded(const std::string& bundle) {
        const AssetManager& assets = *ApplicationBehaviour::AssetManager();
        const auto uid = assets.TryGetBundleUID(bundle);
        return uid && assets.HasBundle(*uid) && assets.ReferenceCount(*uid) > 0;
    }
};

TEST_F(ShowdownSetTest, ThePrizeCarsMeetNoseToNoseOnTheFloorInTheirTeamsColours) {
    StartShowdown();
    WaitForPrizeCars();
    Show(0.5f, 0.3f);
    // Gives the cars time to drive in and come to rest; measured earlier, they would still be away
    // from their places.
    StepSeconds(2.5);
    Shot("showdown_set");

    EXPECT_EQ(ActiveCamera(), Set().ShowdownCamera());
    EXPECT_TRUE(Set().Showdown3DSceneParent()->ActiveInHierarchy());

    const Ref<SceneObject> left = Showroom().ShowdownLeftCar(), right = Showroom().ShowdownRightCar();
    EXPECT_EQ(left->Parent(), Named("LeftCarLocator"));
    const Bounds leftBody = BodyOf(left), rightBody = BodyOf(right);
    // With cars of equal length a fixed distance between the locators would pass as well;
    // different lengths show that the gap is made from the cars' own bounds.
    ASSERT_GT(std::abs(leftBody.Size().x - rightBody.Size().x), 0.1f) << "the two prizes are of different lengths";
    // The left team stands on the screen's left, which the set's camera sees at the greater x.
    EXPECT_NEAR(leftBody.min.x - rightBody.max.x, NoseGap, 0.05f);

    const Camera& camera = *Set().ShowdownCamera();
    for (const Ref<SceneObject>& car : {left, right}) {
        CarWheelsController wheels;
        wheels.SetRootCarObject(car);
        // The locator's height is the ground. A wheel's centre less its radius is the bottom of
        // its tyre, so this finds a car that floats or sinks, whatever the size of its wheels.
        const float ground = car->Parent()->Position().y;
        for (int wheel = 0; wheel < CarWheelConsts::MaxWheels; ++wheel)
            EXPECT_NEAR(wheels.GetWheelCamberTransform(wheel)->Position().y - wheels.GetWheelRadius(wheel), ground,
                        0.03f);
        EXPECT_NEAR(camera.WorldToViewportPoint(car->Parent()->Position()).y, 0.3f, 0.005f) << "the floor's height";
        const Vec3 seen = camera.WorldToViewportPoint(BodyOf(car).Center());
        EXPECT_TRUE(seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f) << "in the picture";
    }

    // The anchors belong on the picture's edges: 0 is its left side and 1 its right, and 0.5 is
    // half its height.
    const Vec3 leftMascot = camera.WorldToViewportPoint(Named("LeftMascotAnchor")->Position());
    const Vec3 rightMascot = camera.WorldToViewportPoint(Named("RightMascotAnchor")->Position());
    EXPECT_NEAR(leftMascot.x, 0, 0.005f);
    EXPECT_NEAR(rightMascot.x, 1, 0.005f);
    EXPECT_NEAR(leftMascot.y, 0.5f, 0.005f);
    EXPECT_TRUE(Named("LeftMascot")->ActiveSelf()) << "the Foxes have a mascot";

    // Smoke rises behind each car's outer rear wheel.
    CarWheelsController leftWheels, rightWheels;
    // The cars face opposite ways, so the wheels on the same side of the set are the right rear
    // one of the left car and the left rear one of the right car.
    leftWheels.SetRootCarObject(left);
    rightWheels.SetRootCarObject(right);
    EXPECT_NEAR(InTheSet("LeftSmoke")->Position().x,
                leftWheels.GetWheelCamberTransform(CarWheelConsts::WHEEL_RR)->Position().x, 0.01f);
    EXPECT_NEAR(InTheSet("RightSmoke")->Position().x,
                rightWheels.GetWheelCamberTransform(CarWheelConsts::WHEEL_RL)->Position().x, 0.01f);
    // The left car's nose points to the smaller x, so its tail, and the smoke with it, lies beyond
    // the middle of its body.
    EXPECT_GT(InTheSet("LeftSmoke")->Position().x, leftBody.Center().x);

    const auto colourOf = [](std::string_view panel) {
        return Named(panel)->GetComponent<Renderer>()->OwnMaterials().front()->GetColor();
    };
    EXPECT_EQ(colourOf("LeftTeamPanel"), Showdowns().GetTeamDefinition(ShowdownTeams::Foxes)->BaseColor);
    EXPECT_EQ(colourOf("RightTeamPanel"), Showdowns().GetTeamDefinition(ShowdownTeams::Sharks)->BaseColor);

    // Leaving takes two calls with time between them. The main camera and the hidden parent are
    // checked after the second call and one more step.
    Set().DeactivationStart();
    StepSeconds(0.4);
    Set().DeactivationEnd();
    Step();
    EXPECT_EQ(ActiveCamera(), Showroom().MainCamera());
    EXPECT_FALSE(Set().Showdown3DSceneParent()->ActiveInHierarchy());
}

TEST_F(ShowdownSetTest, TheCameraSlidesTowardsTheLeaderAsFarAsTheScreenIsWide) {
    StartShowdown();
    WaitForPrizeCars();
    // The scene's half travel is 0.6 on a square screen, and grows with the window's width: 1.0667 at 16:9, 1.3333
    // at 20:9.
    const float half = 0.6f * Input::ScreenSize().x / Input::ScreenSize().y;
    // The travel is (share - 0.5) * 2: a share of 0.25 gives -0.5, which at 16:9 is an x of
    // -0.5333. A leading left team moves the camera to the greater x, where its car stands.
    const struct {
        float leftShare, travel;
    } cases[] = {{0, -1}, {0.25f, -0.5f}, {0.5f, 0}, {1, 1}};
    for (const auto& each : cases) {
        Show(each.leftShare, 0.3f);
        Step();
        EXPECT_NEAR(Set().ShowdownCamera()->GetObject().LocalPosition().x, each.travel * half, 0.001f)
            << each.leftShare;
    }
    Show(0.8f, 0.3f);
    StepSeconds(2.5);
    Shot("showdown_set_left_leads");
}

TEST_F(ShowdownSetTest, EachShowingPlaysTheEntryOnceAndThenTheLoop) {
    StartShowdown();
    WaitForPrizeCars();
    const Ref<PlayableDirector> director = Set().Showdown3DSceneParent()->GetComponent<PlayableDirector>();
    for (int showing = 0; showing < 2; ++showing) {
        Show(0.5f, 0.3f);
        Step();
        // Kept to tell the two timelines apart: the director must start with this one and hold
        // another once its duration has passed.
        const std::shared_ptr<Timeline> entry = director->GetTimeline();
        ASSERT_TRUE(director->IsPlaying());
        // As the garage does when an opaque background goes.
        CameraEffectsManager::Instance()->SetActiveCamera(Showroom().MainCamera());
        Step();
        EXPECT_EQ(ActiveCamera(), Set().ShowdownCamera()) << "the set takes its camera back while it shows";
        EXPECT_LT(Showroom().ShowdownLeftCar()->LocalPosition().z, -3) << "the car drives in from behind";
        // The extra 0.2 seconds carry the test past the step in which the entry hands over to the
        // loop.
        StepSeconds(entry->duration + 0.2);
        EXPECT_NE(director->GetTimeline(), entry);
        EXPECT_TRUE(director->IsPlaying());
        EXPECT_EQ(director->wrapMode, PlayableDirector::WrapMode::Loop);
        // Two whole lengths of the loop, since a timeline that ran just once would have stopped by
        // then.
        StepSeconds(director->Duration() * 2);
        EXPECT_TRUE(director->IsPlaying()) << "the loop goes on";
        EXPECT_NEAR(Showroom().ShowdownLeftCar()->LocalPosition().z, 0, 0.05f);
        // Hiding the set ends this showing, so the second round finds out whether the entry plays
        // again rather than the loop going on.
        Set().HideScene();
        Step();
    }
}

TEST_F(ShowdownSetTest, CarsThatArriveWhileTheSetShowsTakeTheirPlaces) {
    // The set is shown before the update arrives, and nothing shows it again afterwards, so the
    // cars and the mascot have to be put in place as they load.
    Show(0.5f, 0.3f);
    StartShowdown();
    WaitForPrizeCars();
    StepSeconds(2.5);
    EXPECT_NEAR(BodyOf(Showroom().ShowdownLeftCar()).min.x - BodyOf(Showroom().ShowdownRightCar()).max.x, NoseGap,
                0.05f);
    EXPECT_TRUE(Named("LeftMascot")->ActiveSelf());
}

TEST_F(ShowdownSetTest, TheSetLooksAlikeAtTheLowestAndHighestLevels) {
    StartShowdown();
    WaitForPrizeCars();
    for (const int level : {-1, 2}) {
        // The level is chosen before the set is shown, and the set is hidden again before the next
        // level. The gap must come out the same on both.
        NimbraQualitySettings::TrySetQualityLevel(level, false);
        Show(0.5f, 0.3f);
        StepSeconds(2.5);
        Shot(fmt::format("showdown_set_level_{}", level));
        EXPECT_NEAR(BodyOf(Showroom().ShowdownLeftCar()).min.x - BodyOf(Showroom().ShowdownRightCar()).max.x, NoseGap,
                    0.05f);
        Set().HideScene();
    }
}

// The set's smoke is left out on the lowest quality level, the one that a software renderer gets.
TEST_F(ShowdownSetTest, TheSmokeBehindTheTeamsIsLeftOutOnTheLowestLevel) {
    const int level = NimbraQualitySettings::GetQualityLevel();
    ASSERT_EQ(level, -1) << "the tests' renderer should get the lowest level";
    const Ref<SceneObject> set = Named("ShowdownSet");
    ASSERT_TRUE(set);
    int smokes = 0;
    for (const Ref<SceneObject>& object : set->Subtree()) {
        if (object->Name().ends_with("Smoke")) {
            ++smokes;
            // Asks for the object's own switch, as the set isn't shown here and a hidden parent
            // would make any object look left out.
            EXPECT_FALSE(object->ActiveSelf()) << object->Name();
        }
    }
    // Without this count the loop would also pass if it met no smoke at all, for instance after a
    // renaming.
    EXPECT_EQ(smokes, 2);
}

TEST_F(ShowdownSetTest, RemovingTheSelectedCarKeepsTheBundlesOfAPrizeCarOfTheSameModel) {
    StartShowdown();
    WaitForPrizeCars();
    const std::string& bundle = Catalogue().Cars.at(FoxesPrize).AssetBundleName;
    const AsyncResult shown = NewResult();
    Run(Showroom().RemoveOldCar());
    // The main slot now shows the same model as the left prize car, so two cars rely on one
    // bundle. Removing one of them may give up its own hold but not the other's.
    Run(Showroom().LoadCar(shown, FoxesPrize, Garage::CarSlot::Main, false));
    ASSERT_TRUE(shown->DidSucceed);

    Run(Showroom().RemoveOldCar());
    // Leaves time for a release that comes after the removal, so that a bundle dropped late is
    // noticed too.
    StepSeconds(0.5);
    EXPECT_TRUE(IsLoaded(bundle)) << "the showdown's left car still shows it";
    EXPECT_TRUE(Showroom().ShowdownLeftCar());

    // The main slot forgot the car, so the same model can come back.
    const AsyncResult again = NewResult();
    Run(Showroom().LoadCar(again, FoxesPrize, Garage::CarSlot::Main, false));
    EXPECT_TRUE(again->DidSucceed);
    EXPECT_TRUE(Showroom().SelectedCar());
}

/// The player's downloaded cars in the showroom behind the home screen.
using ShowroomContentTest = ShowdownSetTest;

TEST_F(ShowroomContentTest, TheRevealCanBeWatchedOrSkippedAndRevertingShowsTheCarBefore) {
    CarRevealAnimator& reveal = *FrontendMetaStateContext::Current()->CarRevealAnimator();
    const int64_t before = Showroom().SpawnedCarData().APN();
    // The fourth car of the catalogue, which therefore needs at least four entries. It has to
    // differ from the car on show, or the revert at the end of a round would prove nothing.
    const int64_t revealed = std::next(Catalogue().Cars.begin(), 3)->first;
    ASSERT_NE(before, revealed);
    const Ref<PlayableDirector> timeline = Showroom().CarScanPlayableDirector();

    for (const bool skipped : {false, true}) {
        const AsyncResult loaded = NewResult();
        Run(reveal.LoadCar(loaded, CarData(revealed, CarInstanceType::Digital)));
        ASSERT_TRUE(loaded->DidSucceed);
        const Ref<SceneObject> car = Showroom().SelectedCar();
        const AsyncResult celebrated = NewResult();
        // Started rather than run to its end, so that the test can look at the car and the sounds
        // while the celebration is under way.
        RoutineRunner::StartRoutine(reveal.DoRevealCelebration(celebrated));
        StepSeconds(0.5);
        EXPECT_EQ(car->Parent(), Named("CarLocator"));
        EXPECT_FALSE(car->FindChild(CarWheelConsts::WheelRootName)) << "the timeline holds the wheels";
        EXPECT_TRUE(Service<SoundSystem>().IsPlaying("event:/Celebration/CarReveal"));
        if (skipped) {
            // The celebration's own result must succeed after a skip as well, or whoever waits for
            // it would take the reveal for a failure.
            Run(reveal.SkipReveal());
        } else {
            StepSeconds(3);
            EXPECT_TRUE(Service<SoundSystem>().IsPlaying("event:/Showroom/Rev")) << "the car revs as it comes to rest";
            // 3.5 seconds have gone by, 0.5 before the branch and 3 in it, so this plays the rest
            // and 0.3 more. A timeline of 6 seconds would need another 2.8.
            StepSeconds(timeline->Duration() - 3.5f + 0.3f);
        }
        Step();
        EXPECT_FALSE(Service<SoundSystem>().IsPlaying("event:/Celebration/CarReveal")) << skipped;
        EXPECT_TRUE(celebrated->DidSucceed) << skipped;
        EXPECT_TRUE(car->FindChild(CarWheelConsts::WheelRootName)) << "the wheels are back on the car";
        // Puts the earlier car back under its usual parent, which also gives the second round the
        // same start as the first.
        Run(reveal.RevertSelectedCar());
        EXPECT_EQ(Showroom().SpawnedCarData().APN(), before);
        EXPECT_EQ(Showroom().SelectedCar()->Parent(), Named("CarParent"));
    }

    // With nothing shown before, taking the revealed car back leaves the showroom empty.
    Run(Showroom().RemoveOldCar());
    const AsyncResult loaded = NewResult();
    Run(reveal.LoadCar(loaded, CarData(revealed, CarInstanceType::Digital)));
    ASSERT_TRUE(loaded->DidSucceed);
    Run(reveal.RevertSelectedCar());
    EXPECT_FALSE(Showroom().SelectedCar());
    EXPECT_FALSE(Showroom().HasSpawnedCar());
}

TEST_F(ShowroomContentTest, ARevealWhoseCarCannotLoadLeavesTheGarageCarSelected) {
    CarRevealAnimator& reveal = *FrontendMetaStateContext::Current()->CarRevealAnimator();
    const CarInstanceData own = PlayerInventory::DigitalCarInstanceData().front();
    const int64_t revealed = std::next(Catalogue().Cars.begin(), 3)->first;
    ASSERT_NE(own.APN, revealed);
    Run(Showroom().RemoveOldCar());
    // As home does, the garage names its car and loads it; a reveal asks for the showroom while that load runs.
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, own.Id);
    // Not waited for: the reveal below has to meet a showroom that is still busy with this load.
    RoutineRunner::StartRoutine(Showroom().LoadSelectedCar(NewResult(), own));
    const AsyncResult loaded = NewResult();
    Run(reveal.LoadCar(loaded, CarData(revealed, CarInstanceType::Digital)));
    // A refused load must still mark its result as done, as a caller that waits for it would
    // otherwise hang. The garage's key has to keep its own car throughout.
    ASSERT_TRUE(loaded->IsDone);
    ASSERT_FALSE(loaded->DidSucceed);
    EXPECT_EQ(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA), own.Id);

    // The refusal must not have broken off the garage's load, which finishes by itself; the
    // profile screen then names that car and not the revealed one.
    StepUntil("the garage car", [&] { return Showroom().HasSpawnedCar(); });
    OpenScreen(ScreenEnums::DRIVER_LEVEL_PROFILE);
    WaitUntilSettled();
    EXPECT_EQ(TextOf("DriverProfileScreen/garageCar/name"), CarData(own).ModelShortName());
}

TEST_F(ShowroomContentTest, ACarWhoseContentIsDamagedFailsItsLoadAndLeavesTheShowroomEmpty) {
    const auto& cars = Catalogue().Cars;
    const auto [shownApn, shownCar] = *cars.begin();
    // A downloaded car, whose file lies in the data folder: the cars that ship with the game are the build's own.
    const auto assets = ApplicationBehaviour::DynamicAssetManager();
    const auto packaged = Nimbra::AssetBundleHelper::AbsolutePackagedAssetBundlePath();
    // Begins at the second entry, so the damaged car can't be the one shown first. Cars without a
    // file, or with one in the packaged folder, are passed over.
    const auto downloaded = std::find_if(std::next(cars.begin()), cars.end(), [&](const auto& entry) {
        const auto file = assets->GetFilePathByFilename(entry.second.AssetBundleName, entry.second.AssetBundleName);
        return file && file->parent_path() != packaged;
    });
    ASSERT_NE(downloaded, cars.end());
    const auto [damagedApn, damagedCar] = *downloaded;
    const AsyncResult shown = NewResult();
    Run(Showroom().RemoveOldCar());
    Run(Showroom().LoadCar(shown, shownApn, Garage::CarSlot::Main, false));
    ASSERT_TRUE(shown->DidSucceed);

    // Still listed as present and current, so the showroom takes it on.
    const auto file = assets->GetFilePathByFilename(damagedCar.AssetBundleName, damagedCar.AssetBundleName);
    ASSERT_TRUE(file);
    ASSERT_TRUE(Platform::Files::Write(*file, "not a bundle"));
    // The check for available assets still says yes after the file was overwritten, so the failure
    // has to come from the load itself.
    ASSERT_TRUE(ApplicationBehaviour::CarFactory()->AreAllCarAssetsAvailable(damagedApn));
    const AsyncResult damaged = NewResult();
    Run(Showroom().LoadCar(damaged, damagedApn, Garage::CarSlot::Main, false));

    EXPECT_TRUE(damaged->IsDone);
    EXPECT_FALSE(damaged->DidSucceed);
    // The old car is gone by the time the new one fails, so the slot must end up empty and not
    // name either of them.
    EXPECT_FALSE(Showroom().SelectedCar());
    EXPECT_FALSE(Showroom().HasSpawnedCar());
    StepSeconds(0.5);
    EXPECT_FALSE(IsLoaded(shownCar.AssetBundleName)) << "the car it replaced has let go of its bundles";

    // The slot forgot the car that it showed, so that one can come back.
    const AsyncResult again = NewResult();
    Run(Showroom().LoadCar(again, shownApn, Garage::CarSlot::Main, false));
    EXPECT_TRUE(again->DidSucceed);
}

} // namespace
} // namespace Testing
