#pragma once

#include "backend/shared_enums.h"
#include "game.h"

namespace Nimbra {

/// Gathers the statistics of one play with toy cars, for the request that ends it.
class CarAndPlayerStats {
public:
    using PlayerTable = OrderedMap<Nimbra::PlayerStats, float>;
    /// By the car's instance id.
    using CarTable = OrderedMap<std::string, OrderedMap<Nimbra::CarStats, float>>;

    void AddPlayerStat(Nimbra::PlayerStats stat, float value) { _playerStats[stat] += value; }
    void SetPlayerStat(Nimbra::PlayerStats stat, float value) { _playerStats[stat] = value; }
    /// False, recording nothing, unless the tag is that of a car that the player has scanned.
    bool AddCarStat(std::string_view uid, Nimbra::CarStats stat, float value);
    bool SetCarStat(std::string_view uid, Nimbra::CarStats stat, float value);

    const PlayerTable& PlayerStats() const { return _playerStats; }
    const CarTable& CarStats() const { return _carStats; }

private:
    float* FindCarStat(std::string_view uid, Nimbra::CarStats stat);

    PlayerTable _playerStats;
    CarTable _carStats;
};

} // namespace Nimbra
