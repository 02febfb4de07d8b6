#include "backend/shared_enums.h"
#include "sandbox/game_server/call.h"

namespace Sandbox {
namespace {

/// The portal game that the player last started; its end report comes later.
struct MiniGameInProgress {
    static constexpr const char* Name = "miniGameInProgress";

    void Members(auto& visit) { visit("miniGame", miniGame); }

    std::string miniGame;
};

void StartMiniGame(Call& call) {
    const auto game = call.Get<std::string>("miniGame");
    Require(Engine::ParseEnum<Nimbra::MiniGames>(game).has_value(), "No such mini-game: " + game);
    call.player.Section<MiniGameInProgress>().miniGame = game;
}
REGISTER_CALL(MiniGameStart, StartMiniGame);

} // namespace
} // namespace Sandbox
