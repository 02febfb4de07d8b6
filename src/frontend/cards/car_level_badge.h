#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "gamedata/cars/car_instance_data.h"

namespace Nimbra {

/// Shows a car's progress level on the badge of its tier, and celebrates when the level grows on screen.
class CarLevelBadgeSetter : public Component {
public:
    static constexpr int MilestoneLevelsPerCarTier = 10;

    void Bind(Fields& fields) override;
    void OnStart() override { _animator = GetComponent<Animator>(); }

    void SetCarLevelBadge(const CarInstanceData& car, bool isInstance);
    /// Plays nothing for a level that does not exist.
    void PlayLevelUpAnimation(int targetLevel);

private:
    bool _hideWhenLevelZero = true;
    /// By tier. Each one's first child is its level text.
    std::vector<Ref<SceneObject>> _badges;
    Ref<Image> _electricity;
    std::array<Color, 5> badgeEffectColors;
    Ref<Animator> _animator;
    bool _isInitialised = false;
    Ref<SceneObject> _currentBadge;
};

} // namespace Nimbra
