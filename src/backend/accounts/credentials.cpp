/*
 * Keeps the player's identity in one JSON file in the app's persistent data folder. Load reads and
 * SaveCredentials writes the whole record, so a changed field outlives the run once it has been
 * saved.
 */
#include "backend/accounts/credentials.h"

#include "backend/accounts/account_settings.h"
#include "backend/server/nakama_connector.h"
#include "platform/files.h"
#include "platform/json.h"

namespace Nimbra {
namespace Files = Platform::Files;

std::filesystem::path Credentials::GetCredentialsPath() {
    return Service<Platform::AppInfo>().persistentDataPath / "nimbra_credentials.json";
}

bool Credentials::FileExists() {
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // missing.
    std::error_code error;
    return std::filesystem::exists(GetCredentialsPath(), error);
}

Credentials Credentials::Load() {
    return Platform::FromJsonText<Credentials>(Files::ReadText(GetCredentialsPath()).value_or(""))
        .value_or(Credentials());
}

void Credentials::DeleteCredentials() {
    std::error_code error;
    std::filesystem::remove(GetCredentialsPath(), error);
}

void Credentials::SaveCredentials() {
    // Both fields are renewed first, so that the file carries their current values.
    OAuthClientId = Service<AccountSettings>().KoloOAuthClientId;
    DeviceId = NakamaConnector::GetDeviceId();
    if (!Files::Write(GetCredentialsPath(), Platform::ToJsonText(*this), Files::Access::OwnerOnly))
        Log::Error("The credentials could not be written to {}", GetCredentialsPath().string());
}

} // namespace Nimbra
