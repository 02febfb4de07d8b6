#pragma once

#include "backend/accounts/account_client.h"

namespace Nimbra {

/// The maker's own login page, which turns a guest into a registered player and then reloads the game.
class GameSparksAccountManager : public AccountClient {
public:
    GameSparksAccountManager();

    void Init();
    /// Opens the page, unless the player is registered or the account manager is busy.
    void Login();
    void ForceLogin();
    /// Whether the page has been completed, with or without success.
    bool LoggedIn() const { return _loggedIn; }

    Event<Accounts> OnAccountChanged;

private:
    void OpenPlatformLogin();
    Routine OnBrowserLoginComplete(Platform::FormFields query) override;
    Routine FailLogin();
    void StoreLogin(const OAuthResponse& tokens, int oauthType, std::string displayName);
    void SetAccountType(Accounts account);

    bool _loggedIn = false;
};

} // namespace Nimbra
