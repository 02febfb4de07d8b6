#include "main/wiring/wiring.h"
#include "platform/qt/qt_web_socket.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/login/login_service.h"
#include "sandbox/signing.h"

namespace Main {
using namespace Engine;

void WireAccounts(const LaunchConfig& config) {
    auto& sandbox = Service<Sandbox::ServerThread>();

    Platform::GameServerAddress address = config.settings.gameServer;
    if (address.host.empty()) {
        // Nobody but the player may sign in to the stand-in, so its key is no default that every copy shares.
        address.serverKey = Platform::ToHex(Sandbox::KeptSecret(sandbox.StateFolder() / "server.key"));
        auto& server =
            Provide(sandbox.Start<Sandbox::GameServer>(address.serverKey, Resources::LoadBytes("Definitions").value()));
        if (config.starterToyCars)
            server.GiveStarterToyCars();
        address.host = "127.0.0.1";
        address.port = sandbox.Port();
    }
    Provide(Platform::MakeQtWebSocketClient());
    Provide(std::make_shared<Platform::GameServerClient>(address));

    Nimbra::AccountSettings accounts = config.settings.accounts;
    if (accounts.tenantUrl.empty()) {
        const auto& login = Provide(sandbox.Start<Sandbox::LoginService>(accounts));
        accounts.tenantUrl = login.TenantUrl();
        accounts.platformUrl = login.PlatformUrl();
        for (auto [page, path] : {std::pair{&Nimbra::AccountSettings::supportUrl, "/support"},
                                  {&Nimbra::AccountSettings::privacyUrl, "/privacy"},
                                  {&Nimbra::AccountSettings::termsUrl, "/terms"},
                                  {&Nimbra::AccountSettings::licenceUrl, "/licence"},
                                  {&Nimbra::AccountSettings::ratingSealUrl, "/rating-seal"},
                                  {&Nimbra::AccountSettings::deleteAccountUrl, "/delete-account"},
                                  {&Nimbra::AccountSettings::findToyUrl, "/find-toys"}}) {
            if ((accounts.*page).empty())
                accounts.*page = login.PageUrl(path);
        }
    }
    // Must follow the block above: an empty video URL then picks up the support page that was just
    // filled in.
    if (accounts.videoUrl.empty())
        accounts.videoUrl = accounts.supportUrl;
    Provide(std::make_shared<Nimbra::AccountSettings>(accounts));
}

} // namespace Main
