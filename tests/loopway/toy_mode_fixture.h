#pragma once

#include "devicelink/hub/qxkit_behaviour.h"
#include "frontend/frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "platform/encoding.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toys.h"

namespace Testing {

/// A track-set mode played by presses over the simulated portal, track set and booster.
class ToyModeTest : public FrontendTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }

    /// A scanned car of the player's, whose tag the bench can drive through the portal, with the portal linked and
    /// the booster plugged in.
    void StartWithAToyCar() {
        StartAsReturningPlayer();
        tag = Sandbox::CarTag::Of(Catalogue().Cars.begin()->first);
        Server().GiveCar(tag.apn, ToUpper(Platform::ToHex(tag.uid)));
        Restart();
        StartAsReturningPlayer();
        WaitForScreen(ScreenEnums::HOME);
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", [] { return IsPortalConnected(); }, 10);
        Toys().trackSet.SetBoosterAttached(true);
    }

    /// From the hub's button through the tutorials and the choice of cars to the mode's screen.
    void EnterFromTheHub(std::string_view button, ScreenEnums screen, double seconds = 30) {
        Press("PhysicalPlayButton");
        WaitForScreen(ScreenEnums::PHYSICAL_PLAY_SELECTION);
        Press(button);
        for (int step = 0; step < 8 && !IsOnScreen(screen); ++step) {
            WaitUntilSettled();
            if (IsOnScreen(ScreenEnums::PHYSICAL_CAR_SELECT)) {
                Press("physicalPlay");
            } else if (IsOnScreen(ScreenEnums::FTUE_LEGAL) || IsOnScreen(ScreenEnums::FTUE_HOWTOBOOSTCAR)) {
                // Continue turns to the second page, and leaves from it.
                Press("dismiss");
                StepSeconds(1);
            }
        }
        WaitForScreen(screen, seconds);
        WaitUntilSettled();
    }

    Sandbox::CarTag tag;
};

} // namespace Testing
