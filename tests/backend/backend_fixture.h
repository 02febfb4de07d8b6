#pragma once

#include "backend/accounts/account_manager.h"
#include "backend/save/general_save.h"
#include "backend/server/debug_command.h"
#include "backend/server/requests.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/preferences.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/phone/phone.h"
#include "support/journey_fixture.h"

namespace Testing {

/// The booted game beside its game server.
class BackendTest : public JourneyTest {
protected:
    using Fault = Sandbox::WebStandIn::Fault;
    using Connection = BackendManager::ConnectionStates;

    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }
    static BackendManager& Backend() { return *BackendManager::Instance(); }
    static AccountManager& Player() { return *ApplicationBehaviour::AccountManager(); }
    static GeneralSave& Flags() { return *ApplicationBehaviour::GeneralSave(); }
    static Platform::Preferences& Preferences() { return Service<Platform::Preferences>(); }

    void WaitUntilInitialised() {
        StepUntil("the game to initialise",
                  [] { return ApplicationBehaviour::Instance() && ApplicationBehaviour::Instance()->Inited(); });
    }

    void WaitForConnection(Connection state, double seconds = 30) {
        StepUntil(
            "the connection to be " + EnumName(state), [=] { return Backend().ConnectionState() == state; }, seconds);
    }

    std::shared_ptr<BackendResult> Await(std::shared_ptr<BackendResult> result, double seconds = 30) {
        StepUntil("the reply", [&] { return result->done; }, seconds);
        return result;
    }

    /// Sends one of the server's debug commands and waits for its reply.
    std::shared_ptr<BackendResult> Command(DebugCommands type, DebugCommand::Data data = {}) {
        DebugCommand command;
        command.commandType = type;
        command.data = data;
        return Await(Backend().Send(command));
    }

    /// Joins the team in the showdown under way.
    void JoinShowdown(ShowdownTeams team) {
        RequestShowdownStart start;
        start.team = team;
        ASSERT_TRUE(Await(Backend().Send(start))->Succeeded());
    }

    /// Races the first car in the first race of the campaign on the server, and wins.
    void RaceOnce() {
        RequestCampaignEnd end;
        end.timing.player = 40;
        end.timing.opponent = 45;
        RaceOnce(end);
    }
    /// The same race, ending as this result says.
    void RaceOnce(const RequestCampaignEnd& end) {
        RequestCampaignStart start;
        start.carId = PlayerInventory::DigitalCarInstanceData().front().Id;
        start.raceId = "D_C1_E1_R1";
        ASSERT_TRUE(Await(Backend().Send(start))->Succeeded());
        ASSERT_TRUE(Await(Backend().Send(end))->Succeeded());
    }

    /// Waits for a box that shows the text of this key, and answers it.
    void Dismiss(std::string_view textKey, MessageBoxButton button = MessageBoxButton::Ok) {
        EXPECT_THAT(AnswerMessageBox(button), testing::HasSubstr(Localise(textKey)));
    }

    /// A failing web request then gives up after 3 seconds rather than 30.
    void ShortenWebTimeouts() { Preferences().SetInt("restTimeoutSeconds", 1); }
};

} // namespace Testing
