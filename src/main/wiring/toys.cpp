#include "sandbox/toys/toys.h"

#include "devicelink/sdk/sdk_settings.h"
#include "main/wiring/wiring.h"
#include "sandbox/releases/release_service.h"
#include "sandbox/server_thread.h"
#include "sandbox/toys/toy_bench.h"

namespace Main {
using namespace Engine;

void WireToys(const LaunchConfig& config) {
    const auto toys = std::make_shared<Sandbox::Toys>(Service<Runtime>(), config.clock);
    Provide(toys);
    // This pointer and the next address a member but share ownership of the whole Toys object,
    // which therefore lives as long as either is held.
    Provide(std::shared_ptr<Platform::BleKitBridge>(toys, &toys->bluetooth));
    Provide(std::shared_ptr<Platform::NfcReader>(toys, &toys->nfc));
    Provide(std::make_shared<Sandbox::ToyBench>(Service<Runtime>()));

    const Settings::Devices& settings = config.settings.devices;
    auto& sdk = Provide(std::make_shared<Kolo::SdkSettings>(settings.updateHost, std::to_string(settings.updatePort),
                                                            settings.manufacturingPublicKey));
    if (sdk.manufacturingPublicKey.empty())
        sdk.manufacturingPublicKey = toys->manufacturerKey.PublicPoint();
    // An empty host replaces the port as well, so a port configured without a host is not used.
    if (sdk.updateHost.empty()) {
        const auto& releases = Provide(Service<Sandbox::ServerThread>().Start<Sandbox::ReleaseService>());
        sdk.updateHost = "127.0.0.1";
        sdk.updatePort = std::to_string(releases.Port());
    }
}

} // namespace Main
