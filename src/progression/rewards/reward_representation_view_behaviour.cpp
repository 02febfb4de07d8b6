/*
 * Fills a reward card from one RewardData and runs the count-up that blueprint rewards get.
 * SetData stops a running count, stores the reward, then sets the car card, the amount and the
 * currency picture in turn. The count-up lives on the shared RoutineRunner rather than on the
 * card, so it has to be stopped when the card gets new data, is cleared or is destroyed. Its end
 * is published through _animationFinished, which the reward collection waits on before it shows
 * the next card. SetPrPlus is a separate way in that stores no reward.
 */
#include "progression/rewards/reward_representation_view_behaviour.h"

#include "app/core/routine_runner.h"
#include "audio/ui_audio.h"
#include "engine/animation/animator.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_data.h"
#include "gamedata/showdowns/showdown_manager.h"

namespace Nimbra {
namespace {

// Animator speeds for the count-up: it begins at a quarter speed and eases towards the top speed
// without passing it.
constexpr float FirstCountSpeed = 0.25f;
constexpr float TopCountSpeed = 12;

// A blueprint's Type is a car's key, so casting it to a currency would give a meaningless value;
// the empty result keeps such rewards out of ShowCurrency.
std::optional<Currencies> CurrencyOf(const RewardData& reward) {
    if (reward.IsBlueprint())
        return std::nullopt;
    return static_cast<Currencies>(reward.Type);
}

/// The player's own car of the model when there is one, so that its card looks owned; else the model's card.
CarData DigitalCard(int64_t apn) {
    for (const CarInstanceData& car : PlayerInventory::DigitalCarInstanceData()) {
        if (car.APN == apn)
            return CarData(car);
    }
    return CarData(apn, CarInstanceType::Digital);
}

// Maps 0, 0.5 and 1 to themselves with flat ends. It expects t between 0 and 1, which the caller
// ensures by clamping.
float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
}

} // namespace

REGISTER_COMPONENT(RewardRepresentationViewBehaviour);

void RewardRepresentationViewBehaviour::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    fields.Optional("_rewardRepresentationType", _rewardRepresentationType);
    fields.Optional("_rewardAmountText", _rewardAmountText);
    fields.Optional("_rewardAmountTextFormat", _rewardAmountTextFormat);
    fields.Optional("_currencyImage", _currencyImage);
    fields.Optional("_SCImages", _SCImages);
    fields.Optional("_SCThresholds", _SCThresholds);
    fields.Optional("_HCImages", _HCImages);
    fields.Optional("_HCThresholds", _HCThresholds);
    fields.Optional("_PRplusImage", _PRplusImage);
    fields.Optional("_PRplusQelvoIcon", _PRplusQelvoIcon);
    fields.Optional("_currencyIcons", _currencyIcons);
    fields.Optional("_currencyIcon", _currencyIcon);
    fields.Optional("_iconImage", _iconImage);
    fields.Optional("_currencySpriteCircle", _currencySpriteCircle);
    fields.Optional("_currencySpriteCarTeamIcon", _currencySpriteCarTeamIcon);
    fields.Optional("_teamRepresentation", _teamRepresentation);
    fields.Optional("_carRepresentation", _carRepresentation);
    fields.Optional("_blueprintAnimator", _blueprintAnimator);
    fields.Optional("_animatorButton", _animatorButton);
    fields.Optional("_audioBehaviour", _audioBehaviour);
    fields.Optional("_alreadyClaimedIcon", _alreadyClaimedIcon);
}

void RewardRepresentationViewBehaviour::OnDestroy() {
    StopCountUp();
}

void RewardRepresentationViewBehaviour::SetData(RewardData reward) {
    // Has to come first: ShowAmount may start a new count, which a later stop would end, and an
    // old one left running would go on writing to the same text.
    StopCountUp();
    RepresentationViewBehaviour::SetData(reward);
    ShowCarCard(reward);
    ShowAmount(reward);
    if (const std::optional<Currencies> currency = CurrencyOf(reward))
        ShowCurrency(reward, *currency);
}

void RewardRepresentationViewBehaviour::ClearData() {
    StopCountUp();
    ResetData();
    Engine::Show(_carRepresentation, false);
    Engine::Show(_rewardAmountText, false);
}

void RewardRepresentationViewBehaviour::ShowRewardAsClaimed(bool claimed) {
    Show(_alreadyClaimedIcon, claimed);
}

void RewardRepresentationViewBehaviour::SetPrPlus(int64_t apn, bool isQelvoCar) {
    // For a model missing from the catalogue, or a template without a car card, the car and the
    // amount stay as they were and just the icon below is set.
    if (_carRepresentation && CarData::APNExists(apn)) {
        _carRepresentation->GetObject().SetActive(true);
        _carRepresentation->SetData(DigitalCard(apn));
        // The picture is the digital card in both cases; the kind of car matters for the boost,
        // which is looked up by series.
        const CarData series(apn, isQelvoCar ? CarInstanceType::Physical : CarInstanceType::Digital);
        // A boost of the rating reads as one ("+75"), not as a count of something.
        SetText(_rewardAmountText, "+" + std::to_string(series.SeriesDefinition().PRPlusAmount));
    }
    Show(_PRplusQelvoIcon, isQelvoCar);
}

void RewardRepresentationViewBehaviour::StopAnimations() {
    StopCountUp();
    // The count may have been stopped midway, so the full amount is written out.
    if (HasData())
        ShowAmountText(std::to_string(Data().Value));
    Engine::Show(_animatorButton, false);
    // Set after StopCountUp, which clears the flag; in the opposite order a collection waiting for
    // this card would not move on.
    _animationFinished = true;
}

void RewardRepresentationViewBehaviour::ShowCarCard(const RewardData& reward) {
    if (!_carRepresentation)
        return;
    // A key that names no car of the catalogue has no card to show.
    const bool shown = reward.IsBlueprint() && CarData::APNExists(reward.Type);
    _carRepresentation->GetObject().SetActive(shown);
    if (shown)
        _carRepresentation->SetData(DigitalCard(reward.Type));
}

void RewardRepresentationViewBehaviour::ShowAmount(const RewardData& reward) {
    if (!_rewardAmountText)
        return;
    Engine::Show(_rewardAmountText, true);
    if (!reward.IsBlueprint()) {
        ShowAmountText(std::to_string(reward.Value));
        return;
    }
    // Matches the starting count of 1 that is handed to PlayAnimation below.
    ShowAmountText("1");
    if (_animatorButton) {
        // A card can be filled more than once, so the old handler is removed first and one click
        // calls StopAnimations once.
        _animatorButton->OnClick.RemoveAll(this);
        _animatorButton->OnClick.Add(this, &RewardRepresentationViewBehaviour::StopAnimations);
        Engine::Show(_animatorButton, true);
    }
    _animRoutine = RoutineRunner::StartRoutine(PlayAnimation(reward.Value, 1, FirstCountSpeed));
}

void RewardRepresentationViewBehaviour::ShowCurrency(const RewardData& reward, Currencies currency) {
    const auto index = static_cast<size_t>(currency);
    // The currency's value doubles as the index; one beyond the list leaves the icon as it was.
    if (_currencyIcon && index < _currencyIcons.size())
        _currencyIcon->SetSprite(_currencyIcons[index]);
    switch (currency) {
    case Currencies::Soft:
        ShowByThreshold(_SCImages, _SCThresholds, reward.Value);
        break;
    case Currencies::Hard:
        ShowByThreshold(_HCImages, _HCThresholds, reward.Value);
        break;
    case Currencies::Showdown:
        ShowShowdownCurrency();
        break;
    case Currencies::PRPlus:
        SetSprite(_currencyImage, _PRplusImage);
        break;
    // These have no pictures by amount: the card shows the currency's own, and the amount. A showdown prize's key
    // names no car, so neither is there a car's card.
    case Currencies::ShowdownPrize:
    case Currencies::Refuel:
    case Currencies::Blueprint:
        if (_currencyImage && index < _currencyIcons.size())
            _currencyImage->SetSprite(_currencyIcons[index]);
        break;
    }
}

void RewardRepresentationViewBehaviour::ShowByThreshold(const std::vector<Sprite>& images,
                                                        const std::vector<int>& thresholds, int amount) const {
    if (!_currencyImage)
        return;
    // Searches from the highest threshold down, so the thresholds must ascend. With 0, 100 and
    // 500, an amount of 250 fails 500, passes 100 and gets the second image. An amount below the
    // first threshold keeps the current picture. Lists of different lengths are read up to the
    // shorter one, and the test before the decrement ends the unsigned index at 0.
    for (size_t i = std::min(images.size(), thresholds.size()); i-- > 0;) {
        if (amount >= thresholds[i]) {
            _currencyImage->SetSprite(images[i]);
            return;
        }
    }
}

void RewardRepresentationViewBehaviour::ShowShowdownCurrency() {
    const std::shared_ptr<ShowdownManager>& showdowns = PlayerInventory::ShowdownManager();
    if (!showdowns)
        return;
    const ShowdownData showdown(showdowns->ActiveShowdown());
    const std::optional<ShowdownTeamData> chosen = showdown.ChosenTeam();
    // Team A stands in when the player has chosen no team, as well as when it is forced.
    const ShowdownTeamData team = chosen && !_forceFTUETeam ? *chosen : showdown.TeamAData();
    if (_teamRepresentation)
        _teamRepresentation->SetData(team);
    const std::shared_ptr<ShowdownTeamDefinition> look = team.UIInfo();
    if (_currencyIcon && look)
        _currencyIcon->SetSprite(look->CurrencyIcon);
    // Both looks are set each time, so a card reused for a team of the other kind does not keep
    // the old one's elements.
    Engine::Show(_iconImage, !team.IsCarTeam());
    Engine::Show(_currencySpriteCircle, !team.IsCarTeam());
    Engine::Show(_currencySpriteCarTeamIcon, team.IsCarTeam());
    // The collection plays a card's sound after SetData, so a path set here is in place by then.
    if (_audioBehaviour && look)
        _audioBehaviour->ClipPath = look->CurrencyRewardClipPath;
}

void RewardRepresentationViewBehaviour::ShowAmountText(const std::string& amount) const {
    SetText(_rewardAmountText, Format(_rewardAmountTextFormat, amount));
}

// Leaves an empty handle behind, so it can be called repeatedly. The flag is cleared so that an
// earlier count's end is not taken for the next one's; for a currency reward it stays false unless
// StopAnimations is called.
void RewardRepresentationViewBehaviour::StopCountUp() {
    RoutineRunner::StopRoutine(std::exchange(_animRoutine, {}));
    _animationFinished = false;
}

// For a total of 3 that starts at 1, the text goes to 2 after the short first wait and to 3 after
// one repeat; a further repeat then plays out before the count passes the total and the card is
// finished. A total of 1 ends after the first wait with its text unchanged.
Routine RewardRepresentationViewBehaviour::PlayAnimation(int countTotal, int count, float animSpeed) {
    co_await RealSeconds{0.01};
    for (bool first = true;; first = false) {
        // Tested on each round, since the animator is optional and may go during a wait; the total
        // is then shown without counting.
        if (!_blueprintAnimator) {
            ShowAmountText(std::to_string(countTotal));
            _animationFinished = true;
            co_return;
        }
        float wait = 0.1f;
        if (!first) {
            _blueprintAnimator->Play("Repeat", 0, 0.0f);
            // Uses the speed set in the round before: a length of 1 at speed 0.25 gives a wait of
            // 4 seconds. The floor of 0.01 prevents a division by zero.
            wait = _blueprintAnimator->StateLength("Repeat") / std::max(std::abs(_blueprintAnimator->speed), 0.01f);
        }
        ++count;
        // Covers part of the remaining distance to the top speed, depending on the frame time. At
        // 1/60 second the clamped value is about 0.133 and the smoothed one 0.049, which takes
        // 0.25 to about 0.82.
        animSpeed += (TopCountSpeed - animSpeed) * SmoothStep(Math::Clamp01(Time::UnscaledDelta() * 8));
        _blueprintAnimator->speed = animSpeed;
        co_await RealSeconds{wait};
        if (count > countTotal) {
            _animationFinished = true;
            co_return;
        }
        ShowAmountText(std::to_string(count));
    }
}

} // namespace Nimbra
