#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "gamedata/cars/car_instance_data.h"

namespace Gameplay {
class CarLevelUpAnimationBehaviour;
}

namespace Nimbra {

/// Shows a car's progress level on the badge of its tier, and celebrates when the level grows on screen. With a
/// level-up animation component beside it, that component plays the level-up, and the new level and its badge show
/// only when the animation says so.
class CarLevelBadgeSetter : public Component {
public:
    static constexpr int MilestoneLevelsPerCarTier = 10;

    void Bind(Fields& fields) override;
    void OnStart() override;
    /// A level that was waiting for its animation shows at once.
    void OnDisable() override;

    void SetCarLevelBadge(const CarInstanceData& car, bool isInstance);
    /// Plays nothing for a level that does not exist.
    void PlayLevelUpAnimation(int targetLevel);

private:
    /// The state that a level-up to the level plays, or none for a level that does not exist.
    static const char* LevelUpState(int targetLevel);
    /// Shows the badge of the tier (none for -1) with the level on it.
    void ShowLevel(int tier, int level);
    Routine ShowLevelWhenReady(std::string playing, int tier, int level);

    bool _hideWhenLevelZero = true;
    /// By tier. Each one's first child is its level text.
    std::vector<Ref<SceneObject>> _badges;
    Ref<Image> _electricity;
    std::array<Color, 5> badgeEffectColors;
    Ref<Animator> _animator;
    bool _isInitialised = false;
    Ref<SceneObject> _currentBadge;
    Ref<Gameplay::CarLevelUpAnimationBehaviour> _levelUp;
    RoutineHandle _waitingLevel;
    /// The level that waits for its animation, or -1.
    int _pendingLevel = -1;
    int _pendingTier = -1;
};

} // namespace Nimbra
