/*
 * Opens the portal debug screen in a running game and follows its status labels while a simulated
 * portal connects, cars drive through and one is put down. Events travel from the toy portal
 * through the device link to the screen, so their effects are awaited over frames instead of read
 * at once.
 */
#include "devicelink/hub/portal_connection_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/catalogue/definitions.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

class PylexDebugScreenTest : public JourneyTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    // The game must be settled first, because the screen is pushed on top of whichever screen is
    // current at that moment.
    void OpenDebugScreen() {
        WaitUntilSettled();
        Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::PushModal,
                                                         std::string("PYLEX_DEBUG_PORTAL_EVENTS"), {});
        WaitFor("switchModes");
        WaitUntilSettled();
    }
    // Takes the row's name and reads the label inside it: "mode" becomes "mode/labelItem".
    std::string Status(std::string_view name) { return TextOf(std::string(name) + "/labelItem"); }
};

TEST_F(PylexDebugScreenTest, ShowsThePortalsEventsAsTheyArriveAndSwitchesItsReportingMode) {
    StartAsReturningPlayer();
    OpenDebugScreen();
    EXPECT_EQ(Status("connected"), "DISCONNECTED");
    EXPECT_EQ(Status("mode"), "PORTAL MODE");
    EXPECT_EQ(Status("carOnPortal"), "NO CAR ON PORTAL");
    EXPECT_EQ(Status("driveBy"), "NO DRIVE BY");

    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepUntil("connected", [&] { return Status("connected") == "CONNECTED"; });
    const Sandbox::CarTag car = Sandbox::CarTag::Of(Catalogue().Cars.begin()->first);
    Toys().portal.DriveThrough(car, 2);
    StepUntil("the drive-by", [&] { return Status("driveBy").starts_with("UID: "); });
    // The second drive-by comes about 1.5 seconds after the first. The text is still there 1.5
    // seconds later, some 3 seconds after the first, and gone after one more. So it lasts between
    // 1.5 and 2.5 seconds, and a new drive-by starts that time again.
    StepSeconds(1.5);
    Toys().portal.DriveThrough(car, 2);
    StepSeconds(1.5);
    EXPECT_TRUE(Status("driveBy").starts_with("UID: "));
    StepSeconds(1);
    EXPECT_EQ(Status("driveBy"), "NO DRIVE BY");

    Press("switchModes");
    EXPECT_EQ(Status("mode"), "FAST MODE");
    // The label alone could change without effect, so the device side is asked as well.
    EXPECT_TRUE(QXKitBehaviour::Instance()->ShouldBeInFastMode());
    Press("switchModes");
    EXPECT_EQ(Status("mode"), "PORTAL MODE");
    // The game takes a car put on the portal into the collection, and shows it off over this screen soon after.
    Toys().portal.PutCarOn(car);
    StepUntil("the car", [&] { return Status("carOnPortal").starts_with("APN: "); });
    EXPECT_THAT(Status("carOnPortal"), testing::HasSubstr(std::to_string(car.apn)));
    Shot("pylex_debug_portal_events");
    PressBack();
    WaitUntilGone("switchModes");
}

} // namespace
} // namespace Testing
