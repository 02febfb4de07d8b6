#include "sandbox/login/token_signer.h"

#include "platform/crypto.h"
#include "platform/files.h"
#include "sandbox/signing.h"

namespace Sandbox {
using namespace Platform;

namespace {

int64_t UnixSeconds(Engine::DateTime time) {
    return Engine::ToUnixMilliseconds(time) / 1000;
}

} // namespace

TokenSigner::TokenSigner(const ServerThread& thread) : _thread(thread) {
    _key = KeptSecret(thread.StateFolder() / "token.key");
}

std::string TokenSigner::Sign(Json claims, const std::string& audience, Engine::TimeSpan lifetime) const {
    claims["aud"] = audience;
    claims["exp"] = UnixSeconds(_thread.Now() + lifetime);
    const std::string content = ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + ToBase64Url(WriteJson(claims));
    return content + "." + Signature(content);
}

Json TokenSigner::Verify(const std::string& token, const std::string& audience) const {
    const std::vector<std::string> parts = Engine::Split(token, ".");
    Require(parts.size() == 3 && SecretsMatch(parts[2], Signature(parts[0] + "." + parts[1])), "Invalid token", 401);
    const Json claims = ParseJson(Engine::ToText(FromBase64(parts[1]).value())).value();
    Require(claims.at("aud") == audience, "Invalid token", 401);
    Require(claims.at("exp") > UnixSeconds(_thread.Now()), "Expired token", 401);
    return claims;
}

std::string TokenSigner::Signature(const std::string& content) const {
    return ToBase64Url(HmacSha256(_key, content));
}

} // namespace Sandbox
