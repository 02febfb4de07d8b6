#pragma once

#include "gamedata/catalogue/definition_types.h"

namespace Nimbra {

/// A task with its reward.
struct MissionDefinition {
    std::string Id;
    std::string Name;
    /// The set it belongs to, if any.
    std::string TargetedMissionsId;
    MissionCategories MissionCategory{};
    FixedArray<std::string> DescriptionParameters;
    FixedArray<bool> DescriptionParameterIsLocKey;
    RewardMap Rewards;
    std::vector<std::string> ObjectiveIds;
    std::string Description;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("TargetedMissionsId", TargetedMissionsId);
        visit("MissionCategory", MissionCategory);
        visit("DescriptionParameters", DescriptionParameters);
        visit("DescriptionParameterIsLocKey", DescriptionParameterIsLocKey);
        visit("Rewards", Rewards);
        visit("ObjectiveIds", ObjectiveIds);
        visit("Description", Description);
    }
};

/// What a mission or activity measures up to.
struct ObjectiveDefinition {
    std::string Id;
    float Goal = 0;
    ValueCategories GoalCategory{};

    void Members(auto& visit) {
        visit("Id", Id);
        visit("Goal", Goal);
        visit("GoalCategory", GoalCategory);
    }
};

/// A themed set of missions with a prize for finishing enough of them.
struct TargetedMissionDefinition {
    std::string Id;
    std::string ResourceId;
    int RewardGoalCount = 0;
    RewardMap Rewards;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("ResourceId", ResourceId);
        visit("RewardGoalCount", RewardGoalCount);
        visit("Rewards", Rewards);
    }
};

/// A task that earns points for the player's team.
struct ShowdownActivityDefinition {
    std::string Id;
    std::string Name;
    Tiers Tier{};
    RewardMap Rewards;
    std::vector<std::string> ObjectiveIds;
    MissionCategories ActivityCategory{};
    std::string Description;
    FixedArray<std::string> DescriptionParameters;
    FixedArray<bool> DescriptionParameterIsLocKey;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("Tier", Tier);
        visit("Rewards", Rewards);
        visit("ObjectiveIds", ObjectiveIds);
        visit("ActivityCategory", ActivityCategory);
        visit("Description", Description);
        visit("DescriptionParameters", DescriptionParameters);
        visit("DescriptionParameterIsLocKey", DescriptionParameterIsLocKey);
    }
};

/// The price of opening a tier of activities.
struct ShowdownActivityTierDefinition {
    Tiers id{};
    RewardMap unlockCost;

    void Members(auto& visit) {
        visit("id", id);
        visit("unlockCost", unlockCost);
    }
};

/// What a showdown pays on reaching a number of points.
struct ProgressRewardDefinition {
    int Threshold = 0;
    int64_t Reward = 0;
    int RewardCount = 0;

    void Members(auto& visit) {
        visit("Threshold", Threshold);
        visit("Reward", Reward);
        visit("RewardCount", RewardCount);
    }
};

/// The rewards along a showdown's way.
struct ShowdownProgressTrackerDefinition {
    std::string Id;
    std::vector<ProgressRewardDefinition> ProgressRewards;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("ProgressRewards", ProgressRewards);
    }
};

/// Names a team's presentation asset.
struct TeamDefinition {
    std::string ResourceId;

    void Members(auto& visit) { visit("ResourceId", ResourceId); }
};

} // namespace Nimbra
