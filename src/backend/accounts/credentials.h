#pragma once

#include "game.h"

#include <filesystem>

namespace Nimbra {

/// `Unregistered` is a guest.
NAMED_ENUM(Accounts, None, Unregistered, Registered, Count);

/// Who the player is, as kept between runs in a file that only its owner can read.
struct Credentials {
    /// The values of `OAuthType`: where a platform login came from.
    enum Origin { Kws, Kolo };

    static std::filesystem::path GetCredentialsPath();
    static bool FileExists();
    /// An empty record when the file is missing or damaged.
    static Credentials Load();
    static void DeleteCredentials();
    /// Also keeps the device id that the game server knows the player by, so that one damaged file cannot lose it.
    void SaveCredentials();

    void Members(auto& visit) {
        visit("Account", Account);
        visit("DisplayName", DisplayName);
        visit("KoloAuthToken", KoloAuthToken);
        visit("KoloRefreshToken", KoloRefreshToken);
        visit("OAuthClientId", OAuthClientId);
        visit("NakamaAuthToken", NakamaAuthToken);
        visit("GameSparksAuthToken", GameSparksAuthToken);
        visit("GuestKey", GuestKey);
        visit("PlayerId", PlayerId);
        visit("GameSparksPlayerId", GameSparksPlayerId);
        visit("Auth0IDToken", Auth0IDToken);
        visit("Auth0RefreshToken", Auth0RefreshToken);
        visit("UsedNakama", UsedNakama);
        visit("GuestUpgrade", GuestUpgrade);
        visit("OAuthType", OAuthType);
        visit("DeviceId", DeviceId);
    }

    Accounts Account = Accounts::None;
    std::string DisplayName;
    std::string KoloAuthToken;
    std::string KoloRefreshToken;
    std::string OAuthClientId;
    std::string NakamaAuthToken;
    std::string GameSparksAuthToken = "0";
    std::string GuestKey;
    std::string PlayerId;
    /// The player's id on the legacy backend, kept for migration.
    std::string GameSparksPlayerId;
    std::string Auth0IDToken;
    std::string Auth0RefreshToken;
    /// The player has been set up on the game server.
    bool UsedNakama = false;
    /// The session runs on the device id that the guest upgrade handed out.
    bool GuestUpgrade = false;
    int OAuthType = Kws;
    /// A copy of the one in the preferences, which leads.
    std::string DeviceId;
};

} // namespace Nimbra
