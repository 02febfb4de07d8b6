#include "frontend/cards/car_level_badge.h"

#include "engine/ui/view_parts.h"

namespace Nimbra {

REGISTER_COMPONENT(CarLevelBadgeSetter);

void CarLevelBadgeSetter::Bind(Fields& fields) {
    fields.Optional("_hideWhenLevelZero", _hideWhenLevelZero);
    fields.Required("_badges", _badges);
    fields.Required("_electricity", _electricity);
    fields.Required("badgeEffectColors", badgeEffectColors);
}

void CarLevelBadgeSetter::SetCarLevelBadge(const CarInstanceData& car, bool isInstance) {
    const int level = car.ProgressLevel;
    const int count = static_cast<int>(_badges.size());
    const bool hidden = !isInstance || (level == 0 && _hideWhenLevelZero);
    const int tier = hidden ? -1 : std::min(level / MilestoneLevelsPerCarTier, count - 1);

    _currentBadge = nullptr;
    for (int i = 0; const Ref<SceneObject>& badge : _badges) {
        const bool current = i++ == tier;
        Show(badge, current);
        if (current)
            _currentBadge = badge;
    }
    if (!_currentBadge)
        return;

    const Ref<Text> levelText = _currentBadge->Child(0)->GetComponent<Text>();
    if (_animator && _isInitialised && ParseNumber<int>(levelText->GetText()).value_or(0) < level)
        PlayLevelUpAnimation(level);
    levelText->SetText(std::to_string(level));
    _isInitialised = true;
}

void CarLevelBadgeSetter::PlayLevelUpAnimation(int targetLevel) {
    static constexpr std::array NewTierStates{"Bronze", "Silver", "Gold", "Platinum"};
    if (targetLevel < 1 || targetLevel > Constants::MaxCarProgressLevel)
        return;

    const auto tier = static_cast<size_t>(targetLevel / MilestoneLevelsPerCarTier);
    _electricity->SetColor(badgeEffectColors[tier]);
    if (_animator)
        _animator->Play(targetLevel % MilestoneLevelsPerCarTier == 0 ? NewTierStates[tier - 1] : "LevelUp", -1, 0.f);
}

} // namespace Nimbra
