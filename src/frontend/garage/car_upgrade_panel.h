#pragma once

#include "frontend/cards/car_stats_sliders.h"

namespace Engine {
class Animator;
class Button;
class Material;
class Text;
} // namespace Engine

namespace Nimbra {

class AudioManagerButtonAudioBehaviour;
class AudioManagerGenericAudioBehaviour;
class CarRepresentationViewBehaviour;
class Garage;
class tooltip;
class tooltipsActive;
struct BackendResult;

/// The settings of the upgrade's show on the car in the showroom.
struct CarUpgradeAnimationProperties {
    void Bind(Fields& fields);

    float CarUpgradeAnimationDelay = 0.9f;
    float CarAndFloorAnimationOverlapLength = 0.3f;
    float CarUpgradeAnimationLength = 1;
    float CarUpgradeAnimationFadeInSpeed = 1;
    std::shared_ptr<Material> CarUpgradeMaterial;
    Ref<AudioManagerGenericAudioBehaviour> CarUpgradeSound;
    Ref<AudioManagerGenericAudioBehaviour> CarFinalUpgradeSound;
    std::shared_ptr<Material> CarFinalUpgradeMaterial;
    std::shared_ptr<Template> PreUpgradeEffect;
    std::shared_ptr<Template> FinalPreUpgradeEffect;
};

/// The car panel of the car hub: the car's card, its four statistics now and at the next level, and the upgrade, which
/// the server carries out for soft currency. The hub tells it which car it shows and whether a race is starting.
class CarUpgradePanel : public Component {
public:
    static constexpr int MaxLevel = CarSeriesDefinition::MaxLevel;
    /// A car of rank r can be upgraded up to level 10 r.
    static constexpr int LevelsPerRank = CarSeriesDefinition::LevelsPerRank;

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnDestroy() override;

    /// `initial` when the hub has just been made; later calls follow changes of the car and animate what grew.
    void SetupCarInfo(const CarInstanceData& car, bool initial);

    /// While it holds, upgrades are refused: a race is being started.
    std::function<bool()> IsRaceStarting = [] { return false; };
    /// After a successful upgrade, for the hub's rating and rival bar.
    std::function<void()> OnUpgraded = [] {};
    /// The showroom that shows the car, for the upgrade's show.
    std::function<std::shared_ptr<Garage>()> Showroom = [] { return std::shared_ptr<Garage>(); };
    /// The hub is preparing the car for a race, which lets the upgrade's tooltips show.
    bool _garagePreRace = false;

    /// Stops the request's handling and the show, as the hub does when it is left.
    void StopUpgrade();

    bool IsCheckingUpgrade() const { return _isCheckingUpgrade; }
    bool IsUpgradeAnimationRunning() const { return isUpgradeAnimationRunning; }

private:
    struct StatTexts {
        Ref<Text> value;
        Ref<Text> gain;
    };

    std::array<StatTexts, 4> Stats() const;
    static std::array<int, 4> InOrder(const CarUpgradeStatsSliders::Stats& stats);
    void ShowStats(const CarUpgradeStatsSliders::Stats& stats, bool initial, float* gainDelay);
    void ApplyTooltipRule(bool canUpgrade);
    void OnRequestUpgrade();
    Routine UpdateStatAddText(float delay, CarUpgradeStatsSliders::Stats shown, CarData car);
    Routine ProcessUpgradeResult(std::shared_ptr<BackendResult> request);
    Routine ShowPurchaseBox();
    Routine RunUpgradeAnimation();
    void PlayClick(bool alternative) const;
    void DestroyEffects();

    Ref<CarRepresentationViewBehaviour> _carCard;
    Ref<CarUpgradeStatsSliders> _carUpgradeStatsSliders;
    Ref<Button> UpgradeButton;
    CarUpgradeAnimationProperties _animationProperties;
    Ref<SceneObject> _glimmer;
    std::vector<Ref<SceneObject>> _maxRankContent;
    Ref<SceneObject> _upgradeLocked;
    Ref<Text> _upgradeCost;
    Ref<Animator> _statSlidersAnimator;
    Ref<Text> _speedText, _accelText, _handlText, _boostText;
    Ref<Text> _speedStatAddText, _accelStatAddText, _handlStatAddText, _boostStatAddText;
    Ref<tooltip> _PRToolTip;
    Ref<tooltip> _upgradeToolTip;
    Ref<tooltipsActive> _tooltipsActive;

    std::shared_ptr<BackendResult> RankUpRequestResult;
    bool _isCheckingUpgrade = false;
    bool isUpgradeAnimationRunning = false;
    Ref<AudioManagerButtonAudioBehaviour> UpgradeAudioBehaviour;
    RoutineHandle _statAddRoutine;
    Ref<SceneObject> _preUpgradeEffect;
    Ref<SceneObject> _outlineCopy;
};

} // namespace Nimbra
