#include "backend/accounts/account_replies.h"
#include "backend/backend_manager.h"
#include "backend/server/state_update.h"
#include "engine/data/resources.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "main/game_instance.h"

namespace {
using namespace Nimbra;

/// The inventory takes what the server says against the catalogue that the game ships with.
void PrepareOnce() {
    static const Engine::Runtime runtime(std::make_shared<Engine::WallClock>());
    static const bool loaded = [] {
        Engine::Resources::AddRoot(Main::GameInstance::ShareFolder() / "assets");
        Engine::Resources::AddRoot(Main::GameInstance::ShareFolder() / "resources");
        SetCatalogue(BackendManager::LoadDefaultDefinitions(false));
        return true;
    }();
    (void)loaded;
}

} // namespace

/// Whatever the game server or the login service answers is read safely, and a state update is taken into the
/// inventory without harm.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareOnce();
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    ReadServerReply<ServerSetupResponse>(reply);
    ReadServerReply<ServerChallengeEndResponse>(reply);
    ReadServerReply<ServerBuyProductResponse>(reply);
    Platform::FromJsonText<BootResponse>(reply);
    Platform::FromJsonText<GuestUpgradeResponse>(reply);
    Platform::FromJsonText<MigrateResponse>(reply);
    Platform::FromJsonText<ChildToGuestRes>(reply);
    if (const auto update = ReadServerReply<ServerStateUpdate>(reply)) {
        PlayerInventory::InitBoot(*update);
        PlayerInventory::SyncInventory(*update);
        PlayerInventory::GetAllCarData();
        PlayerInventory::Shutdown();
    }
    return 0;
}
