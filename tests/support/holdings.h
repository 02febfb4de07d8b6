/*
 * Takes comparable pictures of what the player owns from two sides, so that a test can check that
 * game and server agree. The server's side is taken first, because its currency keys decide which
 * currencies are looked up in the game.
 */
#pragma once

#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"

#include <map>
#include <ostream>

namespace Testing {

/// The player's currencies and cars as the game shows them and as the server keeps them.
struct Holdings {
    std::map<int64_t, int> currencies;
    size_t digitalCars = 0;
    size_t physicalCars = 0;

    bool operator==(const Holdings&) const = default;

    static Holdings OnServer() {
        const Sandbox::PlayerState player = Engine::Service<Sandbox::GameServer>().Player();
        Holdings holdings{.digitalCars = player.ownedCars.size(), .physicalCars = player.scannedCars.size()};
        // Zero amounts are left out, so a currency at 0 equals one that the server does not list.
        for (const auto& [key, amount] : player.currencies) {
            if (amount != 0)
                holdings.currencies[key] = amount;
        }
        return holdings;
    }

    /// The currencies that the server names, as the game has them.
    static Holdings InGame(const Holdings& onServer) {
        Holdings holdings{.digitalCars = Nimbra::PlayerInventory::DigitalCarInstanceData().size(),
                          .physicalCars = Nimbra::PlayerInventory::PhysicalCarInstanceData().size()};
        for (const auto& [key, amount] : onServer.currencies)
            holdings.currencies[key] = Nimbra::PlayerInventory::GetCurrencyOwned(key);
        return holdings;
    }
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of Holdings.
inline void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << holdings.digitalCars << " digital and " << holdings.physicalCars << " physical cars, currencies";
    for (const auto& [key, amount] : holdings.currencies)
        *out << " " << key << ":" << amount;
}

} // namespace Testing
