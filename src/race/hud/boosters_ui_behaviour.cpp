/*
 * Shows the player's boosters as a row of slots, each with a tinted counter and a recharge fill.
 * OnStart loads the booster definition, hands this object to the player car's boost controller and
 * paints the starting state. AddBooster and RemoveBooster then change the count, while OnUpdate
 * fills the first empty slot.
 */
#include "race/hud/boosters_ui_behaviour.h"

#include "audio/audio_manager_sound.h"
#include "engine/ui/graphics.h"
#include "race/director/gameplay_director.h"

namespace Gameplay {
namespace {

// Gives null for an index out of range or an empty entry, so the lists may hold fewer objects than
// there are slots.
Ref<Image> ImageAt(const std::vector<Ref<SceneObject>>& objects, int index) {
    return index >= 0 && index < static_cast<int>(objects.size()) && objects[index]
               ? objects[index]->GetComponent<Image>()
               : nullptr;
}

} // namespace

REGISTER_COMPONENT(BoostersUIBehaviour);

void BoostersUIBehaviour::Bind(Fields& fields) {
    fields.Required("counterObjects", counterObjects);
    fields.Required("boostRechargeObjects", boostRechargeObjects);
    fields.Optional("boostButton", boostButton);
    fields.Optional("availableTint", availableTint);
    fields.Optional("unavailableTint", unavailableTint);
    fields.Optional("_boostRefilled", _boostRefilled);
}

void BoostersUIBehaviour::OnStart() {
    // Must come before SetUI, because AddBooster and RemoveBooster read the definition without
    // checking it.
    boosterDefinition = Resources::Load<Gameplay::BoosterDefinition>(DefinitionPath);
    if (!boosterDefinition)
        throw LoadError(Format("'{0}' is missing", DefinitionPath));
    availableBoosters = std::min(boosterDefinition->initialHeldBoosters, boosterDefinition->maxHeldBoosters);
    const Ref<GameplayDirector> director = GameplayDirector::instance();
    if (CarBoostController* boosts =
            director && director->playerCar ? director->playerCar->GetCarDropBoostController() : nullptr)
        boosts->SetUI(this);
    Reset();
}

void BoostersUIBehaviour::OnUpdate() {
    const int held = boosterDefinition->maxHeldBoosters;
    // The count doubles as the index of the slot being recharged; a full row has none. The time
    // counts down: with a recharge time of 10 and 4 left, the fill is 0.6.
    if (held != 0 && availableBoosters >= 0 && availableBoosters < held)
        SetRecharge(availableBoosters,
                    Math::InverseLerp(boosterDefinition->boosterRechargeTime, 0, currentRechargeTime));
}

void BoostersUIBehaviour::Reset() {
    // Allows a call before OnStart has loaded the definition.
    if (!boosterDefinition)
        return;
    const int held = boosterDefinition->maxHeldBoosters;
    // With 3 slots and 1 initial booster, slot 0 is shown available and full, and slots 2 and 1
    // unavailable and empty.
    const int start = std::min(boosterDefinition->initialHeldBoosters, held);
    availableBoosters = start;
    for (int slot = 0; slot < start; ++slot) {
        SetSlot(slot, availableTint);
        SetRecharge(slot, 1);
    }
    for (int slot = held - 1; slot >= start; --slot) {
        SetSlot(slot, unavailableTint);
        SetRecharge(slot, 0);
    }
}

void BoostersUIBehaviour::AddBooster() {
    const int held = boosterDefinition->maxHeldBoosters;
    availableBoosters = std::clamp(availableBoosters + 1, 0, held);
    for (int slot = 0; slot < availableBoosters; ++slot) {
        AudioManagerSound::PlaySound(_boostRefilled, AudioManagerSound::Category::UI);
        SetSlot(slot, availableTint);
    }
}

void BoostersUIBehaviour::RemoveBooster() {
    const int held = boosterDefinition->maxHeldBoosters;
    // Clears the partly filled slot before the count drops, since OnUpdate will then drive the
    // slot below it. Going from 2 of 3 to 1, slot 2 is emptied here and slot 1 takes over the
    // recharge.
    if (availableBoosters < held)
        SetRecharge(availableBoosters, 0);
    // At zero the count stays zero, though the recharge shown in slot 0 has still been cleared.
    availableBoosters = std::clamp(availableBoosters - 1, 0, held);
    for (int slot = held - 1; slot >= availableBoosters; --slot)
        SetSlot(slot, unavailableTint);
}

void BoostersUIBehaviour::TintBoostButtons(Color tint) const {
    for (int index = 0; index < static_cast<int>(boostButton.size()); ++index) {
        if (const Ref<Image> image = ImageAt(boostButton, index))
            image->SetColor(tint);
    }
}

void BoostersUIBehaviour::SetSlot(int slot, Color tint) const {
    if (const Ref<Image> image = ImageAt(counterObjects, slot))
        image->SetColor(tint);
}

void BoostersUIBehaviour::SetRecharge(int slot, float fill) const {
    if (const Ref<Image> image = ImageAt(boostRechargeObjects, slot))
        image->SetFill(fill);
}

} // namespace Gameplay
