#include "sandbox/game_server/call.h"
#include "sandbox/game_server/player_store.h"

namespace Sandbox {
namespace {

void Boot(Call& call) {
    call.extra = {{"success", true}, {"state", Platform::ToJson(call.reply)}};
}
REGISTER_CALL(KoloAuth, Boot);

void SetUp(Call& call) {
    ServerStateUpdate& reply = call.reply;
    const std::initializer_list<ServerStateUpdateBase*> everything = {
        &reply.ownedCarsUpdate,          &reply.sessionCarsUpdate,        &reply.currenciesUpdate,
        &reply.scannedCarApnsUpdate,     &reply.reclaimedCarApnsUpdate,   &reply.loopwayUpdate,
        &reply.campaignUpdate,           &reply.seasonalCareersUpdate,    &reply.productsUpdate,
        &reply.softCurrencyOffersUpdate, &reply.hardCurrencyOffersUpdate, &reply.stats,
        &reply.playerSettingsUpdate,     &reply.missionsUpdate,           &reply.showdownUpdate,
        &reply.announcementsUpdate};
    for (ServerStateUpdateBase* part : everything)
        part->update = ServerUpdates::Full;
    reply.saveUpdate = call.player.save;
    call.player.isSetUp = true;
}
REGISTER_CALL(Setup, SetUp);

/// The sandbox has no legacy backend to bring anything over from.
void MigratePlayer(Call& call) {
    call.extra = {{"requiresMigration", false}};
}
REGISTER_CALL(MigratePlayer, MigratePlayer);

/// A new account takes the guest's progress over. One that has its own is left as it is: the game asks the player, and
/// on a yes switches to a device id that leads to the account, so that it need not ask again.
void UpgradeGuest(Call& call) {
    std::string deviceId = call.Get<std::string>("deviceId");
    std::optional<PlayerState> guest = call.store.FindByIdentity("device", deviceId);
    if (!guest || guest->id == call.player.id)
        return;

    const bool destructive = call.player.isSetUp;
    if (destructive) {
        deviceId = Random::NewGuid();
        call.store.Link("device", deviceId, call.player.id);
    } else {
        call.store.Absorb(call.player.id, guest->id);
        guest->displayName = call.player.displayName;
        call.player = *guest;
    }
    call.extra = {{"guestDeviceId", deviceId}, {"destructive", destructive}};
}
REGISTER_CALL(GuestUpgrade, UpgradeGuest);

} // namespace
} // namespace Sandbox
