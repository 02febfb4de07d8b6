/*
 * Takes the player from stored credentials to a running game session. `Init` loads the
 * credentials, and `InitBoot` then connects either as a registered account, with a possible guest
 * upgrade, or as a guest. Once connected, it stores the session's user id and asks the server for
 * the boot state until that succeeds. The steps share `Credential` and the one `NakamaConnector`,
 * so their order matters: the boot request sends the player id and tokens that the earlier steps
 * put there.
 */
#include "app/native/system_pages.h"
#include "backend/accounts/account_manager.h"
#include "backend/accounts/account_replies.h"
#include "backend/accounts/account_settings.h"
#include "backend/dialogs.h"
#include "backend/server/nlog_event_request.h"
#include "backend/server/requests.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace Nimbra {
namespace {

constexpr double LoginAbandonSeconds = 3.5;

/// For a failure that the server has no words of its own for.
BackendError DescribeBootFailure(const BootResponse::Kolo& kolo, const std::string& displayName) {
    // Here the Kolo part went well although the reply as a whole failed, so its code and message
    // would explain nothing and a general text is used.
    if (kolo.success)
        return {.title = Localise(Strings("ERROR_TitleGameSparksProxyREST")),
                .message = Localise(Strings("ERROR_MessageUnexpectedSetup"))};

    // A failure without a code is given code 1, so the dialog has something to show.
    BackendError error{.code = kolo.data.code.empty() ? "1" : kolo.data.code,
                       .title = Localise(Strings("ERROR_TitleGameSparksTokenREST")),
                       .message = kolo.data.message};
    // Code 2 and authentication errors replace the server's text. For others it is kept, and the
    // general text fills in only when it is empty.
    if (error.code == "2")
        error.message = Localise(Strings("ERROR_MessageUnexpectedSetup"));
    else if (kolo.IsKoloAuthError())
        error.message = Localise(Strings("ERROR_KoloAuthentication"), displayName);
    else if (error.message.empty())
        error.message = Localise(Strings("ERROR_MessageUnexpected"));
    return error;
}

// The arguments are taken by value because the routine pauses at the dialog and needs its own
// copies until it resumes.
Routine ReportBootReply(BootResponse reply, std::string displayName) {
    std::string title = Platform::UrlUnescape(reply.title);
    std::string message = Platform::UrlUnescape(reply.message);
    // Own words are made up only when the server sent neither a title nor a message. With just one
    // of the two, no dialog appears.
    if (!reply.Succeeded() && title.empty() && message.empty()) {
        const BackendError error = DescribeBootFailure(reply.kolo, displayName);
        title = error.Title();
        message = error.ToString();
    }

    const bool needsUpdate = ParseEnum<ErrorCodes>(reply.code) == ErrorCodes::VersionUnsupported;
    if (!title.empty() && !message.empty())
        co_await BackendDialogs::Show(title, message, needsUpdate ? MessageBoxType::Update : MessageBoxType::Ok);
    // The store opens after the dialog, and also when there was no text to show.
    if (needsUpdate)
        ExternalIntents::OpenPlayStore();
}

} // namespace

AccountManager::AccountManager() : AccountClient(AccountRequests::LoginWebViewAuth0, LoginAbandonSeconds) {}

void AccountManager::Init() {
    Credential = Credentials::Load();
    // Nakama user ids are UUIDs and contain hyphens, so a stored id without one comes from before.
    // It is copied aside here because `TakePlayerId` later overwrites `PlayerId`.
    const bool hasLegacyId = !Credential.UsedNakama && Credential.PlayerId.find('-') == std::string::npos;
    if (hasLegacyId && Credential.GameSparksPlayerId.empty())
        Credential.GameSparksPlayerId = Credential.PlayerId;
}

bool AccountManager::IsAuthenticated() const {
    return NakamaConnector::Instance().Authenticated();
}

float AccountManager::AccountTimeoutSeconds() {
    return Service<Platform::Preferences>().GetFloat("accountTimeoutSeconds", 15);
}

std::string AccountManager::SupportUrl() {
    return Service<AccountSettings>().supportUrl;
}

Routine AccountManager::InitBoot(BackendManagerBootParams* output) {
    // The mark is kept in the preferences and outlives the process, so finding it here means that
    // an earlier login was never finished. Clearing it afterwards keeps the notice from coming
    // back at the next start.
    if (IsLoginMarkedOpen()) {
        co_await BackendDialogs::Show(Strings("ERROR_Login_LoginUnfinishedTitle"),
                                      Strings("GENUI_Login_LoginUnfinished"));
        MarkLoginOpen(false);
    }

    // A guest who has a Kolo token but has not used Nakama needs the old player id before a new
    // session is made. Without it the boot cannot link the old player, so it ends in a reload.
    if (Account() == Accounts::Unregistered && !Credential.UsedNakama && !Credential.KoloAuthToken.empty()) {
        co_await RetrieveGameSparksPlayerId();
        if (Credential.GameSparksPlayerId.empty())
            co_await BackendDialogs::LoginFailedAndReload();
    }

    if (Account() == Accounts::Registered) {
        co_await ConnectRegistered();
        bool declined = false;
        // Declining ends the boot before the id is taken and the boot request is sent. `output` is
        // then untouched, and a caller must not count on its update being set.
        co_await UpgradeGuest(&declined);
        if (declined)
            co_return;
    } else {
        co_await ConnectToNakama();
    }

    // The id has to be taken before saving and before the boot request, which both use it.
    TakePlayerId();
    Credential.SaveCredentials();
    co_await WaitForBootRequest(output);
}

Routine AccountManager::ConnectToNakama() {
    const AsyncResult setUp = NakamaConnector::Instance().Connect();
    co_await setUp;
    // Only a refused identity calls for a new login. After other failures the boot loop finds no
    // authentication and reconnects.
    if (setUp->ErrorMessage == NakamaConnector::IdentityRefused)
        co_await AttemptRelogin();
}

Routine AccountManager::ConnectRegistered() {
    if (Credential.Auth0IDToken.empty())
        AuthenticateWithAuth0(false);
    // A login started above runs on its own, so this waits for it to end before the token is used.
    co_await Until{[this] { return ActiveRequest() == AccountRequests::None; }};
    co_await WaitForNakamaDisconnected();

    co_await OpenRegisteredSession();
    if (NakamaConnector::Instance().Session())
        co_return;

    // Getting here means that the token was refused, since `OpenRegisteredSession` does not return
    // for an unreachable server. One refresh and one more try follow before giving up.
    co_await RefreshAuth0Token();
    co_await Seconds{1.5};
    co_await OpenRegisteredSession();
    if (!NakamaConnector::Instance().Session())
        co_await BackendDialogs::LoginFailedAndReload();
}

/// Ends with a session or with a refusal. An absent server says nothing about the player's tokens.
Routine AccountManager::OpenRegisteredSession() {
    NakamaConnector& connector = NakamaConnector::Instance();
    for (;;) {
        const AsyncResult setUp = connector.InitSession({.auth0Id = Credential.Auth0IDToken});
        co_await setUp;
        if (connector.Session() || setUp->ErrorMessage == NakamaConnector::IdentityRefused)
            co_return;
        // The dialog stands between two attempts, so the loop does not hammer a server that is
        // down.
        co_await BackendDialogs::Show(Strings("ERROR_TitleGameSparksProxyREST"),
                                      Strings("ERROR_MessageGameServerUnreachable"));
    }
}

// `declined` must come in as false: it is written only when the player is asked, but read in every
// case. The session is dereferenced too, so `ConnectRegistered` has to run first.
Routine AccountManager::UpgradeGuest(bool* declined) {
    NakamaConnector& connector = NakamaConnector::Instance();
    RequestGuestUpgrade request;
    request.deviceId = NakamaConnector::GetDeviceId();
    // A session that was just created for a player who had not used Nakama may hide older
    // progress. The old id goes with the request so the server can find it; when there is none,
    // the upgrade is forced.
    if (!Credential.UsedNakama && connector.Session()->created) {
        co_await RetrieveGameSparksPlayerId();
        request.gsId = Credential.GameSparksPlayerId;
        request.forceGuestUpgrade = request.gsId.empty();
    }

    const auto call = request.ToNLogEventRequest().Send("qelvo_guestUpgrade");
    co_await call;
    if (!call->result)
        co_await BackendDialogs::LoginFailedAndReload();
    const auto reply = ReadPayload<GuestUpgradeResponse>(*call).value_or(GuestUpgradeResponse());

    if (reply.destructive) {
        // Another message box may be up, so this waits for its turn.
        co_await Until{UIMessageBox::CanShowMessageBox};
        const auto answer = UIMessageBox::Show(MessageBoxType::YesNo, Strings("ERROR_TitleResumeAccount"),
                                               Strings("GENUI_Login_DataTransferWarning"));
        // Whatever is not a clear Yes counts as declining, because accepting would lose data.
        co_await answer;
        *declined = answer->Data != MessageBoxButton::Yes;
    }

    if (*declined) {
        // Declining turns the player back into a guest: the account marks are removed first, then
        // a session by device id takes over from the account's.
        SetActiveRequest(AccountRequests::None);
        Credential.Account = Accounts::Unregistered;
        Credential.GuestUpgrade = false;
        // Left in place, the account's tokens would lead the next start, or the next login, back into it.
        ForgetTenantLogin();
        co_await connector.InitSession({.useDeviceId = true});
    } else if (!reply.guestDeviceId.empty()) {
        // The new id must be in place before the session below is opened by device id, or the
        // session would belong to the previous one.
        NakamaConnector::SetDeviceId(reply.guestDeviceId);
        Credential.GuestUpgrade = true;
        co_await connector.InitSession({.useDeviceId = true});
        if (!connector.Session())
            co_await BackendDialogs::LoginFailedAndReload();
    }
}

void AccountManager::TakePlayerId() {
    // Without a session the stored id stays as it is.
    if (const auto& session = NakamaConnector::Instance().Session())
        Credential.PlayerId = session->userId;
}

Routine AccountManager::WaitForBootRequest(BackendManagerBootParams* output) {
    for (;;) {
        if (!IsAuthenticated())
            co_await RequestNakamaReconnect();

        // Built anew on each pass, so a retry carries the credentials as they are then.
        RequestKoloAuth request;
        request.client_id = Service<AccountSettings>().KoloOAuthClientId;
        request.platform = "android";
        request.version = Service<Platform::AppInfo>().version;
        request.kolo_token = Credential.KoloAuthToken;
        request.kolo_rtoken = Credential.KoloRefreshToken;
        request.playerId = Credential.PlayerId;
        const auto call = request.ToNLogEventRequest().Send("qelvo_koloAuth");
        co_await call;

        // A missing or unreadable payload becomes a default `BootResponse` and is reported like
        // other replies.
        const BootResponse reply = ReadPayload<BootResponse>(*call).value_or(BootResponse());
        co_await ReportBootReply(reply, DisplayName());
        // Comes before the reload, so that the next start no longer finds the rejected
        // credentials.
        if (reply.reset)
            Credentials::DeleteCredentials();
        if (reply.reboot || reply.kolo.IsKoloAuthError())
            co_await BackendDialogs::Reload();
        // The only way out of the loop; otherwise it pauses for a second and asks again.
        if (reply.Succeeded()) {
            output->BootstrapUpdate = std::make_shared<ServerStateUpdate>(reply.state);
            co_return;
        }
        co_await Seconds{1};
    }
}

Routine AccountManager::WaitForNakamaDisconnected() {
    SetActiveRequest(AccountRequests::GameSparksShutdownWebSocket);
    // A set-up that outlived the last reload holds the socket open until it is over.
    co_await Until{[] {
        // Repeated at every check, so a connection that comes up during the wait is dropped as
        // well.
        NakamaConnector::Instance().Disconnect();
        return !NakamaConnector::Instance().Available();
    }};
}

Routine AccountManager::RequestNakamaReconnect() {
    co_await NakamaConnector::Instance().Reconnect(Credential.GuestUpgrade);
}

} // namespace Nimbra
