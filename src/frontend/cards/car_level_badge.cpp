/*
 * Picks the badge for a car's level and either shows the level at once or holds it back while a
 * level-up animation runs. A held-back level is kept as pending together with its tier, and a
 * routine waits for the animation before showing it. A newer level, or the component being
 * disabled, ends that wait early. Each path to a visible change of badge goes through `ShowLevel`,
 * which also clears the pending level.
 */
#include "frontend/cards/car_level_badge.h"

#include "engine/ui/view_parts.h"
#include "race/visuals/car_visual_effects_system.h"

namespace Nimbra {

REGISTER_COMPONENT(CarLevelBadgeSetter);

void CarLevelBadgeSetter::Bind(Fields& fields) {
    fields.Optional("_hideWhenLevelZero", _hideWhenLevelZero);
    fields.Required("_badges", _badges);
    fields.Required("_electricity", _electricity);
    fields.Required("badgeEffectColors", badgeEffectColors);
}

void CarLevelBadgeSetter::OnStart() {
    _animator = GetComponent<Animator>();
    _levelUp = GetComponent<Gameplay::CarLevelUpAnimationBehaviour>();
}

void CarLevelBadgeSetter::OnDisable() {
    if (_pendingLevel < 0)
        return;
    _waitingLevel.Stop();
    ShowLevel(_pendingTier, _pendingLevel);
}

void CarLevelBadgeSetter::SetCarLevelBadge(const CarInstanceData& car, bool isInstance) {
    const int level = car.ProgressLevel;
    const int count = static_cast<int>(_badges.size());
    const bool hidden = !isInstance || (level == 0 && _hideWhenLevelZero);
    // Level 27 gives tier 2. With five badges, level 50 would give 5 and is held to 4, the last
    // one. An empty badge list gives -1, which shows none.
    const int tier = hidden ? -1 : std::min(level / MilestoneLevelsPerCarTier, count - 1);
    const Ref<SceneObject> badge = tier >= 0 ? _badges[static_cast<size_t>(tier)] : nullptr;

    // Growth is measured against the text on the badge of the new tier, where a text that is no
    // number counts as 0. The first level ever shown does not count as growth.
    const bool grows = badge && _animator && _isInitialised &&
                       ParseNumber<int>(badge->Child(0)->GetComponent<Text>()->GetText()).value_or(0) < level;
    // The same level again, such as from a card's refresh, lets the animation that brings it run on.
    if (grows && level == _pendingLevel)
        return;
    _waitingLevel.Stop();
    _pendingLevel = -1;
    if (grows)
        PlayLevelUpAnimation(level);

    // The number is held back only if the level-up component is there to time it and this
    // component is active; otherwise it shows right away.
    const char* playing = grows && _levelUp && IsActiveAndEnabled() ? LevelUpState(level) : nullptr;
    if (!playing) {
        ShowLevel(tier, level);
        return;
    }
    _pendingLevel = level;
    _pendingTier = tier;
    _waitingLevel = StartRoutine(ShowLevelWhenReady(playing, tier, level));
}

// The state name is taken by value because the routine outlives the call that started it.
Routine CarLevelBadgeSetter::ShowLevelWhenReady(std::string playing, int tier, int level) {
    // The animation's event says when; should it end without one, the level shows then.
    co_await Until{[this, playing] {
        return !_levelUp || _levelUp->ReadyToChangeLevelNumber || _animator->CurrentState().name != playing;
    }};
    ShowLevel(tier, level);
}

void CarLevelBadgeSetter::ShowLevel(int tier, int level) {
    _pendingLevel = -1;
    _currentBadge = nullptr;
    for (int i = 0; const Ref<SceneObject>& badge : _badges) {
        const bool current = i++ == tier;
        Show(badge, current);
        if (current)
            _currentBadge = badge;
    }
    if (!_currentBadge)
        return;
    _currentBadge->Child(0)->GetComponent<Text>()->SetText(std::to_string(level));
    _isInitialised = true;
}

const char* CarLevelBadgeSetter::LevelUpState(int targetLevel) {
    static constexpr std::array NewTierStates{"Bronze", "Silver", "Gold", "Platinum"};
    if (targetLevel < 1 || targetLevel > Constants::MaxCarProgressLevel)
        return nullptr;
    // Level 20 plays "Silver", the second name, and level 25 the ordinary state. Four names and
    // five colours cover levels up to 49, so a higher maximum level needs more of both.
    if (targetLevel % MilestoneLevelsPerCarTier == 0)
        return NewTierStates[static_cast<size_t>(targetLevel / MilestoneLevelsPerCarTier) - 1];
    return Gameplay::CarLevelUpAnimationBehaviour::AnimationState;
}

void CarLevelBadgeSetter::PlayLevelUpAnimation(int targetLevel) {
    const char* state = LevelUpState(targetLevel);
    if (!state)
        return;
    const auto tier = static_cast<size_t>(targetLevel / MilestoneLevelsPerCarTier);
    _electricity->SetColor(badgeEffectColors[tier]);
    // Cleared before the animation starts, since a flag left set by the last level-up would end
    // the new wait at once.
    if (_levelUp)
        _levelUp->ReadyToChangeLevelNumber = false;
    if (_levelUp && std::string_view(state) == Gameplay::CarLevelUpAnimationBehaviour::AnimationState)
        _levelUp->PlayerCarLevelUpAnimation();
    else if (_animator)
        _animator->Play(state, -1, 0.f);
}

} // namespace Nimbra
