#pragma once

#include "frontend/garage/car_upgrade_panel.h"
#include "gamedata/cars/car_instance_data.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class AudioManagerButtonAudioBehaviour;
struct BackendResult;

/// The card that stands beside the AR car: the race record and odometer as dials, the four statistics, and the
/// upgrade for soft currency through the game server, shown on the AR car when it succeeds. It works on the car that
/// the blackboard names, looked up in the inventory whenever it is needed.
class ARWorldUIBehaviour : public Component {
public:
    static constexpr int TopLevel = 50;
    static constexpr float UpgradeCopyScale = 1.02f;
    static constexpr const char* AnalyticsReason = "ARWorldUpgrade";

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;

    /// `isInitView` sets the statistics as they are; otherwise the bars of those that grew play and then show them.
    void SetupCarInfo(const CarInstanceData& car, bool isInitView);
    void OnRequestUpgrade();
    void HideHubUI();
    void ShowHubUI();
    bool RequestingUpgrade() const { return static_cast<bool>(RankUpRequestResult); }
    bool IsUpgradeAnimationRunning() const { return isUpgradeAnimationRunning; }

private:
    static std::optional<CarInstanceData> ReadCar();
    void PopulateDials(const CarInstanceData& car);
    void ShowStats(const CarUpgradeStatsSliders::Stats& stats, bool isInitView, float* delay);
    Routine UpdateStatAddText(float delay, CarData car);
    Routine ProcessUpgradeResult(std::shared_ptr<BackendResult> request);
    Routine ShowPurchaseBox();
    Routine RunUpgradeEffect(std::shared_ptr<BackendResult> request);
    void PlayClick(bool alternative) const;
    void DestroyEffects();

    Ref<Text> _totalRaces, _racesWon, _totalRacesNext, _racesWonNext, _topMph;
    Ref<Image> _speedSlider;
    Ref<SceneObject> _mileometerGroup;
    Ref<CarUpgradeStatsSliders> _carUpgradeStatsSliders;
    Ref<Text> _speedText, _accelText, _handlText, _boostText;
    Ref<Text> _speedStatAddText, _accelStatAddText, _handlStatAddText, _boostStatAddText;
    Ref<Animator> _statSlidersAnimator;
    Ref<Button> UpgradeButton;
    Ref<Text> _upgradeCost;
    Ref<SceneObject> _upgradeLocked;
    Ref<SceneObject> _glimmer;
    std::vector<Ref<SceneObject>> _maxRankContent;
    CarUpgradeAnimationProperties _animationProperties;
    Ref<Animator> HideHubUIAnimator;

    std::shared_ptr<BackendResult> RankUpRequestResult;
    Ref<AudioManagerButtonAudioBehaviour> UpgradeAudioBehaviour;
    bool isUpgradeAnimationRunning = false;
    RoutineHandle _addTextRoutine;
    Ref<SceneObject> _preEffect;
    Ref<SceneObject> _carCopy;
};

} // namespace Nimbra
