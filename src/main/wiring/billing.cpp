#include "sandbox/billing/billing.h"
#include "gamedata/store/store_manager.h"
#include "main/wiring/wiring.h"
#include "sandbox/server_thread.h"

namespace Main {
using namespace Engine;

/// A desktop has no phone store, so the stand-in sells, and the game is built with its key for every listing.
void WireBilling(const LaunchConfig&) {
    auto listings = std::make_shared<Nimbra::StoreListings>();
    const auto billing =
        std::make_shared<Sandbox::Billing>(Service<Sandbox::ServerThread>().StateFolder(), listings->applicationId);
    Provide<Platform::Billing>(billing);
    Provide(billing);
    for (const char* id : Nimbra::StoreListings::ApplicationIds)
        listings->_androidPublicKeyLookup[id] = billing->PublicKey();
    Provide(listings);
}

} // namespace Main
