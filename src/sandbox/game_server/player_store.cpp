/*
 * Keeps players, the identities that lead to them and recent replies in an SQLite database. Reads
 * and writes go through `Query`, which binds the arguments and takes one step; a write ignores the
 * result. A player's state is one JSON text beside its id. The methods here open no transaction,
 * so a caller whose statements must hold together puts one around them.
 */
#include "sandbox/game_server/player_store.h"

#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Sandbox {
namespace {

constexpr int KeptReplies = 100;

std::optional<PlayerState> AsPlayer(const std::optional<std::string>& stored) {
    return stored ? std::optional(PlayerState::Parse(*stored)) : std::nullopt;
}

} // namespace

/// The first column of the first row, if there is one.
template <class... Args>
std::optional<std::string> PlayerStore::Query(const char* sql, const Args&... arguments) {
    SQLite::Statement statement(_database, sql);
    // The library's `bind` does not compile without arguments.
    if constexpr (sizeof...(Args) > 0)
        SQLite::bind(statement, arguments...);
    // One step carries out a whole write, which yields no row and so an empty result.
    return statement.executeStep() ? std::optional(statement.getColumn(0).getString()) : std::nullopt;
}

PlayerStore::PlayerStore(const std::filesystem::path& file) : _database(Open(file)) {
    try {
        _database.exec(R"(
            PRAGMA journal_mode = WAL;
            PRAGMA synchronous = NORMAL;
            CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, state TEXT NOT NULL);
            CREATE TABLE IF NOT EXISTS identities (kind TEXT, id TEXT, player TEXT NOT NULL, PRIMARY KEY (kind, id));
            CREATE TABLE IF NOT EXISTS replies (call TEXT PRIMARY KEY, reply TEXT NOT NULL);
        )");
        // A sound database answers with the single row "ok". Otherwise the first row describes a
        // problem and ends up in the message below.
        const auto check = Query("PRAGMA quick_check");
        if (check != "ok")
            throw SQLite::Exception(check.value_or("the check found nothing to read"), SQLITE_CORRUPT);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format(
            "{}: the stand-in game server's database, which holds the player's progress, is damaged ({}). Move it "
            "out of the folder, with the files beside it whose names begin the same, to start again as a new player",
            file.string(), error.what()));
    }
}

SQLite::Database PlayerStore::Open(const std::filesystem::path& file) {
    // Created before SQLite does, so that it, and its journals, which take its permissions, are the owner's alone.
    if (const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); descriptor >= 0)
        ::close(descriptor);
    try {
        // The last argument lets a statement wait up to 5000 milliseconds for another connection's
        // lock before it fails.
        return SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 5000);
    } catch (const SQLite::Exception& error) {
        // The parent is taken twice to name the data folder: for "/data/state/players.db" the
        // message shows "/data".
        throw std::runtime_error(fmt::format("{}: the stand-in game server cannot open its database ({}). The folder "
                                             "{} must be one that you can write to; --data-dir names another",
                                             file.string(), error.what(), file.parent_path().parent_path().string()));
    }
}

std::optional<PlayerState> PlayerStore::Load(const std::string& playerId) {
    return AsPlayer(Query("SELECT state FROM players WHERE id = ?", playerId));
}

std::optional<PlayerState> PlayerStore::LoadLatest() {
    // A replaced row is numbered anew.
    return AsPlayer(Query("SELECT state FROM players ORDER BY rowid DESC LIMIT 1"));
}

void PlayerStore::Store(const PlayerState& player) {
    // REPLACE deletes the old row and inserts a new one, and `LoadLatest` depends on that: with
    // rows 1 and 2, storing the first player again gives it row 3. An UPDATE would keep the old
    // number.
    Query("REPLACE INTO players VALUES (?, ?)", player.id, player.Serialize());
}

std::optional<PlayerState> PlayerStore::FindByIdentity(const std::string& kind, const std::string& id) {
    const auto playerId = Query("SELECT player FROM identities WHERE kind = ? AND id = ?", kind, id);
    // A link to a player who is gone counts as unknown too, and `Authenticate` then makes a new
    // player and replaces the link.
    return playerId ? Load(*playerId) : std::nullopt;
}

void PlayerStore::Link(const std::string& kind, const std::string& id, const std::string& playerId) {
    Query("REPLACE INTO identities VALUES (?, ?, ?)", kind, id, playerId);
}

void PlayerStore::Absorb(const std::string& playerId, const std::string& intoPlayerId) {
    // Later sign-ins of the absorbed player reach the other one. The two ids must differ, or the
    // delete below removes the player who should remain.
    Query("UPDATE identities SET player = ? WHERE player = ?", intoPlayerId, playerId);
    Query("DELETE FROM players WHERE id = ?", playerId);
}

std::optional<std::string> PlayerStore::FindReply(const std::string& callKey) {
    return Query("SELECT reply FROM replies WHERE call = ?", callKey);
}

void PlayerStore::KeepReply(const std::string& callKey, const std::string& reply) {
    // A plain INSERT fails for a key that is already kept, so `Rpc` calls this only when
    // `FindReply` found nothing.
    Query("INSERT INTO replies VALUES (?, ?)", callKey, reply);
    // After row 250 is inserted, rows up to 150 go and 151 to 250 stay. The limit covers the
    // replies of all sessions together.
    Query("DELETE FROM replies WHERE rowid <= last_insert_rowid() - ?", KeptReplies);
}

} // namespace Sandbox
