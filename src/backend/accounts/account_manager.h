#pragma once

#include "backend/accounts/account_client.h"
#include "backend/backend_manager.h"

namespace Nimbra {

struct RequestSetup;
struct ServerSetupResponse;

/// The account side of every start: the game-server session, the boot and setup requests, and the player's login.
class AccountManager : public AccountClient {
public:
    AccountManager();

    void Init();
    /// Opens the session and sends the boot request, or ends in the full reload. The caller keeps the output.
    Routine InitBoot(BackendManagerBootParams* output);
    /// Sends the setup request, migrates and patches, or ends in the full reload. The caller keeps the output.
    Routine InitPostBoot(std::string analyticsSessionId, BackendPostBootStateParams* output);

    Routine Login();
    /// Saves and then forgets a registered player. Nothing happens for a guest.
    Routine Logout();
    void OnWebViewClosed();

    bool IsAuthenticated() const;
    static float AccountTimeoutSeconds();
    static std::string SupportUrl();
    Accounts Account() const { return Credential.Account; }
    const std::string& DisplayName() const { return Credential.DisplayName; }
    const std::string& PlayerId() const { return Credential.PlayerId; }
    const std::string& SessionId() const { return _sessionId; }
    /// Bytes of the patch being downloaded; 0 otherwise.
    int DownloadSize() const { return _downloadSize; }

private:
    Routine ConnectToNakama();
    Routine ConnectRegistered();
    Routine OpenRegisteredSession();
    Routine UpgradeGuest(bool* declined);
    void TakePlayerId();
    Routine WaitForBootRequest(BackendManagerBootParams* output);

    RequestSetup MakeSetupRequest() const;
    Routine MigratePlayer();
    Routine RecoverFromSetupFailure(std::shared_ptr<BackendResult> result);
    Routine FetchDisplayName();
    Routine ApplyPatch(const ServerSetupResponse* setup, bool* applied);
    Routine WaitForNakamaDisconnected();
    Routine RequestNakamaReconnect();

    void AuthenticateWithAuth0(bool prompt);
    Routine OnBrowserLoginComplete(Platform::FormFields query) override;
    Routine RefreshAuth0Token();
    Routine RefreshKoloToken();
    Routine RefreshTokens(std::string baseUrl, std::string clientId, std::string refreshToken,
                          std::optional<OAuthResponse>* tokens);
    Routine AttemptRelogin();
    void ForgetTenantLogin();
    void OrphanAccount();
    Routine RetrieveGameSparksPlayerId();
    Routine MigrateChildToGuest();
    std::string FailureMessage(const WebRequest& request) const override;

    std::string _sessionId;
    int _downloadSize = 0;
};

} // namespace Nimbra
