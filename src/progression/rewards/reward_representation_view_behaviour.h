#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/rewards/reward_data.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class AudioManagerGenericAudioBehaviour;
class CarRepresentationViewBehaviour;
class ShowdownTeamData;

/// Which kind of reward a card template is made for.
NAMED_ENUM(RewardRepresentationType, Currency, Blueprint, ShowdownCurrency);

/// A card that shows one reward: an amount of a currency with a picture that grows with it, a car's blueprints
/// counted up on the car's card, showdown currency in the look of the player's team, or a car's PR+ boost.
/// Its template decides which elements it has; all are optional.
class RewardRepresentationViewBehaviour : public RepresentationViewBehaviour<RewardData> {
public:
    static constexpr size_t ThresholdCount = 6;

    void Bind(Fields& fields) override;
    void OnDestroy() override;
    /// Stops a count-up that is still running, for the new reward's own.
    void SetData(RewardData reward) override;
    /// Shows no reward: the car card and the amount are hidden and the rest stays as it was.
    void ClearData();

    bool IsBlueprint() const { return HasData() && Data().IsBlueprint(); }
    bool IsAnimFinished() const { return _animationFinished; }
    bool ForceFTUETeam() const { return _forceFTUETeam; }
    /// Showdown-currency cards then show team A of the showdown, whichever team the player has chosen.
    void SetForceFTUETeam(bool force) { _forceFTUETeam = force; }
    void ShowRewardAsClaimed(bool claimed);
    /// Turns the card into the PR+ boost of a model, as a toy car's (series S2) or a digital car's.
    void SetPrPlus(int64_t apn, bool isQelvoCar);
    /// Ends the blueprint count-up at once.
    void StopAnimations();
    /// Shows the car of a blueprint reward as the player has it now: once the blueprints have built the car, its
    /// card is the player's own rather than the model's.
    void RefreshCarCard() {
        if (IsBlueprint())
            ShowCarCard(Data());
    }

private:
    void ShowCarCard(const RewardData& reward);
    void ShowAmount(const RewardData& reward);
    void ShowCurrency(const RewardData& reward, Currencies currency);
    void ShowByThreshold(const std::vector<Sprite>& images, const std::vector<int>& thresholds, int amount) const;
    void ShowShowdownCurrency();
    void ShowAmountText(const std::string& amount) const;
    void StopCountUp();
    Routine PlayAnimation(int countTotal, int count, float animSpeed);

    RewardRepresentationType _rewardRepresentationType = RewardRepresentationType::Currency;
    Ref<Text> _rewardAmountText;
    std::string _rewardAmountTextFormat = "x{0}";
    Ref<Image> _currencyImage;
    std::vector<Sprite> _SCImages = std::vector<Sprite>(ThresholdCount);
    std::vector<int> _SCThresholds = std::vector<int>(ThresholdCount);
    std::vector<Sprite> _HCImages = std::vector<Sprite>(ThresholdCount);
    std::vector<int> _HCThresholds = std::vector<int>(ThresholdCount);
    Sprite _PRplusImage;
    Ref<SceneObject> _PRplusQelvoIcon;
    /// By `Currencies` value.
    std::vector<Sprite> _currencyIcons;
    Ref<Image> _currencyIcon;
    Ref<Image> _iconImage;
    Ref<Image> _currencySpriteCircle;
    Ref<Image> _currencySpriteCarTeamIcon;
    Ref<RepresentationViewBehaviour<ShowdownTeamData>> _teamRepresentation;
    Ref<CarRepresentationViewBehaviour> _carRepresentation;
    Ref<Animator> _blueprintAnimator;
    Ref<Button> _animatorButton;
    Ref<AudioManagerGenericAudioBehaviour> _audioBehaviour;
    Ref<SceneObject> _alreadyClaimedIcon;

    /// The count-up, on the shared runner.
    RoutineHandle _animRoutine;
    bool _forceFTUETeam = false;
    bool _animationFinished = false;
};

} // namespace Nimbra
