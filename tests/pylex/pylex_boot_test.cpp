/*
 * Launches the whole program with the toy portal and follows its boot flow from the splash to the
 * home screen, on a first start, after a restart and through failed firmware updates. The journey
 * base class presses the panels' buttons and, once RecordPath is called, notes each screen or
 * panel as it appears. One test compares the screen names in the source with the screen
 * definitions instead.
 */
#include "app/ui/ui_definition.h"
#include "platform/files.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/pylex_journey.h"
#include "sandbox/releases/release_service.h"
#include "sandbox/toys/portal.h"

#include <regex>

namespace Testing {
namespace {

using Strings = std::vector<std::string>;

class PylexBootTest : public PylexJourney {};

TEST_F(PylexBootTest, AFirstStartUpdatesAnOldPortalFetchesTheContentAndShowsTheSlatesAndALaterOneOnlyConnects) {
    // Too old for the experience, so the flow has to go through the update panels.
    Toys().portal.firmwareVersion = "1.3.0";
    // Registered before the boot, or the splash screen would be missed.
    RecordPath();
    Boot();
    StepUntil("the experience's start", GameStarted, 60);
    // Played in German: the flow's path is the same in every language, and its panels are seen in a second one.
    Game().SaveGame()->SaveData().SettingIETFLanguage = "de";
    Game().ApplySaveGameSettings();
    PlayFlow(Sandbox::CarTag::Of(Pylex::PylexGame::DieCastCarFakeApn));
    StepUntil("the home screen", [] { return ScreenOn(HomeLayer) == "PYLEX_HOME"; });
    // The recorder runs at the start of a frame, so one more frame is needed for the home screen
    // to enter the path.
    Step();
    // CONNECT and CONNECTED appear twice because the portal has to be connected again after its
    // update. A panel that stays up is noted once, as a name seen in the previous frame is
    // skipped.
    EXPECT_EQ(path, (Strings{"screen PYLEX_SPLASH",
                             "screen PYLEX_BOOTUP_FLOW",
                             "SET_VOLUME",
                             "CONNECT",
                             "CONNECTED",
                             "NEEDS_UPDATE",
                             "UPDATING",
                             "UPDATE_SUCESSFUL",
                             "CONNECT",
                             "CONNECTED",
                             "CHECK_GAME_DATA",
                             "CHECKING_GAME_DATA",
                             "START_GAME_DATA",
                             "DOWNLOADING_GAME_DATA",
                             "FTUE_SLATE 1",
                             "FTUE_SLATE 2",
                             "FTUE_SLATE 3",
                             "FTUE_SLATE 4",
                             "SCAN_CAR",
                             "screen PYLEX_HOME"}));
    EXPECT_EQ(Toys().portal.firmwareVersion, "1.4.5");
    // The label is the German one, with a comma before the decimal. The size itself is left open,
    // so other content does not break the test.
    EXPECT_THAT(startGameDataButton, testing::MatchesRegex("Herunterladen \\([0-9]+(,[0-9])? MB\\)"));
    EXPECT_EQ(ScreenOn(ForegroundLayer), "PYLEX_FOREGROUND");

    Restart();
    // Emptied so that the second start is compared on its own, and the recorder is registered anew
    // for the restarted program.
    path.clear();
    RecordPath();
    Boot();
    StepUntil("the experience's start", GameStarted, 60);
    PlayFlow(Sandbox::CarTag::Of(Pylex::PylexGame::DieCastCarFakeApn));
    StepUntil("the home screen", [] { return ScreenOn(HomeLayer) == "PYLEX_HOME"; });
    Step();
    // The portal keeps its new firmware and the content is already there, so the update, download
    // and slate panels are gone. Volume, connection and scan remain.
    EXPECT_EQ(path, (Strings{"screen PYLEX_SPLASH", "screen PYLEX_BOOTUP_FLOW", "SET_VOLUME", "CONNECT", "CONNECTED",
                             "SCAN_CAR", "screen PYLEX_HOME"}));
    StepSeconds(3);
    Shot("pylex_home");
}

TEST_F(PylexBootTest, EveryScreenThatTheExperienceNamesHasARowAndEveryRowATemplate) {
    BootToFlow();
    std::set<std::string> listed;
    for (const Nimbra::UIScreenDefinition& screen : Game().ScreenManager()->Definition().ScreenDefinitions) {
        SCOPED_TRACE(screen.Identifier.Value);
        // The insertion fails for an identifier that is already in the set, which catches two rows
        // with the same name.
        EXPECT_TRUE(listed.insert(screen.Identifier.Value).second);
        EXPECT_TRUE(Resources::Load<Template>(screen.TemplateResourcePath));
    }
    namespace fs = std::filesystem;
    // Resolves the assets folder to its real location, so that a link leads back to the source
    // tree, where src/pylex lies beside it.
    const fs::path src = fs::canonical(Main::GameInstance::ShareFolder() / "assets").parent_path() / "src/pylex";
    // Matches quoted names of capitals and underscores after the prefix, such as "PYLEX_HOME", and
    // captures them without the quotes.
    static const std::regex named("\"(PYLEX_[A-Z_]+)\"");
    int found = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(src)) {
        const std::string source = Platform::Files::ReadText(file).value_or("");
        for (auto match = std::sregex_iterator(source.begin(), source.end(), named); match != std::sregex_iterator();
             ++match, ++found)
            EXPECT_TRUE(listed.contains(match->str(1))) << match->str(1) << " in " << file.filename();
    }
    // A wrong folder or pattern would find no names and let the loop pass without checking
    // anything, so a minimum is demanded.
    EXPECT_GT(found, 8);
}

TEST_F(PylexBootTest, AnUpdateThatCannotHappenOrLosesThePortalFailsAndCanBeTriedAgain) {
    Toys().portal.firmwareVersion = "1.3.0";
    BootToFlow();
    // No release for the portal: the mandatory update cannot be had, so the portal is not up to date.
    Engine::Service<Sandbox::ReleaseService>().Clear("qelvo-portal-release");
    PressOnPanel("SET_VOLUME", "volumeContinue");
    PressOnPanel("NEEDS_UPDATE", "updateButton");
    WaitForPanel("UPDATE_FAILED", 20);
    Step(30);
    Shot("pylex_bootup_UPDATE_FAILED");

    // The release again, and the portal lost halfway through its transfer.
    Engine::Service<Sandbox::ReleaseService>().Publish(
        "qelvo-portal-release", "1.4.5", Engine::ToBytes(Sandbox::FirmwareHeader("1.4.5") + std::string(60000, 'x')));
    // Trying again leads back to NEEDS_UPDATE, so the update button has to be pressed a second
    // time.
    PressOnPanel("UPDATE_FAILED", "retryUpdate");
    PressOnPanel("NEEDS_UPDATE", "updateButton");
    WaitForPanel("UPDATING");
    // The link must not be dropped before data is flowing, or this would test a failed start and
    // not a broken transfer.
    StepUntil("the transfer", [] { return Game().PortalOTAManager()->UpdateProgress() > 0; }, 30);
    Toys().portal.DropLink(std::chrono::seconds(2));
    WaitForPanel("UPDATE_FAILED", 20);
    // A transfer that was cut off must leave the old firmware in place.
    EXPECT_EQ(Toys().portal.firmwareVersion, "1.3.0");
}

TEST_F(PylexBootTest, APortalLostMidUpdateWithNoErrorReportedFailsTheUpdateAndATryAgainUpdatesIt) {
    Toys().portal.firmwareVersion = "1.3.0";
    // Only the disconnect tells that the transfer is cut off.
    Toys().bluetooth.reportsCutTransfers = false;
    RecordPath();
    BootToFlow();
    PressOnPanel("SET_VOLUME", "volumeContinue");
    PressOnPanel("NEEDS_UPDATE", "updateButton");
    WaitForPanel("UPDATING");
    StepUntil("the transfer", [] { return Game().PortalOTAManager()->UpdateProgress() > 0.2f; }, 30);
    Toys().portal.DropLink(std::chrono::seconds(2));
    WaitForPanel("UPDATE_FAILED", 20);
    EXPECT_EQ(Toys().portal.firmwareVersion, "1.3.0");

    PressOnPanel("UPDATE_FAILED", "retryUpdate");
    PressOnPanel("NEEDS_UPDATE", "updateButton");
    WaitForPanel("UPDATE_SUCESSFUL", 60);
    // After the update the flow carries on by itself, through the new connection, to the game data
    // check.
    WaitForPanel("CHECK_GAME_DATA", 30);
    EXPECT_EQ(Toys().portal.firmwareVersion, "1.4.5");
    // The path holds the failure once, so the successful second try did not bring that panel up
    // again.
    EXPECT_EQ(std::ranges::count(path, "UPDATE_FAILED"), 1);
}

} // namespace
} // namespace Testing
