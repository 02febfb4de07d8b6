#pragma once

#include "backend/server/state_update.h"
#include "support/journey_fixture.h"

namespace Testing {

/// The booted game, with stand-ins for the screens and contexts that the front end leads to where the game has none.
class FrontendTest : public JourneyTest {
protected:
    /// Each does nothing where the game has its own.
    void StandInFor(ScreenEnums screen, std::string templatePath = "screens/StandIn");
    void StandInFor(MetaStateContextType context);

    /// The values of one column of an analytics table, in the order they were posted.
    static std::vector<std::string> Reported(std::string_view table, const std::string& column);
    /// Tells the game of all the player's cars as the server has them, as a reply that changes them does, with the
    /// currencies that the reply changes.
    static void SendCars(ServerAnyCurrenciesUpdate currencies = {});
};

} // namespace Testing
