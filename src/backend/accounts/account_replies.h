#pragma once

#include "backend/server/state_update.h"
#include "platform/game_server_client.h"
#include "platform/json.h"

/// What the game server and the identity service answer to the account managers, as far as the game reads it.
namespace Nimbra {

struct BootResponse {
    struct KoloData {
        void Members(auto& visit) {
            visit("code", code);
            visit("message", message);
        }

        std::string code;
        std::string message;
    };

    /// How the server fared with the maker's platform.
    struct Kolo {
        void Members(auto& visit) {
            visit("success", success);
            visit("data", data);
        }

        bool IsKoloAuthError() const { return !success && (data.code == "16" || data.code == "5" || data.code == "7"); }

        bool success = true;
        KoloData data;
    };

    void Members(auto& visit) {
        visit("success", success);
        visit("reset", reset);
        visit("reboot", reboot);
        visit("title", title);
        visit("message", message);
        visit("code", code);
        visit("state", state);
        visit("kolo", kolo);
    }

    bool Succeeded() const { return success && kolo.success; }

    bool success = false;
    /// The credentials file is to be deleted.
    bool reset = false;
    bool reboot = false;
    /// Both URL-escaped.
    std::string title;
    std::string message;
    /// The name of an `ErrorCodes` member.
    std::string code;
    ServerStateUpdate state;
    Kolo kolo;
};

struct GuestUpgradeResponse {
    void Members(auto& visit) {
        visit("guestDeviceId", guestDeviceId);
        visit("destructive", destructive);
    }

    /// The device id to continue with, if not empty.
    std::string guestDeviceId;
    /// Both the guest and the account have progress.
    bool destructive = false;
};

struct MigrateResponse {
    struct Error {
        void Members(auto& visit) { visit("MigrationError", MigrationError); }

        std::string MigrationError;
    };

    void Members(auto& visit) {
        visit("requiresMigration", requiresMigration);
        visit("error", error);
    }

    bool requiresMigration = true;
    Error error;
};

struct GameSparksIdResponse {
    void Members(auto& visit) { visit("playerId", playerId); }

    std::string playerId;
};

struct ChildToGuestRes {
    void Members(auto& visit) {
        visit("accessToken", accessToken);
        visit("displayName", displayName);
        visit("downgraded", downgraded);
    }

    std::string accessToken;
    std::string displayName;
    bool downgraded = false;
};

struct DisplayNameResponse {
    void Members(auto& visit) { visit("displayName", displayName); }

    std::string displayName;
};

/// The payload of a finished game-server call; none when the call failed or the payload does not read.
template <class Reply>
std::optional<Reply> ReadPayload(const Platform::GameServerCall<std::string>& call) {
    return Platform::FromJsonText<Reply>(call.result.value_or(""));
}

/// The body of a finished web request; none when the request failed or the body does not read.
template <class Reply>
std::optional<Reply> ReadBody(const Platform::HttpOperation& request) {
    return request.Succeeded() ? Platform::FromJsonText<Reply>(request.body) : std::nullopt;
}

} // namespace Nimbra
