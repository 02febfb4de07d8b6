#include "frontend/cards/car_card.h"
#include "frontend/physical/portal_status.h"
#include "frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toys.h"

namespace Testing {
namespace {
using enum ScreenEnums;

class PortalJourney : public FrontendTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    size_t PipsShown() const { return FindAllVisible("batteryPip").size(); }
};

TEST_F(PortalJourney, ConnectThePortalSeeItsBatteryScanACarAndFindItInTheCollection) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    EXPECT_TRUE(FindVisible("portal/link_off") || FindVisible("noConnection"));

    Press("portal");
    WaitFor("PortalConnectDialog");
    Shot("portal_connecting");
    WaitUntilGone("PortalConnectDialog");
    // Empty until the portal reports, then 85%.
    StepUntil("the first report", [&] { return PipsShown() == 4; }, 5);

    Toys().portal.SetBattery(0.3f, false);
    StepUntil("the battery's report", [&] { return PipsShown() == 2; });
    Press("portal");
    WaitFor("PortalConnectedPopup");
    Shot("portal_connected");
    Press("DismissPopupButton");
    WaitUntilGone("PortalConnectedPopup");

    const int64_t apn = Catalogue().Cars.begin()->first;
    Toys().portal.PutCarOn(Sandbox::CarTag::Of(apn));
    WaitForScreen(CAR_SCANNED);
    WaitForScreen(CAR_CEREMONY_SCREEN);
    WaitFor("next");
    // The player takes in the new car's card before going on.
    StepSeconds(4);
    const Ref<SceneObject> next = FindVisible("next");
    EXPECT_TRUE(next && CanPress(next)) << "the ceremony's way on faded out with the idle tour";
    Press("next");
    WaitForScreen(HOME);

    Press("GarageButton");
    WaitForScreen(GARAGE_CAR_SELECT);
    EXPECT_EQ(TextOf("toyCount").substr(0, TextOf("toyCount").find('/')), "Toy cars 1");
    bool found = false;
    for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
        const CarData car = card->GetComponent<CarRepresentationViewBehaviour>()->Data();
        found |= car.IsInstance() && car.APN() == apn && car.Instance().Type == CarInstanceType::Physical;
    }
    EXPECT_TRUE(found);
}

TEST_F(PortalJourney, ACarLeftOnThePortalIsScannedOnceAndItsCeremonyLetsThePlayerGoOn) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("portal");
    WaitFor("PortalConnectDialog");
    WaitUntilGone("PortalConnectDialog");
    StepUntil("the first report", [&] { return PipsShown() == 4; }, 5);
    Press("portal");
    WaitFor("PortalConnectedPopup");
    Press("DismissPopupButton");
    WaitUntilGone("PortalConnectedPopup");

    // A car that the player has never had, which stays on the portal as a real toy would.
    int64_t apn = 0;
    for (const auto& [model, car] : Catalogue().Cars) {
        if (!PlayerInventory::DoesPlayerOwnCar(model, true, true) && model != Catalogue().Cars.begin()->first)
            apn = model;
    }
    ASSERT_NE(apn, 0);
    const auto scans = [] { return Service<Sandbox::GameServer>().Calls(BackendEvents::CarScan).size(); };
    Toys().portal.PutCarOn(Sandbox::CarTag::Of(apn));
    WaitForScreen(CAR_CEREMONY_SCREEN);
    WaitFor("next", 60);
    StepSeconds(1);
    Press("next");
    StepUntil(
        "the way on",
        [&] { return !IsOnScreen(CAR_CEREMONY_SCREEN) && !IsOnScreen(CAR_REWARD_SCREEN) && !IsOnScreen(CAR_SCANNED); },
        30);
    WaitForScreen(HOME);
    WaitUntilSettled();
    StepSeconds(3);
    EXPECT_TRUE(IsOnScreen(HOME));
    EXPECT_EQ(scans(), 1u) << "the car that rests on the portal is scanned once";

    Toys().portal.TakeCarOff();
    StepSeconds(0.5);
    Toys().portal.PutCarOn(Sandbox::CarTag::Of(apn));
    WaitForScreen(CAR_SCANNED);
    StepUntil("the second scan", [&] { return scans() == 2; });
}

TEST_F(PortalJourney, TheBatteryShowsInPipsAndAnEmptyMark) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("portal");
    WaitUntilGone("PortalConnectDialog");
    const struct {
        float level;
        size_t pips;
        bool empty;
    } cases[] = {{0.05f, 0, true}, {0.06f, 1, false}, {0.26f, 2, false}, {1.0f, 4, false}};
    for (const auto& each : cases) {
        Toys().portal.SetBattery(each.level, false);
        StepSeconds(3);
        EXPECT_EQ(PipsShown(), each.pips) << each.level;
        EXPECT_EQ(FindVisible("emptyBattery") != nullptr, each.empty) << each.level;
    }
}

TEST_F(PortalJourney, CancellingTheSearchClosesTheDialogAndALostPortalShowsAsDisconnected) {
    Toys().portal.SetPowered(false);
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("portal");
    WaitFor("PortalConnectDialog");
    StepSeconds(3);
    Press("CancelButton");
    WaitUntilGone("PortalConnectDialog");

    Toys().portal.SetPowered(true);
    Press("portal");
    WaitUntilGone("PortalConnectDialog");
    StepUntil("the first report", [&] { return PipsShown() == 4; }, 5);
    Toys().portal.SetPowered(false);
    StepUntil("the lost link", [&] { return PipsShown() == 0; }, 10);
}

} // namespace
} // namespace Testing
