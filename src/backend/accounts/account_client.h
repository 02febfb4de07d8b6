#pragma once

#include "backend/accounts/credentials.h"
#include "platform/http.h"

namespace Nimbra {

/// What an account manager is busy with.
NAMED_ENUM(AccountRequests, None, AgeInfoREST, LoginWebView, LogoutWebView, RegisteredAccessTokenREST,
           UnregisteredAccessTokenREST, GameSparksProxyREST, GameSparksTokenREST, UnregisteredUpgradeREST,
           RegisteredDisplayNameREST, RegisteredChildToGuestREST, RequestSetupEventGSSDK, DownloadPatch,
           GameSparksSetupWebSocket, GameSparksShutdownWebSocket, LoginWebViewAuth0, GameSparksPlayerIdREST, Count);

enum class DownloadUpdate { Started, Succeeded, Failed };

/// The reply of a token endpoint.
struct OAuthResponse {
    void Members(auto& visit) {
        visit("access_token", access_token);
        visit("refresh_token", refresh_token);
        visit("id_token", id_token);
        visit("token_type", token_type);
        visit("expires_in", expires_in);
    }

    std::string access_token;
    std::string refresh_token;
    std::string id_token;
    std::string token_type;
    int expires_in = 0;
};

/// A call to a web service, made anew for each attempt.
struct WebRequest {
    Platform::HttpRequest call;
    AccountRequests kind = AccountRequests::None;
    /// Starts over, after the error box, until it succeeds.
    bool blocking = false;
    bool showError = true;
    /// The latest attempt.
    std::shared_ptr<Platform::HttpOperation> Request;
};

/// What the two account managers share: web requests with retries, and a login page in the browser with PKCE.
class AccountClient : public Object {
public:
    /// The preference in which a login leaves the former player id for the next boot's analytics.
    static constexpr const char* PreviousPlayerIdKey = "VuidChange";

    AccountRequests ActiveRequest() const { return _activeRequest; }
    /// 0 to 1; 0 when no request is running.
    float DownloadProgress() const;

    /// The handler of deep links; true for any return from a login page.
    bool OnOpenWithURL(const std::string& url);
    /// A login page that the player has left without finishing is given up after a moment.
    void OnAppFocusChanged(bool hasFocus);

    Credentials Credential;
    Event<AccountRequests> OnRequestChanged;
    Event<DownloadUpdate> OnDownloadUpdate;
    Event<> OnLogout;

protected:
    static constexpr const char* RedirectUrl = "nimbra://success";

    AccountClient(AccountRequests loginKind, double abandonSeconds)
        : _loginKind(loginKind), _abandonSeconds(abandonSeconds) {}

    void SetActiveRequest(AccountRequests kind);
    /// Three attempts with a growing time-out. The caller keeps the request until this has ended.
    Routine SendWebRequest(WebRequest* request);
    Routine ShowWebRequestError(const WebRequest& request) const;
    virtual std::string FailureMessage(const WebRequest& request) const { return request.Request->error; }
    /// Whether it succeeded; if not, nothing is active any more.
    bool ValidateWebRequest(const WebRequest& request);
    static Platform::HttpRequest CreateKoloIdentityWebRequest(std::string_view service, std::string_view method,
                                                              const std::string& token);

    /// Draws a new verifier and state.
    void BeginLogin();
    const std::string& LoginState() const { return _state; }
    std::string CodeChallenge() const;
    void OpenLoginPage(const std::string& page, const Platform::FormFields& query);
    WebRequest CodeGrant(const std::string& baseUrl, const std::string& clientId, const std::string& code) const;
    /// A return from this manager's login page that carries the state it was opened with.
    virtual Routine OnBrowserLoginComplete(Platform::FormFields query) = 0;

    /// Kept between runs, so that the next start can tell that a login was cut short.
    static bool IsLoginMarkedOpen();
    static void MarkLoginOpen(bool open);

private:
    Routine EvaluateLogin(std::string state);

    AccountRequests _loginKind;
    double _abandonSeconds;
    AccountRequests _activeRequest = AccountRequests::None;
    std::shared_ptr<Platform::HttpOperation> _currentRequest;
    std::string _codeVerifier;
    std::string _state;
};

} // namespace Nimbra
