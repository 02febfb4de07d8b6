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

    /// Sends one of the server's debug commands and waits for its reply.
    std::shared_ptr<BackendResult> Command(DebugCommands type, DebugCommand::Data data = {}) {
        DebugCommand command;
        command.commandType = type;
        command.data = data;
        return Await(Backend().Send(command));
    }

    /// Waits for a box that shows the text of this key, and answers it.
    void Dismiss(std::string_view textKey, MessageBoxButton button = MessageBoxButton::Ok) {
        EXPECT_THAT(AnswerMessageBox(button), testing::HasSubstr(Localise(textKey)));
    }

    /// A failing web request then gives up after 3 seconds rather than 30.
    void ShortenWebTimeouts() { Preferences().SetInt("restTimeoutSeconds", 1); }
};

} // namespace Testing
