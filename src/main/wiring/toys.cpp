#include "sandbox/toys/toys.h"

#include "devicelink/sdk/sdk_settings.h"
#include "main/wiring/wiring.h"
#include "sandbox/releases/release_service.h"
#include "sandbox/server_thread.h"
#include "sandbox/toys/portal.h"
#include "sandbox/toys/toy_bench.h"

namespace Main {
using namespace Engine;

namespace {

/// The garage play-set experience wants portals on 1.4.5 at least; the stand-in release service offers that release
/// to the older firmware that the toy bench can put on its portal.
void OfferPylexFirmware(Sandbox::ReleaseService& releases) {
    constexpr std::string_view Version = "1.4.5";
    Bytes image = ToBytes(Sandbox::FirmwareHeader(Version));
    // About the size of a real image, so that the transfer's progress can be followed.
    image.resize(24000, 0x5a);
    releases.Publish("qelvo-portal-release", std::string(Version), image);
}

} // namespace

void WireToys(const LaunchConfig& config) {
    const auto toys = std::make_shared<Sandbox::Toys>(Service<Runtime>(), config.clock);
    Provide(toys);
    Provide(std::shared_ptr<Platform::BleKitBridge>(toys, &toys->bluetooth));
    Provide(std::shared_ptr<Platform::NfcReader>(toys, &toys->nfc));
    Provide(std::make_shared<Sandbox::ToyBench>(Service<Runtime>()));

    const Settings::Devices& settings = config.settings.devices;
    auto& sdk = Provide(std::make_shared<Kolo::SdkSettings>(settings.updateHost, std::to_string(settings.updatePort),
                                                            settings.manufacturingPublicKey));
    if (sdk.manufacturingPublicKey.empty())
        sdk.manufacturingPublicKey = toys->manufacturerKey.PublicPoint();
    if (sdk.updateHost.empty()) {
        auto& releases = Provide(Service<Sandbox::ServerThread>().Start<Sandbox::ReleaseService>());
        sdk.updateHost = "127.0.0.1";
        sdk.updatePort = std::to_string(releases.Port());
        if (config.pylex)
            OfferPylexFirmware(releases);
    }
}

} // namespace Main
