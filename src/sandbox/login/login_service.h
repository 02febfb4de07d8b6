#pragma once

#include "backend/accounts/account_settings.h"
#include "sandbox/login/token_signer.h"

namespace Sandbox {

/// The login tenant and the maker's platform: OAuth with PKCE for a few fixed accounts, the identity service and the
/// help page. A service.
///
/// Its calls are named "platform/authorize", "platform/token", "tenant/authorize", "tenant/token", "tenant/logout",
/// "choose", "support" and, for the identity service, by their method.
class LoginService : public WebStandIn {
public:
    LoginService(ServerThread& thread, const Nimbra::AccountSettings& clients);

    std::string TenantUrl() const { return _thread.BaseUrl() + "/tenant"; }
    std::string PlatformUrl() const { return _thread.BaseUrl() + "/platform"; }
    /// A page of the help and legal texts, by its path.
    std::string PageUrl(std::string_view path) const { return _thread.BaseUrl() + std::string(path); }

private:
    struct User;

    /// A login that has been asked for and, once it has a user, a code that can be redeemed.
    struct Authorization {
        std::string clientId;
        std::string state;
        std::string codeChallenge;
        const User* user = nullptr;
    };

    static std::span<const User> Users();
    static const User& FindUser(const Json& id);

    void RouteTextPages();
    WebReply Authorize(WebCall call, const std::string& clientId);
    WebReply Choose(WebCall call);
    WebReply IssueCode(Authorization authorization, const User& user);
    WebReply GrantTokens(const WebCall& call, const std::string& clientId);
    const User& Redeem(Platform::FormFields form);
    WebReply LogOut(WebCall call);
    void RouteIdentity(const std::string& service, const std::string& method, std::function<Json(const User&)> answer);
    std::string AccessToken(const User& user) const;

    TokenSigner _tokens;
    /// By the ticket in the login page's links, and by code.
    std::map<std::string, Authorization> _authorizations;
    /// Stands in for the browser's single sign-on cookie.
    const User* _signedIn = nullptr;
};

} // namespace Sandbox
