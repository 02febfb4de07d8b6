#pragma once

#include "gamedata/catalogue/definition_types.h"
#include "gamedata/metagame_data.h"

namespace Nimbra {

/// An amount of a currency, or of one car's blueprints.
class RewardData : public MetagameData {
public:
    RewardData(int64_t key, int amount) : Type(key), Value(amount) {}
    RewardData(Currencies currency, int amount) : RewardData(RewardKey(currency), amount) {}
    explicit RewardData(const RewardMap::value_type& entry) : RewardData(entry.first, entry.second) {}

    static std::vector<RewardData> CreateRewardsList(const RewardMap& rewards);
    /// One entry for each key, in the order in which the keys first occur.
    static std::vector<RewardData> SumRewards(const std::vector<RewardData>& rewards);

    std::string ID() const override { return std::to_string(Type); }
    bool IsBlueprint() const;
    bool operator==(const RewardData& other) const { return Type == other.Type && Value == other.Value; }

    /// The reward key.
    int64_t Type;
    int Value;
};

/// Currencies by key, then blueprints by amount. As a function it is the "less" that sorting takes.
struct RewardDataComparer {
    static int Compare(const RewardData& a, const RewardData& b);
    bool operator()(const RewardData& a, const RewardData& b) const { return Compare(a, b) < 0; }
};

} // namespace Nimbra
