/*
 * Sends account requests with retries and runs the browser login. `BeginLogin` makes the secrets,
 * `OpenLoginPage` hands over to the browser, and `OnOpenWithURL` accepts the return if its state
 * matches; `CodeGrant` then builds the request that trades the code for tokens. If the player
 * comes back without finishing, the focus change starts a timed check that abandons the login.
 * `_activeRequest` says which step is under way, and `_state` which login is still awaited.
 */
#include "backend/accounts/account_client.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "backend/accounts/account_settings.h"
#include "backend/dialogs.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/crypto.h"
#include "platform/preferences.h"

namespace Nimbra {
using Platform::FormFields;
using Platform::HttpRequest;

namespace {

constexpr const char* LoginOpenKey = "WebLoginActiveRequest";
// This number is stored in the preferences, so changing the enum's values would make marks from
// earlier runs unreadable.
constexpr int LoginOpen = static_cast<int>(AccountRequests::LoginWebView);
constexpr int AttemptsPerPass = 3;

/// In the form of a GUID.
std::string NewSecret() {
    std::string text = Platform::ToHex(Platform::SecureRandomBytes(16));
    // The 16 bytes give 32 hex digits. The places count the hyphens already inserted, so they must
    // rise; the result is 36 characters in groups of 8, 4, 4, 4 and 12.
    for (const size_t place : {8, 13, 18, 23})
        text.insert(place, "-");
    return text;
}

/// Nothing is unescaped.
FormFields ParseQueryString(const std::string& url) {
    FormFields query;
    const size_t mark = url.find('?');
    for (const std::string& piece : Split(mark == url.npos ? "" : url.substr(mark + 1), "&")) {
        // Pieces without a value are dropped, a repeated name keeps its last value, and text after
        // a second equals sign is lost: `a=b=c` gives `b`.
        if (const std::vector<std::string> parts = Split(piece, "="); parts.size() >= 2)
            query[parts[0]] = Trim(parts[1]);
    }
    return query;
}

} // namespace

float AccountClient::DownloadProgress() const {
    // Gives 0 for a finished request as well, not 1.
    return _currentRequest && !_currentRequest->isDone ? _currentRequest->progress : 0;
}

void AccountClient::SetActiveRequest(AccountRequests kind) {
    // The new kind is already in place when the handler runs, and setting the same kind again does
    // not notify.
    if (std::exchange(_activeRequest, kind) != kind)
        OnRequestChanged(kind);
}

Routine AccountClient::SendWebRequest(WebRequest* request) {
    // With the default step of 10 the three attempts may take 10, 20 and 30 seconds.
    const int timeoutStep = Service<Platform::Preferences>().GetInt("restTimeoutSeconds", 10);
    do {
        for (int attempt = 1; attempt <= AttemptsPerPass; ++attempt) {
            request->call.timeoutSeconds = attempt * timeoutStep;
            // An attempt that fails early still waits out its time: if the first fails after one
            // second, the second starts at 10. After the last there is no wait.
            const double deadline = Time::Unscaled() + request->call.timeoutSeconds;
            SetActiveRequest(request->kind);
            _currentRequest = request->Request = Service<Platform::HttpClient>().Send(request->call);
            co_await request->Request;
            if (request->Request->Succeeded())
                co_return;

            Log::Error("{} failed at attempt {}: {}", EnumName(request->kind), attempt, request->Request->error);
            if (attempt < AttemptsPerPass)
                co_await Until{[deadline] { return Time::Unscaled() >= deadline; }};
        }
        // A blocking request starts over until it succeeds. Others return after one pass, and the
        // caller has to look at the result.
        if (request->showError)
            co_await ShowWebRequestError(*request);
    } while (request->blocking);
}

Routine AccountClient::ShowWebRequestError(const WebRequest& request) const {
    const std::string titleKey = "ERROR_Title" + EnumName(request.kind);
    // The kind's name forms the key, as in `ERROR_TitleRegisteredAccessTokenREST`; kinds without a
    // text of their own get the general title.
    const bool hasOwnTitle = LocalisationManager::Instance().Contains(titleKey);
    return BackendDialogs::Show(hasOwnTitle ? Localise(titleKey) : Localise(Strings("ERROR_TitleError")),
                                FailureMessage(request));
}

bool AccountClient::ValidateWebRequest(const WebRequest& request) {
    const bool succeeded = request.Request->Succeeded();
    // Success leaves the active request set, so a chain of requests can go on to its next step.
    if (!succeeded)
        SetActiveRequest(AccountRequests::None);
    return succeeded;
}

HttpRequest AccountClient::CreateKoloIdentityWebRequest(std::string_view service, std::string_view method,
                                                        const std::string& token) {
    HttpRequest call = HttpRequest::PostForm(
        Format("{0}/kolo.identity.{1}/{2}", Service<AccountSettings>().platformUrl, service, method), {});
    // The token is the whole header value; nothing is put in front of it.
    call.headers["Authorization"] = token;
    return call;
}

void AccountClient::BeginLogin() {
    _codeVerifier = Platform::ToBase64Url(NewSecret());
    // The 36 characters encode to exactly 48, so there is no padding. That matters because
    // `ParseQueryString` cuts values at an equals sign.
    _state = Platform::ToBase64(NewSecret());
}

std::string AccountClient::CodeChallenge() const {
    // The PKCE challenge: the login page gets only this hash, and the verifier itself follows in
    // `CodeGrant`. A new `BeginLogin` in between would break the match.
    return Platform::ToBase64Url(Platform::Sha256(_codeVerifier));
}

void AccountClient::OpenLoginPage(const std::string& page, const FormFields& query) {
    // Marked before the browser opens, since the game may be closed while it is in the background.
    MarkLoginOpen(true);
    SetActiveRequest(_loginKind);
    ApplicationBehaviour::Instance()->OpenURL(page + "?" + Platform::EncodeForm(query), false);
}

WebRequest AccountClient::CodeGrant(const std::string& baseUrl, const std::string& clientId,
                                    const std::string& code) const {
    const FormFields form{{"grant_type", "authorization_code"},
                          {"code", code},
                          {"redirect_uri", RedirectUrl},
                          {"code_verifier", _codeVerifier},
                          {"client_id", clientId}};
    return {HttpRequest::PostForm(baseUrl + "/oauth/token", form), AccountRequests::RegisteredAccessTokenREST};
}

bool AccountClient::OnOpenWithURL(const std::string& url) {
    // False means that the link is not a login return. True means it was dealt with here, even
    // when it is ignored.
    if (!url.starts_with(RedirectUrl))
        return false;
    if (_activeRequest != _loginKind)
        return true;

    FormFields query = ParseQueryString(url);
    // The test for an empty state is needed because a link without one would otherwise equal a
    // state that is already used up.
    if (_state.empty() || !Platform::SecretsMatch(query["state"], _state)) {
        Log::Warning("Ignored a return from a login that this game did not start");
        return true;
    }
    // A second delivery of the same link is now ignored, and a pending `EvaluateLogin` sees that
    // the login did return.
    _state.clear();
    RoutineRunner::StartRoutine(OnBrowserLoginComplete(std::move(query)));
    return true;
}

void AccountClient::OnAppFocusChanged(bool hasFocus) {
    // While the web view is open the login is still on screen, so gaining focus does not mean the
    // player gave up.
    if (hasFocus && _activeRequest == _loginKind && !ApplicationBehaviour::Instance()->IsWebViewOpen())
        RoutineRunner::StartRoutine(EvaluateLogin(_state));
}

Routine AccountClient::EvaluateLogin(std::string state) {
    co_await Seconds{_abandonSeconds};
    // The login is dropped only if it is still the one seen when focus returned. A newer login has
    // another state, and a completed return has cleared it. If the return came before the focus,
    // `state` is empty, and without that test the login being completed would be cancelled.
    if (_activeRequest == _loginKind && !state.empty() && state == _state) {
        MarkLoginOpen(false);
        SetActiveRequest(AccountRequests::None);
    }
}

bool AccountClient::IsLoginMarkedOpen() {
    return Service<Platform::Preferences>().GetInt(LoginOpenKey) == LoginOpen;
}

void AccountClient::MarkLoginOpen(bool open) {
    Service<Platform::Preferences>().SetInt(LoginOpenKey, open ? LoginOpen : 0);
}

} // namespace Nimbra
