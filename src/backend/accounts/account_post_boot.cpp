/*
 * Takes a start from the open game-server session to a finished setup response. InitPostBoot loads
 * the stored credentials, then repeats setup request, migration, display name and patch until a
 * setup needs no patch or its patch has been applied. After a failure, RecoverFromSetupFailure or
 * ApplyPatch sees to the connection before the next round sends again. Credential is filled along
 * the way and saved at the end, once the response has been handed to the output.
 */
#include "app/analytics/analytics_event.h"
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "backend/accounts/account_manager.h"
#include "backend/accounts/account_replies.h"
#include "backend/dialogs.h"
#include "backend/server/nlog_event_request.h"
#include "backend/server/requests.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/preferences.h"

namespace Nimbra {
namespace {

using PatchError = BackendManager::PersistPatchError;

// The title tells a failed download from failed storage. ApplyPatch does not call this for None,
// so the default is left to errors without a text of their own.
Routine ShowPatchError(PatchError error) {
    const Strings download("ERROR_TitlePatchDownloadError");
    const Strings storage("ERROR_TitlePatchStorageError");
    switch (error) {
    case PatchError::DataReadError:
        return BackendDialogs::Show(download, Strings("ERROR_MessagePatchDownloadReadFailed"));
    case PatchError::StorageResetError:
        return BackendDialogs::Show(storage, Strings("ERROR_MessagePatchStorageReset"));
    case PatchError::StorageUpdateError:
        return BackendDialogs::Show(storage, Strings("ERROR_MessagePatchStorageUpdate"));
    default:
        return BackendDialogs::Show(download, Strings("ERROR_MessageUnexpected"));
    }
}

// An ordinary function rather than a coroutine: the early returns give an empty Routine, so the
// caller has no dialog to wait for.
Routine WarnOfSchemaMismatch() {
    // Without a patch the live catalogue is the built-in one, which need not be decoded again to match itself.
    if (std::error_code error; !std::filesystem::exists(BackendManager::GetPatchVersionPath(), error))
        return {};
    if (BackendManager::LoadDefaultDefinitions(true)->PatchSchema == Catalogue().PatchSchema)
        return {};
    return BackendDialogs::Show(
        "***DEV*** Definitions schema mismatch",
        "Your game client uses a different definitions code schema than the server. This can cause undefined "
        "behaviour.\n\n"
        "QA tester: Make sure you are running the latest version of the app for this stream.\n\n"
        "Developer: Get latest on p4 or speak to services if you are updating the schema.");
}

// Needs the new player id, so InitPostBoot calls it after TakePlayerId. The key is deleted in
// every case, which keeps a later start from posting the same change again.
void PostPlayerIdChange(const std::string& playerId) {
    auto& preferences = Service<Platform::Preferences>();
    const std::string previousId = preferences.GetString(AccountClient::PreviousPlayerIdKey);
    if (auto* analytics = Analytics(); analytics && !previousId.empty())
        analytics->PostVUIDChangeEvent(previousId, playerId);
    preferences.DeleteKey(AccountClient::PreviousPlayerIdKey);
}

} // namespace

Routine AccountManager::InitPostBoot(std::string analyticsSessionId, BackendPostBootStateParams* output) {
    _sessionId = std::move(analyticsSessionId);
    SetActiveRequest(AccountRequests::None);
    Event<>& webViewClosed = ApplicationBehaviour::Instance()->OnWebViewClosed;
    // Removed before it is added, so that a repeated start does not leave the handler subscribed
    // twice.
    webViewClosed.Remove(this, &AccountManager::OnWebViewClosed);
    webViewClosed.Add(this, &AccountManager::OnWebViewClosed);

    // Replaces the whole record, so the player id and the session token have to be filled in after
    // it.
    Credential = Credentials::Load();
    TakePlayerId();
    const auto& session = NakamaConnector::Instance().Session();
    Credential.NakamaAuthToken = session ? session->authToken : "";
    // Without a platform token the player counts as a guest, whatever the file says.
    if (Credential.KoloAuthToken.empty())
        Credential.Account = Accounts::Unregistered;

    // Built once and sent again in each round. Its patch hash stays right, because a round that
    // applies a patch also ends the loop.
    const RequestSetup request = MakeSetupRequest();
    PostPlayerIdChange(PlayerId());

    ServerSetupResponse setup;
    // An empty patchUrl ends the loop at once. Otherwise ApplyPatch decides: true ends it, false
    // sends the setup request again and works from the new response.
    for (bool ready = false; !ready;) {
        const auto result = BackendManager::Instance()->Send(request);
        co_await result;
        // Runs before the result is looked at, so a failed setup request does not hold up the
        // migration.
        co_await MigratePlayer();
        if (!result->Succeeded()) {
            co_await RecoverFromSetupFailure(result);
            continue;
        }

        setup = RequestSetup::ToResponse(*result);
        Credential.UsedNakama = true;
        co_await FetchDisplayName();
        ready = setup.patchUrl.empty();
        if (!ready)
            co_await ApplyPatch(&setup, &ready);
    }
    co_await WarnOfSchemaMismatch();

    SetActiveRequest(AccountRequests::None);
    // The response is moved out, so setup must not be read after this.
    output->FullUpdate = std::make_shared<ServerSetupResponse>(std::move(setup));
    TakePlayerId();
    Credential.SaveCredentials();
}

RequestSetup AccountManager::MakeSetupRequest() const {
    RequestSetup request;
    // The qualified name calls the base version directly, even where the request type overrides
    // it.
    request.deviceOrder = request.BackendRequest::GetDeviceOrder();
    request.sessionId = _sessionId;
    request.deviceOS = AnalyticsEvent::DeviceOs();
    request.deviceId = AnalyticsEvent::DeviceId();
    request.deviceType = AnalyticsEvent::DeviceType();
    request.deviceTime = AnalyticsManager::GetDeviceTime();
    request.deviceRegion = AnalyticsEvent::DeviceRegion();
    request.deviceLanguage = ToLower(LocalisationManager::Instance().CurrentLanguage());
    request.deviceBuildNumber = AnalyticsEvent::DeviceBuildNumber();
    request.deviceBuildTime = AnalyticsEvent::DeviceBuildTime();
    request.patchHash = Catalogue().PatchHash;
    return request;
}

Routine AccountManager::MigratePlayer() {
    // Without a legacy id there is nothing to migrate, and without a credentials file nothing has
    // been kept from an earlier run.
    if (Credential.GameSparksPlayerId.empty() || !Credentials::FileExists())
        co_return;

    RequestMigratePlayer request;
    request.GSId = Credential.GameSparksPlayerId;
    const auto call = request.ToNLogEventRequest().Send("qelvo_migratePlayer");
    co_await call;

    const auto reply = ReadPayload<MigrateResponse>(*call);
    if (!reply) {
        co_await BackendDialogs::LoginFailedAndReload();
    } else if (!reply->error.MigrationError.empty()) {
        co_await BackendDialogs::Show(Localise(Strings("ERROR_TitleAuthentication")),
                                      Localise(Strings("ERROR_KoloAuthentication"), DisplayName()));
        co_await BackendDialogs::Reload();
    } else if (reply->requiresMigration) {
        // Saved before the reload, because the next InitPostBoot replaces Credential with what is
        // in the file.
        Credential.UsedNakama = true;
        Credential.SaveCredentials();
        co_await BackendDialogs::Reload();
    }
}

Routine AccountManager::RecoverFromSetupFailure(std::shared_ptr<BackendResult> result) {
    co_await ShowBackendError(result);
    // These two errors wait for the old connection to end, plus two seconds, before a new one is
    // considered. Other errors go straight to the check below, and the caller then sends the setup
    // request again.
    if (result->ResultCode == ErrorCodes::Authentication || result->ResultCode == ErrorCodes::Timeout) {
        co_await WaitForNakamaDisconnected();
        co_await Seconds{2};
    }
    if (!IsAuthenticated())
        co_await RequestNakamaReconnect();
}

Routine AccountManager::FetchDisplayName() {
    const auto call = NakamaConnector::Instance().GetDisplayName();
    co_await call;
    // A failed call keeps the name that is already known.
    Credential.DisplayName = call->result.value_or(Credential.DisplayName);
}

Routine AccountManager::ApplyPatch(const ServerSetupResponse* setup, bool* applied) {
    // Set before the event, so that a listener can already read the size from DownloadSize; it
    // returns to 0 once the request has ended, whether or not it succeeded.
    _downloadSize = setup->patchSize;
    OnDownloadUpdate(DownloadUpdate::Started);
    WebRequest download{Platform::HttpRequest::Get(setup->patchUrl), AccountRequests::DownloadPatch};
    co_await SendWebRequest(&download);
    _downloadSize = 0;

    // Empty means that the download failed, None that the patch was stored, and any other value
    // that storing it failed. An empty optional never equals None, so a failed download is not
    // taken for an applied patch.
    std::optional<PatchError> outcome;
    if (ValidateWebRequest(download))
        outcome = BackendManager::PersistPatch(setup->patchHash, ToBytes(download.Request->body));
    *applied = outcome == PatchError::None;
    OnDownloadUpdate(*applied ? DownloadUpdate::Succeeded : DownloadUpdate::Failed);
    if (*applied) {
        co_await BackendManager::Instance()->InitDefinitions();
        co_return;
    }

    // The old connection has to end before the dialog, and the new one is requested after it, so
    // the next setup request starts on a fresh session.
    co_await WaitForNakamaDisconnected();
    if (outcome)
        co_await ShowPatchError(*outcome);
    else
        co_await BackendDialogs::Show(Strings("ERROR_TitlePatchDownloadError"),
                                      Strings("ERROR_MessagePatchDownloadFailed"));
    co_await RequestNakamaReconnect();
}

} // namespace Nimbra
