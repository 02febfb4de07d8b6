/*
 * Turns the named events of AR animations into calls. One component looks the name up in a table
 * of particle switches and calls the matching method on the car's particle controller; the other
 * compares the name with four fixed ones and calls the AR scene manager, which it fetches through
 * the context for each event. Names that neither knows are ignored.
 */
#include "ar/ar_particles.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "ar/ar_meta_state_context.h"
#include "ar/ar_scene_manager.h"
#include "race/visuals/car_particle_controller.h"

namespace Nimbra {

REGISTER_COMPONENT(ArCarParticleControllerBehaviour);
REGISTER_COMPONENT(SpawnFinalCarFunc);

namespace {

using Switch = void (CarParticleControllerBehaviour::*)();

// Built once, at the first call, and shared by OnMessage and OnDisable. The keys are matched
// letter for letter against the event names, and their beginnings matter too: OnDisable picks its
// entries by the prefix "Deactivate", so a new effect needs an off entry named that way to be
// stopped there.
const std::map<std::string_view, Switch>& Switches() {
    static const std::map<std::string_view, Switch> switches{
        {"ActivateBoost", &CarParticleControllerBehaviour::ActivateBoost},
        {"DeactivateBoost", &CarParticleControllerBehaviour::DeactivateBoost},
        {"ActivateExhaust", &CarParticleControllerBehaviour::ActivateExhaust},
        {"DeactivateExhaust", &CarParticleControllerBehaviour::DeactivateExhaust},
        {"ActivateScrapeLeft", &CarParticleControllerBehaviour::ActivateScrapeLeft},
        {"DeactivateScrapeLeft", &CarParticleControllerBehaviour::DeactivateScrapeLeft},
        {"ActivateScrapeRight", &CarParticleControllerBehaviour::ActivateScrapeRight},
        {"DeactivateScrapeRight", &CarParticleControllerBehaviour::DeactivateScrapeRight},
        {"AcvtivateTireSkid", &CarParticleControllerBehaviour::ActivateTireSkid},
        {"DeactivateTireSkid", &CarParticleControllerBehaviour::DeactivateTireSkid},
        {"ActivateTireSmoke", &CarParticleControllerBehaviour::ActivateTireSmoke},
        {"DeactivateTireSmoke", &CarParticleControllerBehaviour::DeactivateTireSmoke},
    };
    return switches;
}

// Looked up anew for each event instead of being stored, since the context drops its manager on
// exit. Null comes back at whichever link is absent.
Ref<ARSceneManager> SceneManager() {
    const Ref<NimbraMetaStateContextManager> contexts = ApplicationBehaviour::NimbraMetaStateManager();
    const Ref<ARMetaStateContext> context =
        contexts ? contexts->GetContext<ARMetaStateContext>(MetaStateContextType::AR) : nullptr;
    return context ? context->ARManager() : nullptr;
}

} // namespace

void ArCarParticleControllerBehaviour::OnStart() {
    particleController = GetComponentInChildren<CarParticleControllerBehaviour>(true);
    if (particleController)
        particleController->SpawnAllParticles(true);
}

void ArCarParticleControllerBehaviour::OnDisable() {
    if (!particleController)
        return;
    // Runs the six off switches whatever is showing, so no effect is left on by a car that is
    // disabled halfway through an animation. "DeactivateBoost" passes the prefix test,
    // "ActivateBoost" does not.
    for (const auto& [name, operation] : Switches()) {
        if (name.starts_with("Deactivate"))
            ((*particleController).*operation)();
    }
}

void ArCarParticleControllerBehaviour::OnMessage(std::string_view method, const std::string&) {
    const auto found = Switches().find(method);
    // CanShowParticles holds back the off events as well as the on events; OnDisable does not ask
    // it.
    if (found != Switches().end() && particleController && CanShowParticles)
        ((*particleController).*found->second)();
}

/// An event that comes after AR has been left finds no scene manager, and does nothing. A box that carried the car
/// off may still be on its way out when the car is placed again in a new one: its end takes only itself away.
void SpawnFinalCarFunc::OnMessage(std::string_view method, const std::string&) {
    const Ref<ARSceneManager> manager = SceneManager();
    if (!manager)
        return;
    if (method == "SpawnFinalARCar") {
        manager->SpawnFinalCarFromAnimation();
    } else if (method == "ResetARState") {
        manager->ResetARState();
    } else if (method == "DestroyBox") {
        if (manager->DropBox() == Ref<SceneObject>(&GetObject()))
            manager->DestroyCurrentDropBox();
        else
            Destroy(Ref<SceneObject>(&GetObject()));
    } else if (method == "HideCar") {
        manager->HideCarForResetAnimation();
    }
}

} // namespace Nimbra
