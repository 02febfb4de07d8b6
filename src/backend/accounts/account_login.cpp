/*
 * Logs the player in and out through the OAuth tenant and renews the tokens in Credential.
 * AuthenticateWithAuth0 opens the browser page, and its return link reaches
 * OnBrowserLoginComplete, where the code is traded for tokens. The refreshes for tenant and
 * platform share RefreshTokens, which turns to AttemptRelogin when the service refuses; if that
 * fails too, OrphanAccount wipes the local identity and reloads. The token flows also share the
 * active request and set it back to None at their end.
 */
#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "backend/accounts/account_manager.h"
#include "backend/accounts/account_replies.h"
#include "backend/accounts/account_settings.h"
#include "backend/accounts/game_sparks_account_manager.h"
#include "backend/dialogs.h"
#include "backend/save/save_game_manager.h"
#include "backend/server/nakama_connector.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
using Platform::FormFields;
using Platform::HttpRequest;

namespace {

// Upper bound on the wait for the logout page: opened at 100 s, it is given up at 103 s even if it
// is still open.
constexpr double LogoutPageSeconds = 3;

const AccountSettings& Deployment() {
    return Service<AccountSettings>();
}

/// A reply leaves out what has not changed.
void KeepUnlessEmpty(std::string& stored, const std::string& received) {
    if (!received.empty())
        stored = received;
}

} // namespace

// Hands the login to the other manager without awaiting it, so the end of this routine does not
// mean that the player is logged in.
Routine AccountManager::Login() {
    ApplicationBehaviour::GameSparksAccountManager()->Login();
    co_return;
}

Routine AccountManager::Logout() {
    if (Account() != Accounts::Registered)
        co_return;

    // Stays false unless the callback reports success, so a failed save leaves the player logged
    // in with nothing deleted. The save has to come first, as OrphanAccount removes the
    // credentials and the session token.
    bool saved = false;
    co_await ApplicationBehaviour::SaveGameManager()->RequestSaveToServer([&](bool succeeded) { saved = succeeded; });
    if (!saved) {
        co_await BackendDialogs::Show(Strings("ERROR_Logout_LogoutFailedTitle"), Strings("ERROR_Logout_LogoutFailed"));
        co_return;
    }

    SetActiveRequest(AccountRequests::LogoutWebView);
    ApplicationBehaviour::Instance()->OpenURL(Format("{0}/logout?client_id={1}&returnTo={2}", Deployment().tenantUrl,
                                                     Deployment().oauthClientId, RedirectUrl),
                                              false);
    // The page's return closes the browser, and would be lost in the reload.
    const double deadline = Time::Unscaled() + LogoutPageSeconds;
    co_await While{[=] { return ApplicationBehaviour::Instance()->IsWebViewOpen() && Time::Unscaled() < deadline; }};
    OrphanAccount();
    OnLogout();
}

void AccountManager::AuthenticateWithAuth0(bool prompt) {
    // A silent attempt gives way to a running request. A prompted one goes ahead, because
    // OnBrowserLoginComplete starts it while the silent login may still be the active request.
    if (ActiveRequest() != AccountRequests::None && !prompt)
        return;

    // Has to come before the query, which reads the new state and the challenge for the new
    // verifier.
    BeginLogin();
    FormFields query{{"response_type", "code"},           {"client_id", Deployment().oauthClientId},
                     {"redirect_uri", RedirectUrl},       {"state", LoginState()},
                     {"scope", "openid offline_access"},  {"code_challenge_method", "S256"},
                     {"code_challenge", CodeChallenge()}, {"audience", Deployment().platformUrl}};
    // With this value the tenant shows no page of its own and answers with a code or an error;
    // consent_required then leads to the prompted attempt.
    if (!prompt)
        query["prompt"] = "none";
    OpenLoginPage(Deployment().tenantUrl + "/authorize", query);
}

Routine AccountManager::OnBrowserLoginComplete(FormFields query) {
    if (query["error"] == "consent_required") {
        // The browser is about to be closed on account of this link, and would take the new page with it.
        co_await NextFrame{};
        AuthenticateWithAuth0(true);
        co_return;
    }

    MarkLoginOpen(false);
    // Starts as an empty but present response: a return without a code skips the grant, stores
    // empty tokens and shows no dialog. A grant that fails or does not read leaves nothing here,
    // which leads to LoginFailed.
    std::optional<OAuthResponse> tokens = OAuthResponse();
    if (!query["code"].empty()) {
        WebRequest grant = CodeGrant(Deployment().tenantUrl, Deployment().oauthClientId, query["code"]);
        co_await SendWebRequest(&grant);
        tokens = ReadBody<OAuthResponse>(*grant.Request);
    }

    if (tokens) {
        Credential.Auth0IDToken = tokens->id_token;
        Credential.Auth0RefreshToken = tokens->refresh_token;
        Credential.SaveCredentials();
    } else {
        co_await BackendDialogs::LoginFailed();
    }
    SetActiveRequest(AccountRequests::None);
}

void AccountManager::OnWebViewClosed() {
    if (ActiveRequest() == AccountRequests::LoginWebViewAuth0) {
        // Started on its own, since this handler is not a coroutine and cannot await the dialog.
        RoutineRunner::StartRoutine(BackendDialogs::LoginFailed());
        MarkLoginOpen(false);
    }
    // Closing the page counts as coming back to the app, so an unfinished login is given up by the
    // same path.
    OnAppFocusChanged(true);
}

/// Ends with new tokens or with a refusal. An absent service says nothing about the player's tokens.
Routine AccountManager::RefreshTokens(std::string baseUrl, std::string clientId, std::string refreshToken,
                                      std::optional<OAuthResponse>* tokens) {
    const FormFields form{{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}, {"client_id", clientId}};
    // The request's own error box is off: a refusal is answered by a new login, and other failures
    // are shown in the loop below.
    WebRequest grant{.call = HttpRequest::PostForm(baseUrl + "/oauth/token", form),
                     .kind = AccountRequests::RegisteredAccessTokenREST,
                     .showError = false};
    // Readable tokens end the loop, a refusal ends it without tokens, and anything else, such as
    // an unreadable body, shows the error and tries again.
    for (;;) {
        co_await SendWebRequest(&grant);
        *tokens = ReadBody<OAuthResponse>(*grant.Request);
        if (*tokens || grant.Request->WasRefused())
            break;
        co_await ShowWebRequestError(grant);
    }
    if (!*tokens)
        co_await AttemptRelogin();
    SetActiveRequest(AccountRequests::None);
}

Routine AccountManager::RefreshAuth0Token() {
    std::optional<OAuthResponse> tokens;
    co_await RefreshTokens(Deployment().tenantUrl, Deployment().oauthClientId, Credential.Auth0RefreshToken, &tokens);
    // Without tokens AttemptRelogin has already run, so the credentials are left as it made them.
    if (tokens) {
        Credential.Auth0IDToken = tokens->id_token;
        // An OAuth server may omit the refresh token when the old one stays valid; storing the
        // empty value would lose it.
        KeepUnlessEmpty(Credential.Auth0RefreshToken, tokens->refresh_token);
        Credential.SaveCredentials();
    }
}

Routine AccountManager::RefreshKoloToken() {
    std::optional<OAuthResponse> tokens;
    co_await RefreshTokens(Deployment().platformUrl, Deployment().KoloOAuthClientId, Credential.KoloRefreshToken,
                           &tokens);
    if (tokens) {
        // The platform is called with the access token, whereas the tenant's refresh keeps the id
        // token.
        Credential.KoloAuthToken = tokens->access_token;
        KeepUnlessEmpty(Credential.KoloRefreshToken, tokens->refresh_token);
        Credential.SaveCredentials();
    }
}

Routine AccountManager::AttemptRelogin() {
    ForgetTenantLogin();
    const Ref<GameSparksAccountManager> platformLogin = ApplicationBehaviour::GameSparksAccountManager();
    platformLogin->ForceLogin();
    // LoggedIn is read once the other manager is idle again; before that the outcome is still
    // open.
    co_await Until{[=] { return platformLogin->ActiveRequest() == AccountRequests::None; }};
    if (platformLogin->LoggedIn())
        co_return;

    OrphanAccount();
    co_await BackendDialogs::Reload();
}

void AccountManager::ForgetTenantLogin() {
    Credential.Auth0IDToken.clear();
    Credential.Auth0RefreshToken.clear();
    NakamaConnector::RemoveAuth0Id();
    Credential.SaveCredentials();
}

// Clears the stored identity before the reload, so that the next start finds no player to resume.
// Credential in memory is untouched, and a later SaveCredentials would write the file again.
void AccountManager::OrphanAccount() {
    Credentials::DeleteCredentials();
    NakamaConnector::RemoveDeviceId();
    NakamaConnector::RemoveAuth0Id();
    NakamaConnector::RemoveSessionToken();
    ApplicationBehaviour::Instance()->Reload();
}

Routine AccountManager::RetrieveGameSparksPlayerId() {
    WebRequest lookup{.kind = AccountRequests::GameSparksPlayerIdREST, .showError = false};
    for (;;) {
        // Built anew in each round, because RefreshKoloToken below may have replaced the token
        // that goes into it.
        lookup.call = CreateKoloIdentityWebRequest("User", "GetGameSparksPlayerID", Credential.KoloAuthToken);
        lookup.call.headers["Content-Type"] = "application/json";
        co_await SendWebRequest(&lookup);
        if (ValidateWebRequest(lookup))
            break;
        co_await RefreshKoloToken();
    }

    if (Account() == Accounts::Registered && Credential.OAuthType == Credentials::Kws)
        co_await MigrateChildToGuest();
    // A body that does not read gives an empty id, with which MigratePlayer does nothing.
    Credential.GameSparksPlayerId =
        ReadBody<GameSparksIdResponse>(*lookup.Request).value_or(GameSparksIdResponse()).playerId;
    SetActiveRequest(AccountRequests::None);
}

Routine AccountManager::MigrateChildToGuest() {
    WebRequest migration{.call = CreateKoloIdentityWebRequest("Guest", "MigrateChildToGuest", Credential.KoloAuthToken),
                         .kind = AccountRequests::RegisteredChildToGuestREST,
                         .blocking = true};
    co_await SendWebRequest(&migration);

    // An unreadable reply yields empty fields, which leave the stored token and name in place.
    const auto reply = ReadBody<ChildToGuestRes>(*migration.Request).value_or(ChildToGuestRes());
    KeepUnlessEmpty(Credential.KoloAuthToken, reply.accessToken);
    KeepUnlessEmpty(Credential.DisplayName, reply.displayName);
    if (reply.downgraded)
        co_await BackendDialogs::Show(Strings("Account_ChildConvert_Title"), Strings("Account_ChildConvert_Body"));
    // The player becomes a guest whatever the reply says; its downgraded flag decides just the
    // dialog.
    Credential.Account = Accounts::Unregistered;
    Credential.GuestUpgrade = false;
}

// Without a game-server connection, the general message that the server is unreachable replaces
// the request's own error.
std::string AccountManager::FailureMessage(const WebRequest& request) const {
    const bool connected = BackendManager::Instance()->ConnectionState() == BackendManager::ConnectionStates::Connected;
    return connected ? request.Request->error : Localise(Strings("ERROR_MessageGameServerUnreachable"));
}

} // namespace Nimbra
