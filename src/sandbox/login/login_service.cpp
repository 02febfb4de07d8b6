#include "sandbox/login/login_service.h"

#include "platform/crypto.h"

#include <fmt/core.h>

namespace Sandbox {
using namespace Platform;
using std::chrono::days;

namespace {

constexpr const char* RedirectUrl = "nimbra://success";
constexpr const char* AccessAudience = "access";
constexpr days TokenLifetime{1};
constexpr days RefreshLifetime{90};

std::string NewTicket() {
    return ToHex(SecureRandomBytes(16));
}

WebReply Page(std::string_view title, std::string_view content) {
    return {200, "text/html; charset=utf-8",
            fmt::format("<!DOCTYPE html><html><head><title>{0}</title></head><body><h1>{0}</h1>{1}</body></html>",
                        title, content)};
}

WebReply ReturnToApp(const FormFields& query) {
    return WebReply::Redirect(std::string(RedirectUrl) + "?" + EncodeForm(query));
}

} // namespace

struct LoginService::User {
    /// Also the user's player id on the legacy backend.
    std::string id;
    std::string name;
    bool isChild = false;
};

std::span<const LoginService::User> LoginService::Users() {
    static const User users[] = {{"5c01a7e0", "Riley Apex"}, {"5c01a7e1", "Sam Slipstream"}, {"5c01a7e2", "Pip", true}};
    return users;
}

const LoginService::User& LoginService::FindUser(const Json& id) {
    const auto found = std::ranges::find_if(Users(), [&](const User& user) { return id == user.id; });
    Require(found != Users().end(), "Unknown user", 401);
    return *found;
}

LoginService::LoginService(ServerThread& thread, const Nimbra::AccountSettings& clients)
    : WebStandIn(thread), _tokens(thread) {
    const auto routeIssuer = [this](const std::string& issuer, const std::string& page, const std::string& clientId) {
        Route("/" + issuer + page, issuer + "/authorize",
              [=, this](const WebCall& call) { return Authorize(call, clientId); });
        Route("/" + issuer + "/oauth/token", issuer + "/token",
              [=, this](const WebCall& call) { return GrantTokens(call, clientId); });
    };
    routeIssuer("tenant", "/authorize", clients.oauthClientId);
    routeIssuer("platform", "/oauth/kolo/", clients.KoloOAuthClientId);
    Route("/login/choose", "choose", std::bind_front(&LoginService::Choose, this));
    Route("/tenant/logout", "tenant/logout", std::bind_front(&LoginService::LogOut, this));
    Route("/support", "support", [](const WebCall&) {
        return Page("Qelvo help", "<p>This game is running on its local sandbox. Your progress is kept on this "
                                  "computer, and nothing you buy costs real money.</p>");
    });
    RouteTextPages();

    RouteIdentity("User", "GetGameSparksPlayerID", [](const User& user) { return Json{{"playerId", user.id}}; });
    RouteIdentity("Profile", "GetDisplayName", [](const User& user) { return Json{{"displayName", user.name}}; });
    RouteIdentity("Guest", "MigrateChildToGuest", [this](const User& user) {
        return Json{{"accessToken", AccessToken(user)},
                    {"displayName", user.name},
                    {"isChildAccount", user.isChild},
                    {"downgraded", user.isChild}};
    });
}

void LoginService::RouteTextPages() {
    struct TextPage {
        const char* path;
        const char* title;
        const char* body;
    };
    static constexpr TextPage pages[] = {
        {"/privacy", "Privacy statement",
         "<p>On the sandbox, what the game records stays in its data folder on this computer.</p>"},
        {"/terms", "Terms of use", "<p>Play fair, and have fun on and off the track.</p>"},
        {"/licence", "Licence terms", "<p>The game is licensed to you for your own play.</p>"},
        {"/rating-seal", "Age rating", "<p>The game is rated for players of every age.</p>"},
        {"/delete-account", "Delete your account",
         "<p>Ask here for your account and everything kept with it to be deleted. The sandbox keeps no accounts "
         "beyond this computer.</p>"},
        {"/find-toys", "Find the toy cars", "<p>Qelvo cars are sold wherever toys are. Scan yours to race it.</p>"},
    };
    for (const TextPage& page : pages)
        Route(page.path, page.path + 1, [page](const WebCall&) { return Page(page.title, page.body); });
}

WebReply LoginService::Authorize(WebCall call, const std::string& clientId) {
    FormFields& query = call.query;
    Require(query["client_id"] == clientId, "Unknown client");
    Require(query["redirect_uri"] == RedirectUrl, "Unregistered redirect address");
    Require(query["response_type"] == "code" && query["code_challenge_method"] == "S256", "Unsupported flow");
    const Authorization authorization{clientId, query["state"], query["code_challenge"]};
    Require(!authorization.state.empty() && !authorization.codeChallenge.empty(), "State and challenge are required");

    if (query["prompt"] == "none") {
        return _signedIn ? IssueCode(authorization, *_signedIn)
                         : ReturnToApp({{"error", "consent_required"}, {"state", authorization.state}});
    }

    const std::string ticket = NewTicket();
    _authorizations[ticket] = authorization;
    std::string content =
        "<p>Sign in to keep your garage safe and take it with you. These sandbox accounts need no password.</p>";
    for (const User& user : Users()) {
        content += fmt::format(R"(<p><a href="{}/login/choose?ticket={}&amp;user={}">Continue as {}{}</a></p>)",
                               _thread.BaseUrl(), ticket, user.id, user.name, user.isChild ? " (child account)" : "");
    }
    return Page("Torvane ID", content);
}

WebReply LoginService::Choose(WebCall call) {
    const auto pending = _authorizations.extract(call.query["ticket"]);
    Require(pending && !pending.mapped().user, "This login page has been used");
    _signedIn = &FindUser(call.query["user"]);
    return IssueCode(pending.mapped(), *_signedIn);
}

WebReply LoginService::IssueCode(Authorization authorization, const User& user) {
    const std::string code = NewTicket();
    authorization.user = &user;
    _authorizations[code] = authorization;
    return ReturnToApp({{"code", code}, {"state", authorization.state}, {"origin", user.isChild ? "kws" : "kolo"}});
}

WebReply LoginService::GrantTokens(const WebCall& call, const std::string& clientId) {
    FormFields form = DecodeForm(call.body);
    Require(form["client_id"] == clientId, "invalid_client", 401);
    const std::string refreshAudience = "refresh " + clientId;
    const bool isRefresh = form["grant_type"] == "refresh_token";
    const User& user =
        isRefresh ? FindUser(_tokens.Verify(form["refresh_token"], refreshAudience).at("sub")) : Redeem(form);

    Json reply{{"access_token", AccessToken(user)},
               {"id_token", _tokens.Sign({{"sub", user.id}, {"name", user.name}}, TokenSigner::IdToken, TokenLifetime)},
               {"token_type", "Bearer"},
               {"expires_in", std::chrono::seconds(TokenLifetime).count()}};
    if (!isRefresh)
        reply["refresh_token"] = _tokens.Sign({{"sub", user.id}}, refreshAudience, RefreshLifetime);
    return WebReply::OfJson(reply);
}

const LoginService::User& LoginService::Redeem(FormFields form) {
    Require(form["grant_type"] == "authorization_code", "unsupported_grant_type");
    const auto code = _authorizations.extract(form["code"]);
    Require(code && code.mapped().user && code.mapped().clientId == form["client_id"], "invalid_grant");
    Require(form["redirect_uri"] == RedirectUrl, "invalid_grant");
    Require(SecretsMatch(ToBase64Url(Sha256(form["code_verifier"])), code.mapped().codeChallenge), "invalid_grant");
    return *code.mapped().user;
}

WebReply LoginService::LogOut(WebCall call) {
    Require(call.query["returnTo"] == RedirectUrl, "Unregistered redirect address");
    _signedIn = nullptr;
    return WebReply::Redirect(RedirectUrl);
}

void LoginService::RouteIdentity(const std::string& service, const std::string& method,
                                 std::function<Json(const User&)> answer) {
    Route("/platform/kolo.identity." + service + "/" + method, method, [=, this](const WebCall& call) {
        return WebReply::OfJson(answer(FindUser(_tokens.Verify(call.authorization, AccessAudience).at("sub"))));
    });
}

std::string LoginService::AccessToken(const User& user) const {
    return _tokens.Sign({{"sub", user.id}}, AccessAudience, TokenLifetime);
}

} // namespace Sandbox
