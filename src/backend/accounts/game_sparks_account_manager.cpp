/*
 * Runs the OAuth login in a web page and turns its answer into stored credentials. Login and
 * ForceLogin both lead to OpenPlatformLogin. When the page is done, OnBrowserLoginComplete trades
 * the code for tokens, asks for the display name, stores both through StoreLogin and reloads the
 * game. Nothing is written to Credential until both replies have been read, so a failure on the
 * way only goes through FailLogin.
 */
#include "backend/accounts/game_sparks_account_manager.h"

#include "app/core/application_behaviour.h"
#include "backend/accounts/account_manager.h"
#include "backend/accounts/account_replies.h"
#include "backend/accounts/account_settings.h"
#include "backend/dialogs.h"
#include "backend/save/save_game_manager.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/preferences.h"

namespace Nimbra {
namespace {

constexpr double LoginAbandonSeconds = 1.5;

} // namespace

GameSparksAccountManager::GameSparksAccountManager()
    : AccountClient(AccountRequests::LoginWebView, LoginAbandonSeconds) {}

void GameSparksAccountManager::Init() {
    Credential = Credentials::Load();
}

void GameSparksAccountManager::Login() {
    const Ref<AccountManager> accounts = ApplicationBehaviour::AccountManager();
    if (accounts->Account() != Accounts::Registered && accounts->ActiveRequest() == AccountRequests::None)
        OpenPlatformLogin();
}

void GameSparksAccountManager::ForceLogin() {
    // Cleared before the page opens, so that LoggedIn speaks of this attempt and not of an earlier
    // one.
    _loggedIn = false;
    OpenPlatformLogin();
}

void GameSparksAccountManager::OpenPlatformLogin() {
    const auto& settings = Service<AccountSettings>();
    BeginLogin();
    OpenLoginPage(settings.platformUrl + "/oauth/kolo/",
                  {{"response_type", "code"},
                   {"client_id", settings.KoloOAuthClientId},
                   {"redirect_uri", RedirectUrl},
                   {"kws_client_id", "torvane-id"},
                   {"ui_locales", ToLower(LocalisationManager::Instance().CurrentLanguage())},
                   {"state", LoginState()},
                   {"code_challenge_method", "S256"},
                   {"code_challenge", CodeChallenge()}});
}

Routine GameSparksAccountManager::OnBrowserLoginComplete(Platform::FormFields query) {
    _loggedIn = true;
    MarkLoginOpen(false);
    // Both fields are needed below: the code buys the tokens and the origin decides the account
    // type. Without either, the login ends before a request is sent.
    if (query["code"].empty() || query["origin"].empty()) {
        co_await FailLogin();
        co_return;
    }

    const auto& settings = Service<AccountSettings>();
    WebRequest grant = CodeGrant(settings.platformUrl, settings.KoloOAuthClientId, query["code"]);
    // The request lives in the routine's own frame, so the pointer holds for as long as the wait
    // lasts.
    co_await SendWebRequest(&grant);
    const auto tokens = ReadBody<OAuthResponse>(*grant.Request);
    if (!tokens) {
        co_await FailLogin();
        co_return;
    }

    // Case does not matter: "Kolo" and "kolo" both give Credentials::Kolo, and any other origin
    // counts as Kws.
    const int oauthType = ToLower(query["origin"]) == "kolo" ? Credentials::Kolo : Credentials::Kws;
    WebRequest profile{CreateKoloIdentityWebRequest("Profile", "GetDisplayName", tokens->access_token),
                       AccountRequests::RegisteredDisplayNameREST};
    profile.call.body = Platform::WriteJson({{"oauth", oauthType}, {"oauth_app", settings.KoloOAuthClientId}});
    co_await SendWebRequest(&profile);
    const auto name = ReadBody<DisplayNameResponse>(*profile.Request);
    if (!name) {
        co_await FailLogin();
        co_return;
    }

    StoreLogin(*tokens, oauthType, name->displayName);
    co_await BackendDialogs::Show(Strings("Account_ChildConvert_Title"), Strings("ERROR_MessageResumeAccount"));
    // The reload reads the player's save from the server again, and would lose what changed since it was last sent.
    // A login that the start asks for comes before the save is there, and has nothing to send.
    if (const Ref<SaveGameManager> saves = ApplicationBehaviour::SaveGameManager())
        co_await saves->RequestSaveToServer([](bool) {});
    co_await BackendDialogs::Reload();
}

Routine GameSparksAccountManager::FailLogin() {
    // The active request is cleared only after the player has answered the box.
    co_await BackendDialogs::LoginFailed();
    SetActiveRequest(AccountRequests::None);
}

void GameSparksAccountManager::StoreLogin(const OAuthResponse& tokens, int oauthType, std::string displayName) {
    // Loading comes first, because it replaces the whole of Credential and would wipe the fields
    // set below. Those not set here keep their stored values.
    Init();
    SetAccountType(Accounts::Registered);
    Credential.KoloAuthToken = tokens.access_token;
    Credential.KoloRefreshToken = tokens.refresh_token;
    Credential.OAuthType = oauthType;
    Credential.DisplayName = std::move(displayName);
    Credential.UsedNakama = false;
    Credential.GuestUpgrade = false;
    Credential.GameSparksPlayerId.clear();
    // Nothing above assigns PlayerId, so this is still the stored id from before the login.
    Service<Platform::Preferences>().SetString(PreviousPlayerIdKey, Credential.PlayerId);
    Credential.SaveCredentials();
}

void GameSparksAccountManager::SetAccountType(Accounts account) {
    // Listeners hear of a real change only, and Credential.Account has the new value by then.
    // StoreLogin has not yet set the tokens at that point.
    if (std::exchange(Credential.Account, account) != account)
        OnAccountChanged(account);
}

} // namespace Nimbra
