#pragma once

#include "sandbox/game_server/player_state.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>

namespace Sandbox {

/// The game server's database: the players, the identities that lead to them, and the replies lately given.
class PlayerStore {
public:
    explicit PlayerStore(const std::filesystem::path& file);

    /// What is changed while it lasts is undone unless it is committed.
    SQLite::Transaction Begin() { return SQLite::Transaction(_database); }

    std::optional<PlayerState> Load(const std::string& playerId);
    /// The one stored last.
    std::optional<PlayerState> LoadLatest();
    void Store(const PlayerState& player);

    /// `kind` is "device" or "custom".
    std::optional<PlayerState> FindByIdentity(const std::string& kind, const std::string& id);
    void Link(const std::string& kind, const std::string& id, const std::string& playerId);
    /// Hands a player's identities to another, and deletes the player.
    void Absorb(const std::string& playerId, const std::string& intoPlayerId);

    std::optional<std::string> FindReply(const std::string& callKey);
    void KeepReply(const std::string& callKey, const std::string& reply);

private:
    /// Throws, naming the file and what to do, when it cannot be opened.
    static SQLite::Database Open(const std::filesystem::path& file);
    template <class... Args>
    std::optional<std::string> Query(const char* sql, const Args&... arguments);

    SQLite::Database _database;
};

} // namespace Sandbox
