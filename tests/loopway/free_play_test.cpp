#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "backend/server/requests.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/graphics.h"
#include "frontend/frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "loopway/loopway_manager_behaviour.h"
#include "minigames/widgets/slider_view_behaviour.h"
#include "platform/encoding.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toys.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Piece = Sandbox::TrackSet::Piece;
using Side = Sandbox::TrackSet::Side;
using enum Sandbox::TrackSet::PieceType;

class FreePlayTest : public FrontendTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }

    /// A scanned car of the player's, whose tag the bench can drive through the portal.
    void StartWithAToyCar() {
        StartAsReturningPlayer();
        tag = Sandbox::CarTag::Of(Catalogue().Cars.begin()->first);
        Server().GiveCar(tag.apn, ToUpper(Platform::ToHex(tag.uid)));
        Restart();
        StartAsReturningPlayer();
        WaitForScreen(HOME);
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", [] { return IsPortalConnected(); }, 10);
        Toys().trackSet.SetBoosterAttached(true);
    }

    /// From the hub through the tutorials and the choice of cars.
    void EnterFreePlay() {
        Press("PhysicalPlayButton");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        Press("PlayFreePlayButton");
        for (int step = 0; step < 8 && !IsOnScreen(FREEPLAY); ++step) {
            WaitUntilSettled();
            if (IsOnScreen(PHYSICAL_CAR_SELECT))
                Press("physicalPlay");
            else if (IsOnScreen(FTUE_LEGAL) || IsOnScreen(FTUE_HOWTOBOOSTCAR))
                Press("dismiss");
        }
        WaitForScreen(FREEPLAY);
        WaitUntilSettled();
    }

    /// The number that a gauge shows.
    std::string GaugeText(std::string_view gauge) const {
        const Ref<SceneObject> object = FindVisible(gauge);
        const Ref<SliderViewBehaviour> slider = object ? object->GetComponent<SliderViewBehaviour>() : nullptr;
        return slider ? slider->TextValue->GetText() : "<no gauge>";
    }

    Sandbox::CarTag tag;
};

TEST_F(FreePlayTest, LapsShowTheirTimesAndSpeedsAndBackReportsThemToTheServer) {
    StartWithAToyCar();
    EnterFreePlay();
    for (const Piece piece : {Piece{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}})
        Toys().trackSet.AddPiece(Side::Ahead, piece);
    StepSeconds(3);
    const auto manager = Loopway::LoopwayManagerBehaviour::Instance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->TrackIsLooped());

    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(2);
    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(1);
    Shot("free_play");
    EXPECT_EQ(GaugeText("SpeedGauge"), "107");
    const std::string lapTime = GaugeText("LapTimeGauge");
    EXPECT_NEAR(std::stof(lapTime), 2.0, 0.1) << lapTime;

    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    const std::vector<Platform::Json> ends = Server().Calls(BackendEvents::MiniGameEnd);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GT(ends[0].at("playerStats").at("PlayerDistanceP").get<float>(), 0);
}

TEST_F(FreePlayTest, AForeignCarIsRefusedAndADroppedPortalAsksForItThenLeadsBackToTheHub) {
    StartWithAToyCar();
    EnterFreePlay();
    Toys().portal.DriveThrough(Sandbox::CarTag::Of(tag.apn, 7), 1.5f);
    EXPECT_THAT(AnswerMessageBox(MessageBoxButton::No), testing::HasSubstr("not in your collection"));
    EXPECT_TRUE(IsOnScreen(FREEPLAY));

    Toys().portal.SetPowered(false);
    WaitForScreen(CONNECT_LOOPWAY);
    Shot("connect_loopway");
    Press("PesterBackButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    EXPECT_TRUE(Server().Calls(BackendEvents::MiniGameEnd).empty());
}

} // namespace
} // namespace Testing
