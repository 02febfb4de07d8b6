/*
 * Checks the step scripts that play the game unattended, from parsing to the toy events they
 * cause. Load puts the text in a file and parses it, which is where malformed steps throw. Play
 * then advances the script along with the game's frames until it ends. The long journey records
 * hardware events meanwhile and compares them with the steps that should have caused them.
 */
#include "gamedata/catalogue/definitions.h"
#include "main/script_player.h"
#include "sandbox/toys/toys.h"
#include "support/hardware_event_log.h"
#include "support/journey_fixture.h"

#include <fstream>

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Type = Nimbra::QXKitEvent::Type;

class ScriptPlayerTest : public JourneyTest {
protected:
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // the player reads it. The file name matters too, as the error messages quote it.
    Main::ScriptPlayer Load(const std::string& steps) {
        const std::filesystem::path file = folder.Path() / "play.steps";
        std::ofstream(file) << steps;
        return Main::ScriptPlayer::Load(file);
    }
    /// Frames until the script has run out.
    void Play(Main::ScriptPlayer& script, double seconds = 30) {
        // Advance is called from the wait's condition and returns false at the end. Reaching the
        // end does not prove that the steps worked, so failure is checked afterwards.
        StepUntil("the script's end", [&] { return !script.Advance(); }, seconds);
        EXPECT_EQ(script.failure, std::nullopt);
    }

    const TemporaryFolder folder{"qelvo-script"};
};

TEST_F(ScriptPlayerTest, AMistakeNamesItsLineAndWhatTheStepLacks) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "play.steps:2: \"jump\" is no step"},
        {"press", "\"press\" needs 1 words after it"},
        {"drive", "\"drive\" needs a number of at least 0.1 at word 2"},
        {"drive 2 3 x", "needs a number of at least 0 at word 4"},
        {"car 1 4", "\"car\" needs a whole number from 1 to 3 at word 3"},
        {"lay ahead", "\"lay\" needs 2 words after it"},
        {"lay sideways 12-inch", "needs one of ahead, behind at word 2"},
        {"lay behind loop bridge", "\"lay\" knows no piece \"bridge\""},
        {"gate C block", "needs one of A, B at word 2"},
        {"booster pump", "needs one of plug, unplug at word 2"},
        {"put-on 2", "\"put-on\" takes at most 0 words after it"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_THAT([&] { Load("# A comment, then the step\n" + line + "\n"); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(error)))
            << line;
    }
}

TEST_F(ScriptPlayerTest, TheToyStepsWorkTheBenchsToysWhichTheGameHearsThroughThePortal) {
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    // The log has to exist before the script runs, or it would miss the earliest events.
    HardwareEventLog log;
    Main::ScriptPlayer script = Load(R"(
        press portal
        wait PortalConnectDialog
        idle 3
        booster plug
        lay ahead 12-inch finish-line
        lay behind curve loop
        lift behind
        car 2 3
        put-on
        gate B block
        drive 2.5 3 0.5
        finish
        pump 4
        idle 0.5
    )");
    Play(script);

    // Scripts count cars and copies from 1, while CarTag counts copies from 0. The step "car 2 3"
    // therefore means the second catalogue entry and copy index 2.
    const int64_t second = std::next(Catalogue().Cars.begin())->first;
    const std::vector<Nimbra::QXKitEvent> carsOn = log.Of(Type::carOnPortal);
    ASSERT_EQ(carsOn.size(), 1u);
    EXPECT_EQ(carsOn[0].apn, second);
    EXPECT_EQ(carsOn[0].id, Sandbox::CarTag::Of(second, 2).PortalUid()) << "the third copy";

    const std::vector<Nimbra::QXKitEvent> tracks = log.Of(Type::trackChange);
    ASSERT_FALSE(tracks.empty());
    // Two pieces were laid ahead. Behind, the curve and the loop were laid in that order and one
    // was lifted, which takes the outermost and leaves the curve.
    EXPECT_EQ(tracks.back().aheadPortal.size(), 2u);
    EXPECT_EQ(tracks.back().behindPortal.size(), 1u) << "the loop was lifted off again";
    // Every report of the portal says how both gates stand.
    const auto lastOfGate = [&](Nimbra::QXKitEvent::Type blocked, Nimbra::QXKitEvent::Type unblocked) {
        Nimbra::QXKitEvent::Type last = Type::none;
        for (const Nimbra::QXKitEvent& event : log.events) {
            if (event.type == blocked || event.type == unblocked)
                last = event.type;
        }
        return last;
    };
    EXPECT_EQ(lastOfGate(Type::InfraredGateBBlocked, Type::InfraredGateBUnblocked), Type::InfraredGateBBlocked);
    EXPECT_EQ(lastOfGate(Type::InfraredGateABlocked, Type::InfraredGateAUnblocked), Type::InfraredGateAUnblocked);
    EXPECT_EQ(log.Of(Type::finishLine).size(), 1u);
    EXPECT_FALSE(log.Of(Type::boosterAttached).empty());
    EXPECT_FALSE(log.Of(Type::boosterRPM).empty()) << "the pumps spin the booster";

    const std::vector<Nimbra::QXKitEvent> driveBys = log.Of(Type::carDriveBy);
    // The step "drive 2.5 3 0.5" asks for speed 2.5, three passes and half a second between them.
    // Timestamps are in milliseconds, so neighbours lie about 500 apart, with 50 allowed for frame
    // timing.
    ASSERT_EQ(driveBys.size(), 3u);
    for (size_t pass = 0; pass < driveBys.size(); ++pass) {
        EXPECT_NEAR(driveBys[pass].speed, 2.5f, 0.01f);
        if (pass > 0)
            EXPECT_NEAR(static_cast<double>(driveBys[pass].timeStamp - driveBys[pass - 1].timeStamp), 500, 50);
    }
}

} // namespace
} // namespace Testing
