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
    /// Pages that the settings and the age gate open; the video tutorials are on the support page unless set.
    std::string privacyUrl;
    std::string termsUrl;
    std::string licenceUrl;
    /// The age-rating board's page that confirms the seal shown in the garage play-set experience's settings.
    std::string ratingSealUrl;
    std::string videoUrl;
    /// The form by which a player asks for their account to be deleted.
    std::string deleteAccountUrl;
    /// Where to find the toy cars.
    std::string findToyUrl;
};

} // namespace Nimbra
