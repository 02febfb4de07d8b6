#pragma once

#include <string>

namespace Nimbra {

/// Where players log in and find help. A service.
struct AccountSettings {
    /// Base addresses, without a closing "/": the OAuth tenant, and the maker's platform.
    std::string tenantUrl;
    std::string platformUrl;
    /// The app's client id at the tenant.
    std::string oauthClientId = "q7Lw2ZkR9vTn4XcB8mHs1JdF6gYp3AeU";
    /// The app's client id at the platform.
    std::string KoloOAuthClientId = "qelvo.android.sandbox";
    std::string supportUrl;
};

} // namespace Nimbra
