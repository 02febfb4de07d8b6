/*
 * Makes a car's particle and trail instances, then switches them on and off. SpawnAllParticles
 * picks a template for each group through Choose, hangs a copy on every mount that is set, and
 * collects the systems or trails found in the copy into the group's list. The Activate and
 * Deactivate methods walk those lists, so before spawning has run they find nothing to do.
 * Particle groups switch both emission and playback, while skid trails have just their `emitting`
 * flag.
 */
#include "race/visuals/car_particle_controller.h"

#include "engine/rendering/particles.h"

namespace Gameplay {

REGISTER_COMPONENT(CarParticleControllerBehaviour);

// Every field may be absent: a null template or an empty mount list leaves its group empty,
// without an error.
void CarParticleControllerBehaviour::Bind(Fields& fields) {
    fields.Optional("ScrapeTemplate", ScrapeTemplate);
    fields.Optional("ScrapeTemplateAR", ScrapeTemplateAR);
    fields.Optional("ScrapeLeftTransforms", ScrapeLeftTransforms);
    fields.Optional("ScrapeRightTransforms", ScrapeRightTransforms);
    fields.Optional("TireSmokeTemplate", TireSmokeTemplate);
    fields.Optional("TireSmokeTemplateAR", TireSmokeTemplateAR);
    fields.Optional("TireSmokeTransforms", TireSmokeTransforms);
    fields.Optional("ExhaustTemplate", ExhaustTemplate);
    fields.Optional("ExhaustTemplateAR", ExhaustTemplateAR);
    fields.Optional("ExhaustTransforms", ExhaustTransforms);
    fields.Optional("BoostTemplate", BoostTemplate);
    fields.Optional("BoostTemplateAR", BoostTemplateAR);
    fields.Optional("BoostTransforms", BoostTransforms);
    fields.Optional("SpeedLinesTemplate", SpeedLinesTemplate);
    fields.Optional("SpeedLinesTemplateAR", SpeedLinesTemplateAR);
    fields.Optional("SpeedLinesTransform", SpeedLinesTransform);
    fields.Optional("OverflowTemplate", OverflowTemplate);
    fields.Optional("OverflowTemplateAR", OverflowTemplateAR);
    fields.Optional("OverflowTransform", OverflowTransform);
    fields.Optional("TireSkidTemplate", TireSkidTemplate);
    fields.Optional("TireSkidTemplateAR", TireSkidTemplateAR);
    fields.Optional("TireSkidTransform", TireSkidTransform);
    fields.Optional("TireScaleOverride", TireScaleOverride);
}

// Outside AR the race template is returned and `ar` stays as it was. In AR a missing choice is
// filled in with the race template, and since `ar` refers to the component's own field, the
// fallback is stored there. The result refers to one of the two arguments, so it must not outlive
// them.
const std::shared_ptr<Template>& CarParticleControllerBehaviour::Choose(bool inAR,
                                                                        const std::shared_ptr<Template>& race,
                                                                        std::shared_ptr<Template>& ar) {
    if (!inAR)
        return race;
    if (!ar)
        ar = race;
    return ar;
}

// Appends to `spawned` without emptying it first. One mount can add several entries: a template
// with two systems, placed at four mounts, adds eight.
void CarParticleControllerBehaviour::Spawn(const std::shared_ptr<Template>& source,
                                           const std::vector<Ref<SceneObject>>& mounts, Systems& spawned,
                                           std::optional<Vec3> scale) {
    if (!source)
        return;
    for (const Ref<SceneObject>& mount : mounts) {
        if (!mount)
            continue;
        const Ref<SceneObject> instance = Instantiate(source, mount);
        // The copy sits exactly on its mount, whatever position the template holds. Its scale is
        // replaced just when the caller gives one.
        instance->SetLocalPosition(Vec3(0));
        if (scale)
            instance->SetLocalScale(*scale);
        // Stopping goes with a clear and with emission off, so that a system which starts playing
        // on creation leaves no particles behind and stays quiet until its group is activated.
        for (const Ref<ParticleSystem>& system : instance->GetComponentsInChildren<ParticleSystem>(true)) {
            spawned.push_back(system);
            system->Stop();
            system->Clear();
            system->emissionEnabled = false;
        }
    }
}

void CarParticleControllerBehaviour::SpawnAllParticles(bool inAR) {
    // Both sides share one template but fill separate lists, so that a scrape can be switched on
    // one side alone.
    const auto& scrape = Choose(inAR, ScrapeTemplate, ScrapeTemplateAR);
    Spawn(scrape, ScrapeLeftTransforms, ScrapeLeftPS);
    Spawn(scrape, ScrapeRightTransforms, ScrapeRightPS);
    Spawn(Choose(inAR, TireSmokeTemplate, TireSmokeTemplateAR), TireSmokeTransforms, TireSmokePS, TireScaleOverride);
    Spawn(Choose(inAR, ExhaustTemplate, ExhaustTemplateAR), ExhaustTransforms, ExhaustPS);
    Spawn(Choose(inAR, BoostTemplate, BoostTemplateAR), BoostTransforms, BoostPS);
    Spawn(Choose(inAR, SpeedLinesTemplate, SpeedLinesTemplateAR), SpeedLinesTransform, SpeedLinesPS);
    Spawn(Choose(inAR, OverflowTemplate, OverflowTemplateAR), OverflowTransform, OverflowPS);

    // Skid marks are trail renderers, which Spawn does not collect, so the same steps are repeated
    // here for the other component type. Turning `emitting` off is all it takes for a trail to
    // begin idle.
    if (const auto& skid = Choose(inAR, TireSkidTemplate, TireSkidTemplateAR)) {
        for (const Ref<SceneObject>& mount : TireSkidTransform) {
            if (!mount)
                continue;
            const Ref<SceneObject> instance = Instantiate(skid, mount);
            instance->SetLocalPosition(Vec3(0));
            for (const Ref<TrailRenderer>& trail : instance->GetComponentsInChildren<TrailRenderer>(true)) {
                TireSkidPS.push_back(trail);
                trail->emitting = false;
            }
        }
    }
}

// Calls Play each time, even on a system that already plays, which is why this does not go through
// ActivateAll.
void CarParticleControllerBehaviour::ActivateScrapeLeft() {
    for (const Ref<ParticleSystem>& system : ScrapeLeftPS) {
        if (system)
            ActivateCarParticle(true, *system);
    }
}

void CarParticleControllerBehaviour::ActivateScrapeRight() {
    for (const Ref<ParticleSystem>& system : ScrapeRightPS) {
        if (system)
            ActivateCarParticle(true, *system);
    }
}

void CarParticleControllerBehaviour::ActivateTireSkid() {
    for (const Ref<TrailRenderer>& trail : TireSkidPS) {
        if (trail)
            ActivateCarParticle(*trail);
    }
}

void CarParticleControllerBehaviour::DeactivateTireSkid() {
    for (const Ref<TrailRenderer>& trail : TireSkidPS) {
        if (trail)
            DeactivateParticle(*trail);
    }
}

// Scrapes and skids are not part of a boost and keep their state here.
void CarParticleControllerBehaviour::ActivateBoostEffects() {
    ActivateTireSmoke();
    ActivateExhaust();
    ActivateBoost();
    ActivateSpeedLines();
    ActivateOverflow();
}

void CarParticleControllerBehaviour::DeactivateBoostEffects() {
    DeactivateTireSmoke();
    DeactivateExhaust();
    DeactivateBoost();
    DeactivateSpeedLines();
    DeactivateOverflow();
}

void CarParticleControllerBehaviour::ActivateAll(const Systems& systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system)
            ActivateCarParticle(*system);
    }
}

void CarParticleControllerBehaviour::DeactivateAll(const Systems& systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system)
            DeactivateParticle(*system);
    }
}

// Without `forcePlay`, a system that plays with its emission off just gets the emission back. The
// overload below calls Play again in that case.
void CarParticleControllerBehaviour::ActivateCarParticle(bool forcePlay, ParticleSystem& system) {
    system.emissionEnabled = true;
    if (forcePlay || !system.IsPlaying())
        system.Play();
}

void CarParticleControllerBehaviour::ActivateCarParticle(ParticleSystem& system) {
    if (system.IsPlaying() && system.emissionEnabled)
        return;
    system.emissionEnabled = true;
    system.Play();
}

void CarParticleControllerBehaviour::ActivateCarParticle(TrailRenderer& trail) {
    if (!trail.emitting)
        trail.emitting = true;
}

// Unlike spawning, this does not clear the system, so particles already in the air are not removed
// by this call.
void CarParticleControllerBehaviour::DeactivateParticle(ParticleSystem& system) {
    system.emissionEnabled = false;
    if (system.IsPlaying())
        system.Stop();
}

void CarParticleControllerBehaviour::DeactivateParticle(TrailRenderer& trail) {
    if (trail.emitting)
        trail.emitting = false;
}

} // namespace Gameplay
