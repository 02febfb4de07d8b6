#pragma once

#include "sandbox/web_stand_in.h"

namespace Sandbox {

/// Issues and checks JSON web tokens (HS256) under a random key that lasts as long as the sandbox's state.
class TokenSigner {
public:
    /// The audience of the tenant's id tokens, which the game server accepts as custom ids.
    static constexpr const char* IdToken = "id";

    explicit TokenSigner(const ServerThread& thread);

    std::string Sign(Json claims, const std::string& audience, Engine::TimeSpan lifetime) const;
    /// The claims. Refuses a token that is forged, expired or meant for another audience.
    Json Verify(const std::string& token, const std::string& audience) const;

private:
    std::string Signature(const std::string& content) const;

    const ServerThread& _thread;
    Engine::Bytes _key;
};

} // namespace Sandbox
