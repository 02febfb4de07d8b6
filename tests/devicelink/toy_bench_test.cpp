#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/catalogue/definitions.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

class ToyBenchTest : public JourneyTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
};

TEST_F(ToyBenchTest, F1SlidesInAPanelThatWorksTheToys) {
    StartAsReturningPlayer();
    EXPECT_FALSE(FindVisible("putOn"));
    PressF1();
    Shot("toy_bench");

    Press("carNext");
    Press("putOn");
    ASSERT_TRUE(Toys().portal.CarOnPortal());
    EXPECT_EQ(Toys().portal.CarOnPortal()->apn, std::next(Catalogue().Cars.begin())->first);
    Press("takeOff");
    EXPECT_FALSE(Toys().portal.CarOnPortal());

    const float battery = Toys().portal.BatteryLevel();
    Press("batteryDown");
    EXPECT_NEAR(Toys().portal.BatteryLevel(), battery - 0.1f, 1e-4);
    Press("charging");
    EXPECT_TRUE(Toys().portal.IsCharging());
    Press("booster");
    EXPECT_TRUE(Toys().trackSet.BoosterAttached());
    Press("pieceNext");
    EXPECT_EQ(TextOf("pieceName"), "6-inch track");
    Press("addBehind");
    ASSERT_EQ(Toys().trackSet.Pieces(Sandbox::TrackSet::Side::Behind).size(), 1u);
    EXPECT_EQ(Toys().trackSet.Pieces(Sandbox::TrackSet::Side::Behind)[0].type,
              Sandbox::TrackSet::PieceType::Track6Inch);
    EXPECT_FALSE(CanPress(FindVisible("finishLine"))) << "no finish line lies on the track yet";
    for (int piece = 1; piece < 6; ++piece)
        Press("pieceNext");
    EXPECT_EQ(TextOf("pieceName"), "Finish line");
    Press("addAhead");
    EXPECT_TRUE(CanPress(FindVisible("finishLine")));
    Press("power");
    EXPECT_FALSE(Toys().portal.IsPowered());

    PressF1();
    EXPECT_FALSE(Service<Sandbox::ToyBench>().IsOpen());
    EXPECT_FALSE(FindVisible("putOn"));
}

TEST_F(ToyBenchTest, TheWorkbenchTurnsPiecesRoundDrivesLapsAndPumpsByKey) {
    using Side = Sandbox::TrackSet::Side;
    StartAsReturningPlayer();
    PressF1();
    Press("booster");
    Press("pieceNext");
    Press("pieceNext");
    Press("flip");
    EXPECT_EQ(TextOf("pieceName"), "Banked curve, turned round");
    Press("addAhead");
    ASSERT_EQ(Toys().trackSet.Pieces(Side::Ahead).size(), 1u);
    EXPECT_TRUE(Toys().trackSet.Pieces(Side::Ahead)[0].reversed);

    struct Counter : Engine::Object {
        void Count(const Nimbra::QXKitEvent&) { ++driveBys; }
        int driveBys = 0;
    } counter;
    Nimbra::QXKitBehaviour::Register(Nimbra::QXKitEvent::Type::carDriveBy, &counter, &Counter::Count);
    Nimbra::QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepUntil("the portal", [] { return Nimbra::IsPortalConnected(); }, 10);
    Press("laps");
    StepSeconds(2.5);
    Press("laps");
    // 1.13 toy metres at 2 m/s: a lap every 0.565 s, the first at once.
    EXPECT_EQ(counter.driveBys, 5);

    const int rpm = Toys().trackSet.BoosterRpm();
    HoldKey(Key::Q, true);
    StepSeconds(0.7);
    HoldKey(Key::Q, false);
    EXPECT_GT(Toys().trackSet.BoosterRpm(), rpm);
    Shot("toy_bench_track");
}

} // namespace
} // namespace Testing
