#include "backend/shared_enums.h"
#include "sandbox/game_server/call.h"
#include "sandbox/game_server/calls/toy_play_stats.h"

namespace Sandbox {
namespace {

/// The portal game that the player last started; its end report comes later. A start replaces one that never ended,
/// as a portal that drops out ends a game without a word.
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

int IntegerOr(const Platform::Json& body, const char* name, int fallback) {
    const Platform::Json value = body.value(name, Platform::Json());
    return value.is_number() ? static_cast<int>(value.get<double>()) : fallback;
}

/// What the game itself pays out: agile mode's challenge coins, by currency name or reward key.
void GrantReported(Call& call) {
    const Platform::Json rewards = call.body.value("rewards", Platform::Json::object());
    if (!rewards.is_object())
        return;
    for (const auto& [name, amount] : rewards.items()) {
        const std::optional<Currencies> currency = ParseEnum<Currencies>(name);
        const std::optional<int64_t> key = currency ? RewardKey(*currency) : ParseNumber<int64_t>(name);
        Require(key.has_value() && amount.is_number_integer() && amount.get<int>() >= 0, "Malformed: rewards");
        call.Grant(*key, amount.get<int>());
    }
}

/// Adds the visit's statistics, raises the game's high score and pays every score band that the visit reached.
void EndMiniGame(Call& call) {
    MiniGameInProgress& started = call.player.Section<MiniGameInProgress>();
    Require(!started.miniGame.empty(), "No mini-game was started");
    const MiniGames game = ParseEnum<MiniGames>(std::exchange(started.miniGame, {})).value();

    MergeToyPlayStats(call.player, call.body.value("carStats", Platform::Json::object()),
                      call.body.value("playerStats", Platform::Json::object()));
    GrantReported(call);

    const MiniGameDefinition* definition = call.catalogue.MiniGames.Find(game);
    if (!definition)
        return;
    float& best = call.player.stats[definition->HighScoreStat];
    best = std::max(best, static_cast<float>(IntegerOr(call.body, "highScore", 0)));
    const int score = IntegerOr(call.body, "score", 0);
    for (const auto& [threshold, rewards] : definition->Rewards) {
        if (threshold <= score)
            call.Grant(rewards);
    }
}
REGISTER_CALL(MiniGameEnd, EndMiniGame);

} // namespace
} // namespace Sandbox
