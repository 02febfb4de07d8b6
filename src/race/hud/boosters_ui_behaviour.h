#pragma once

#include "race/car/booster_definition.h"
#include "race/car/car_instruments.h"

namespace Gameplay {

/// The race screen's row of held boosters: a tinted picture for each slot, and a fill that shows the next one
/// recharging.
class BoostersUIBehaviour : public Component, public IBoosterCounter {
public:
    static constexpr std::string_view DefinitionPath = "Definitions/Gameplay/BoosterDefinition";

    void Bind(Fields& fields) override;
    /// Hands itself to the player car's boost controller.
    void OnStart() override;
    void OnUpdate() override;

    void Reset() override;
    void AddBooster() override;
    void RemoveBooster() override;
    void ActivateBoostButton() { TintBoostButtons(availableTint); }
    void DeactivateBoostButton() { TintBoostButtons(unavailableTint); }

    std::vector<Ref<SceneObject>> counterObjects;
    std::vector<Ref<SceneObject>> boostRechargeObjects;
    std::vector<Ref<SceneObject>> boostButton;
    Color availableTint{1, 1, 1, 1};
    Color unavailableTint{1, 1, 1, 0.3f};
    std::shared_ptr<const Gameplay::BoosterDefinition> boosterDefinition;
    int availableBoosters = 0;
    std::string _boostRefilled = "event:/Boost/Boost_Initiate";

private:
    void TintBoostButtons(Color tint) const;
    void SetSlot(int slot, Color tint) const;
    void SetRecharge(int slot, float fill) const;
};

} // namespace Gameplay
