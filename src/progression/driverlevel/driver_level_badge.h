#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/driver_level/driver_level_data.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Nimbra {

class AudioManagerSound;
class NotificationPip;

/// The lowest driver level of each tier, ascending.
class DriverLevelTiersDefinition : public Asset {
public:
    void Bind(Fields& fields) override { fields.Required("_levelForTier", _levelForTier); }

    const std::vector<int>& LevelForTier() const { return _levelForTier; }
    /// How many tiers begin at or below the level; bounds must ascend for that to mean anything.
    int TierOf(int level) const;

private:
    std::vector<int> _levelForTier;
};

/// The player's driver level in a badge of its tier. It follows the player: a rise plays the level-up, a rise into a
/// new tier the tier upgrade, which it announces to its host. Its pip lights while a driver-level reward waits.
class DriverLevelViewBehaviour : public RepresentationViewBehaviour<DriverLevelProgressData> {
public:
    static constexpr const char* SetTierAnimPrefix = "Tier ";
    static constexpr int SetTierLayer = 0;
    static constexpr const char* LevelUpAnim = "LevelUp";
    static constexpr int LevelUpLayer = 1;
    static constexpr const char* BaseTierUpgradeAnimPrefix = "TierUpgrade";
    static constexpr int BaseSetTierUpgradeLayer = 2;
    static constexpr const char* TierUpgradeAnimPrefix = "ToTier";
    static constexpr int SetTierUpgradeLayer = 0;

    void Bind(Fields& fields) override;
    /// A badge that was hidden missed its animations, so it shows where the driver stands now.
    void OnEnable() override;
    void OnDestroy() override;
    /// The tier upgrade's animation calls "SetLevel" when the new number is to show, and may call
    /// "PlayTierUpgradeAudio".
    void OnMessage(std::string_view method, const std::string& argument) override;
    void SetData(DriverLevelProgressData data) override;

    /// Takes the present level and tier as the baseline, and follows the inventory until `DeInitialize`.
    void Initialize();
    void DeInitialize();
    int GetTier() const;
    /// Fresh data, and the look of the tier without animation.
    void SetTier();
    void SetLevel();
    void PlayTierUpgradeAudio();

    Ref<Animator> BaseAnimator() const { return _baseAnimator; }
    Ref<Animator> TierUpgradeAnimator() const { return _tierUpgradeAnimator; }

    Event<> TierUpgradeStarted;
    Event<> TierUpgradeFinished;

private:
    void Refresh();
    void ShowLevel(int level) const;
    bool BaseAnimatorRuns() const;
    Routine EndOfTierUpgrade();

    Ref<Text> _currentLevel;
    Ref<Text> _MaxText;
    Ref<Animator> _baseAnimator;
    Ref<Animator> _tierUpgradeAnimator;
    Ref<NotificationPip> _notificationPip;
    int MaximumDisplayedDriverLevel = 999;
    std::string FmodTierEvent;
    std::shared_ptr<AudioManagerSound> _tierSound;
    std::shared_ptr<DriverLevelTiersDefinition> _driverLevelTiersDefinition;
    int _lastLevel = -1;
    int _lastCachedTier = -1;
    Ref<SceneObject> FirstBadgeTitle, FirstBadgeAltText, BadgeTitle, BadgeAltText;
    bool _initialised = false;
};

} // namespace Nimbra
