/*
 * Adds placeholder screens and contexts to the running game, reads back posted analytics, and
 * hands the sandbox server's car lists to the game through BackendManager::OnStateUpdate.
 */
#include "frontend_fixture.h"

#include "app/ui/ui_definition.h"
#include "backend/backend_manager.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/game_server/game_server.h"

namespace Testing {

void FrontendTest::StandInFor(ScreenEnums screen, std::string templatePath) {
    std::vector<UIScreenDefinition>& table = Screens().GetUIDefinition()->ScreenDefinitions;
    const auto named = [](const UIScreenDefinition& row) { return row.Identifier.Value; };
    // Rows are matched by the enum's name, so a screen that the game defines, or that was stood in
    // for earlier, keeps its row and gets no duplicate.
    if (std::ranges::find(table, EnumName(screen), named) == table.end())
        table.push_back({screen, std::move(templatePath), {}, {TopBarState::Full}});
}

void FrontendTest::StandInFor(MetaStateContextType context) {
    Contexts().RegisterContext(context, std::make_shared<NimbraMetaStateContext>());
}

std::vector<std::string> FrontendTest::Reported(std::string_view table, const std::string& column) {
    std::vector<std::string> values;
    for (const auto& record : Service<Sandbox::AnalyticsSink>().Records(table))
        values.push_back(record.at(column));
    return values;
}

void FrontendTest::SendCars(ServerAnyCurrenciesUpdate currencies) {
    // A local copy, so both car lists below come from one state of the player even if the update
    // leads to changes on the server.
    const Sandbox::PlayerState player = Service<Sandbox::GameServer>().Player();
    ServerStateUpdate update;
    update.ownedCarsUpdate = {{ServerUpdates::Full}, player.ownedCars};
    update.sessionCarsUpdate = {{ServerUpdates::Full}, player.scannedCars};
    update.currenciesUpdate = std::move(currencies);
    BackendManager::Instance()->OnStateUpdate(update);
}

} // namespace Testing
