/*
 * Plays the experience from boot to shut-down with a simulated portal connected, and checks what
 * the player sees and what reaches the save file. The tests act on `Toys().portal` as a player's
 * hands would, run frames with the step helpers until the game answers, then read the outcome from
 * `Game()` and the visible UI. `StartAtHome` brings each test to the garage's collection. The
 * simulated hardware and the window size persist outside the game, so a test that needs them
 * different from the start sets them before it boots.
 */
#include "app/core/routine_runner.h"
#include "app/native/permissions.h"
#include "platform/files.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/modes/pylex_dino_battle_game_mode.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/modes/pylex_race_game_mode.h"
#include "pylex/pylex_journey.h"
#include "pylex/ui/pylex_message_box.h"
#include "pylex/ui/pylex_permission_prompt.h"
#include "sandbox/toys/portal.h"
#include "sandbox/toys/toy_bench.h"
#include "support/screen_rects.h"

#include <fstream>

namespace Testing {
namespace {

/// The experience played with the portal connected, from its home screen on.
class PylexPortalJourneyTest : public PylexJourney {
protected:
    // Returns once the active hub is the collection. Only the hub is checked, so a car may still
    // be moving through the garage at that point.
    void StartAtHome() {
        BootToFlow();
        PlayFlow();
        StepUntil("the home screen", [] { return ScreenOn(HomeLayer) == "PYLEX_HOME"; });
        StepUntil(
            "the garage's collection",
            [] { return Game().GarageGameMode()->ActiveHub() == Pylex::PylexGarageGameMode::Hub::Collection; }, 10);
    }
    /// The message the experience's box shows, or "" while it shows none.
    std::string Message() const {
        // Between boxes there is nothing showing, and a box may carry no message text; both cases
        // read as "", so callers can compare the result without a null check.
        const auto& showing = Game().MessageBoxManager()->Showing();
        return showing && showing->Message ? *showing->Message : std::string();
    }
    static Sandbox::CarTag Car() { return Sandbox::CarTag::Of(Pylex::PylexGame::DieCastCarFakeApn); }
    // Asks `Game()` afresh on each call, so the same check serves before and after a restart.
    static bool HasRecord(int64_t apn) { return Game().CarRecords()->HasCar(apn); }
};

TEST_F(PylexPortalJourneyTest, BoxesComeByPriorityAndTheLowBatteryOneReturnsTwoMinutesAfterItWasDismissed) {
    // Set before the boot, so the charge is already low when the experience starts.
    Toys().portal.SetBattery(0.05f, false);
    StartAtHome();
    const std::string lowBattery = "The portal's batteries are running low. Put in fresh ones soon.";
    StepUntil("the low-battery box", [&] { return Message() == lowBattery; });
    StepSeconds(1);
    Shot("pylex_message_low_battery");

    // The app's permission questions come as the experience's own boxes, behind the more urgent battery.
    const auto answer = Nimbra::Permissions::Instance().DialogHandler->PromptOKCancel("Bluetooth", "May we look?");
    // A second is given for the permission box to push in; the battery's message must still be the
    // one showing.
    StepSeconds(1);
    EXPECT_EQ(Message(), lowBattery);
    Press("primary");
    StepUntil("the permission box", [&] { return Message() == "May we look?"; });
    EXPECT_EQ(TextOf("primary"), "OK");
    Press("primary");
    // The answer is pending until its box is pressed, so `WasOK` is read only after `KeepWaiting`
    // turns false.
    StepUntil("the answer", [&] { return !answer->KeepWaiting(); });
    EXPECT_TRUE(answer->WasOK());

    // Brackets the return of the box: 110 s on nothing may show, and within 15 s more it must be
    // back. That is 110 to 125 s, plus the moments spent on the permission box, around the 120 s
    // counted from the dismissal.
    StepSeconds(110);
    EXPECT_EQ(Message(), "");
    StepUntil("the low-battery box again", [&] { return Message() == lowBattery; }, 15);

    // A lost link takes the battery's box away for its own, and once the portal is back its charge is told at once.
    Toys().portal.DropLink(std::chrono::seconds(3));
    StepUntil("the disconnected box",
              [&] { return Message() == "The portal has lost its link. Switch it on and keep it close by."; });
    Shot("pylex_message_disconnected");
    // The link is gone for 3 s and the limit is 30 s, well short of two minutes, so a box that
    // waited out the dismissal delay again would fail here.
    StepUntil("the link again", [&] { return Message() == lowBattery; }, 30);
}

TEST_F(PylexPortalJourneyTest, InAWideWindowTheBoxThatTheBenchsSwitchRaisesStandsInTheMiddleAndTheBenchStepsAside) {
    const auto benchOpen = [] { return Service<Sandbox::ToyBench>().IsOpen(); };
    // The size is changed in the settings first and the app restarted after, so that the new run
    // starts with the wide window.
    config.settings.window.width = 2400;
    config.settings.window.height = 1080;
    KillAndRestart();
    StartAtHome();
    // Held over one frame, so that the press and the release fall in different frames.
    HoldKey(Key::F1, true);
    Step();
    HoldKey(Key::F1, false);
    Press("power");
    StepUntil("the disconnected box", [&] { return !Message().empty(); });
    StepUntil("the bench to step aside", [&] { return !benchOpen(); }, 0.5);
    StepSeconds(1);
    Shot("pylex_message_disconnected_wide");
    const Rect picture = ScreenRectOf(FindVisible("leftImage")), message = ScreenRectOf(FindVisible("fullMessage"));
    // The picture is the box's left end and the message its right end, so equal margins mean it is
    // centred: a picture starting at 500 needs a message ending at 1900, give or take 2 pixels.
    EXPECT_NEAR(picture.min.x, 2400 - message.Max().x, 2);

    // Switched on directly rather than by a press, as the bench has stepped aside by now. Nothing
    // reopens the bench below: it must come back by itself once the box is gone.
    Toys().portal.SetPowered(true);
    StepUntil("the box to go", [] { return !Game().MessageBoxManager()->IsBoxUp(); }, 30);
    StepUntil("the bench to come back", benchOpen, 1);
}

TEST_F(PylexPortalJourneyTest, ADriveByInTheCollectionStartsARaceThatTakesItAndTheRaceEndsBackInTheGarage) {
    StartAtHome();
    const Sandbox::CarTag car = Car();
    // The car is scanned and taken off first, so that the drive-by below is that of a car already
    // on record.
    Toys().portal.PutCarOn(car);
    StepUntil("the car's record", [&] { return HasRecord(car.apn); });
    Toys().portal.TakeCarOff();
    StepSeconds(1);

    Toys().portal.DriveThrough(car, 2.5f);
    StepUntil("the switch", [] { return Game().GameModeTransitioning(); }, 5);
    StepSeconds(0.3);
    Shot("pylex_foreground");
    StepUntil("the race", [] { return Game().ActiveGameModeType() == Pylex::PylexGame::GameModeType::Race; }, 5);
    // The only drive-by was made in the garage, before the race was active, so a count of 1 means
    // that it was handed over and not lost in the switch.
    EXPECT_EQ(Game().RaceGameMode()->CarDriveByCount(), 1) << "the race takes the drive-by that started it";
    StepUntil("the race's screen", [] { return ScreenOn(0) == "PYLEX_RACE"; }, 2);
    StepSeconds(1);
    Shot("pylex_race");
    // The board above the first lane tells the car's place and speed, and takes none of home's presses.
    const Pylex::PylexRaceGameMode::LaneBoard board = Game().RaceGameMode()->BoardOfLane(0);
    ASSERT_TRUE(board.Shown);
    EXPECT_GT(board.Speed, 0);
    EXPECT_THAT(VisibleTexts(),
                testing::IsSupersetOf(std::vector<std::string>{"1", std::to_string(board.Speed), "mph"}));

    Press("home/press");
    StepUntil(
        "the garage again", [] { return Game().ActiveGameModeType() == Pylex::PylexGame::GameModeType::Garage; }, 10);
    EXPECT_EQ(ScreenOn(0), "");
}

TEST_F(PylexPortalJourneyTest, ScannedCarsAndTheFirstStartAreKeptThroughAKillOrARestartAndADamagedSaveStartsAFreshOne) {
    StartAtHome();
    const Sandbox::CarTag car = Car();
    Toys().portal.PutCarOn(car);
    StepUntil("the car's record", [&] { return HasRecord(car.apn); });
    // One more frame, then the app is killed: whatever is to survive has to be on disk by the end
    // of it.
    Step();

    // Ended where it stands, with no pause or quit to save on.
    KillAndRestart();
    BootToFlow();
    EXPECT_TRUE(HasRecord(car.apn));
    EXPECT_TRUE(Game().SaveGame()->SaveData().FTUEBootupFlowSeen);
    EXPECT_TRUE(Game().SaveGame()->SaveData().CMSCompletedFullDownloadOnce);

    Restart();
    BootToFlow();
    EXPECT_TRUE(HasRecord(car.apn));
    EXPECT_TRUE(Game().SaveGame()->SaveData().FTUEBootupFlowSeen);

    KillAndRestart([this] {
        // Opening the file for output empties it, so the text replaces the whole save. The stream
        // is a temporary, closed at the end of the statement, so the bytes are written out before
        // the boot reads them.
        std::ofstream(config.dataFolder / Pylex::PylexSaveGame::Filename, std::ios::binary) << "not a save file";
    });
    BootToFlow();
    EXPECT_FALSE(HasRecord(car.apn));
    EXPECT_FALSE(Game().SaveGame()->SaveData().FTUEBootupFlowSeen);
    // With the first-start flag lost along with the records, the boot flow opens on its volume
    // panel again.
    WaitForPanel("SET_VOLUME");
}

TEST_F(PylexPortalJourneyTest, TheCarWashExplainsItselfOnTheFirstVisitOnly) {
    StartAtHome();
    using Hub = Pylex::PylexGarageGameMode::Hub;
    Press("carWash/press");
    WaitForPanel("FTUE_SLATE 1");
    EXPECT_EQ(TextOf("ftueButton"), "Let's go!") << "its one slate is the last";
    StepSeconds(1);
    Shot("pylex_ftue_car_wash");
    // The slate keeps presses from the garage's controls that show dimmed below it.
    for (const char* control : {"home/press", "settings/press", "wheelChange/press", "race/press", "dinoBattle/press"})
        EXPECT_FALSE(CanPress(FindVisible(control))) << control;
    Press("ftueButton");
    StepUntil("the garage", [] { return ScreenOn(FlowLayer).empty(); });
    EXPECT_TRUE(Game().SaveGame()->SaveData().FTUECarWashSeen);

    StepUntil("the controls", [this] { return CanPress(FindVisible("wheelChange/press")); });
    Press("home/press");
    StepUntil("the collection", [] { return Game().GarageGameMode()->ActiveHub() == Hub::Collection; });
    Press("carWash/press");
    StepUntil("the car wash", [] { return Game().GarageGameMode()->ActiveHub() == Hub::CarWash; });
    // Leaves time for a slate that comes up late, so that the empty layer means none was shown on
    // this second visit.
    StepSeconds(1);
    EXPECT_EQ(ScreenOn(FlowLayer), "");
}

TEST_F(PylexPortalJourneyTest, TheDinoBattleShowsTheDamageOfItsHitsAtItsEnd) {
    StartAtHome();
    // Scanned in the garage: a car scanned for the first time during the battle would end it.
    const Sandbox::CarTag car = Car();
    Toys().portal.PutCarOn(car);
    StepUntil("the car's record", [&] { return HasRecord(car.apn); });
    Toys().portal.TakeCarOff();
    Press("dinoBattle/press");
    StepUntil("the battle", [] { return ScreenOn(0) == "PYLEX_DINO_BATTLE"; }, 5);
    // Before the first hit, the battle says what it waits for.
    StepSeconds(1);
    EXPECT_TRUE(ShowsText(0, "RACE_DRIVE_THROUGH"));
    // And says it beside the open bench, whose hands drive the car through.
    ExpectClearOfTheOpenBench({"DriveThroughPrompt"}, "pylex_dino_battle");
    // Open at the left edge to drive the car through, the bench steps aside for the damage.
    OpenTheBench(true);
    Toys().portal.DriveThrough(car, 2);
    StepSeconds(2);
    Shot("pylex_dino_battle");
    EXPECT_TRUE(Service<Sandbox::ToyBench>().IsOpen()) << "the bench stays open through the battle";
    StepUntil(
        "the outro",
        [] { return Game().DinoBattleGameMode()->State() == Pylex::PylexDinoBattleGameMode::GameState::Outro; }, 15);
    ExpectTheBenchAsideFor("damageAmount", "pylex_dino_battle_damage");
    StepSeconds(0.2);
    // The damage grows with the speed of the drive-by and drops its fraction: at speed 2 it is
    // 143.16, shown as "143".
    EXPECT_EQ(TextOf("damageAmount"), std::to_string(static_cast<int>(2 * 71.58208f)));
    EXPECT_FALSE(ShowsText(0, "RACE_DRIVE_THROUGH")) << "no more cars are asked for once the dinosaur falls";
    Shot("pylex_dino_battle_damage");
    // It stays while the dinosaur falls and lies defeated, long enough to be read.
    StepSeconds(2.5);
    EXPECT_TRUE(FindVisible("damageAmount")) << "the damage went before it could be read";
    EXPECT_EQ(Game().DinoBattleGameMode()->State(), Pylex::PylexDinoBattleGameMode::GameState::Outro);
    StepUntil(
        "the garage again", [] { return Game().ActiveGameModeType() == Pylex::PylexGame::GameModeType::Garage; }, 15);
    ExpectTheBenchBack();
}

TEST_F(PylexPortalJourneyTest, ShutsDownWithTheCarsScannedSinceTheLastSaveAndGivesTheAppItsPromptBack) {
    StartAtHome();
    const Sandbox::CarTag car = Car();
    Toys().portal.PutCarOn(car);
    StepUntil("the car's record", [&] { return HasRecord(car.apn); });

    bool done = false;
    // The game and the flag are passed as parameters, not captured: the lambda is a temporary that
    // is gone after this statement, while the routine may still be suspended in `DeInit`.
    // Parameters live in the coroutine itself, and `done` outlives it because the test waits for
    // it below.
    Nimbra::RoutineRunner::StartRoutine([](Pylex::PylexGame& game, bool& done) -> Routine {
        co_await game.DeInit();
        done = true;
    }(Game(), done));
    StepUntil("the shut-down", [&] { return done; });
    // The cast yields null for a handler of another type, so this holds once the experience's own
    // prompt is no longer installed.
    EXPECT_EQ(std::dynamic_pointer_cast<Pylex::PylexPermissionPrompt>(Nimbra::Permissions::Instance().DialogHandler),
              nullptr);
    // Read from the disk and not through `Game()`, which has been shut down: the car must have
    // been written by `DeInit` at the latest.
    const auto bytes = Platform::Files::ReadBytes(Pylex::PylexSaveGame::Path());
    ASSERT_TRUE(bytes);
    const auto saved = Pylex::PylexSaveGame::Read(*bytes, {});
    EXPECT_THAT(saved.CarRecordCarDataList,
                testing::Contains(testing::Field(&Pylex::PylexCarRecords::CarData::APN, car.apn)));
}

} // namespace
} // namespace Testing
