#pragma once

#include "game.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
} // namespace Engine

namespace Gameplay {

/// A car model's groups of particles: wall sparks on each side, tyre smoke, exhaust, boost flames, speed lines, an
/// overflow and skid trails. Each group is made once from its template at its mount points, starts stopped, and is
/// then only switched on and off. Every switch is safe at any time, also on a group that made nothing.
class CarParticleControllerBehaviour : public Component {
public:
    using Systems = std::vector<Ref<ParticleSystem>>;

    void Bind(Fields& fields) override;

    /// Makes every group, from its AR template where that is set and asked for. A second call makes a second set.
    void SpawnAllParticles(bool inAR);

    void ActivateScrapeLeft();
    void DeactivateScrapeLeft() { DeactivateAll(ScrapeLeftPS); }
    void ActivateScrapeRight();
    void DeactivateScrapeRight() { DeactivateAll(ScrapeRightPS); }
    void ActivateTireSmoke() { ActivateAll(TireSmokePS); }
    void DeactivateTireSmoke() { DeactivateAll(TireSmokePS); }
    void ActivateExhaust() { ActivateAll(ExhaustPS); }
    void DeactivateExhaust() { DeactivateAll(ExhaustPS); }
    void ActivateBoost() { ActivateAll(BoostPS); }
    void DeactivateBoost() { DeactivateAll(BoostPS); }
    void ActivateSpeedLines() { ActivateAll(SpeedLinesPS); }
    void DeactivateSpeedLines() { DeactivateAll(SpeedLinesPS); }
    void ActivateOverflow() { ActivateAll(OverflowPS); }
    void DeactivateOverflow() { DeactivateAll(OverflowPS); }
    void ActivateTireSkid();
    void DeactivateTireSkid();
    /// Tyre smoke, exhaust, boost, speed lines and overflow.
    void ActivateBoostEffects();
    void DeactivateBoostEffects();

    /// Emission on; plays when told to or when it is not playing.
    static void ActivateCarParticle(bool forcePlay, ParticleSystem& system);
    /// Nothing when it already plays and emits.
    static void ActivateCarParticle(ParticleSystem& system);
    static void ActivateCarParticle(TrailRenderer& trail);
    static void DeactivateParticle(ParticleSystem& system);
    static void DeactivateParticle(TrailRenderer& trail);

    std::shared_ptr<Template> ScrapeTemplate;
    std::shared_ptr<Template> ScrapeTemplateAR;
    std::vector<Ref<SceneObject>> ScrapeLeftTransforms;
    std::vector<Ref<SceneObject>> ScrapeRightTransforms;
    std::shared_ptr<Template> TireSmokeTemplate;
    std::shared_ptr<Template> TireSmokeTemplateAR;
    std::vector<Ref<SceneObject>> TireSmokeTransforms;
    std::shared_ptr<Template> ExhaustTemplate;
    std::shared_ptr<Template> ExhaustTemplateAR;
    std::vector<Ref<SceneObject>> ExhaustTransforms;
    std::shared_ptr<Template> BoostTemplate;
    std::shared_ptr<Template> BoostTemplateAR;
    std::vector<Ref<SceneObject>> BoostTransforms;
    std::shared_ptr<Template> SpeedLinesTemplate;
    std::shared_ptr<Template> SpeedLinesTemplateAR;
    std::vector<Ref<SceneObject>> SpeedLinesTransform;
    std::shared_ptr<Template> OverflowTemplate;
    std::shared_ptr<Template> OverflowTemplateAR;
    std::vector<Ref<SceneObject>> OverflowTransform;
    std::shared_ptr<Template> TireSkidTemplate;
    std::shared_ptr<Template> TireSkidTemplateAR;
    std::vector<Ref<SceneObject>> TireSkidTransform;
    /// The local scale of every tyre-smoke instance.
    Vec3 TireScaleOverride{1};

    Systems ScrapeLeftPS;
    Systems ScrapeRightPS;
    Systems TireSmokePS;
    Systems ExhaustPS;
    Systems BoostPS;
    Systems SpeedLinesPS;
    Systems OverflowPS;
    std::vector<Ref<TrailRenderer>> TireSkidPS;

private:
    /// The template of a group, which in AR becomes the AR choice.
    static const std::shared_ptr<Template>& Choose(bool inAR, const std::shared_ptr<Template>& race,
                                                   std::shared_ptr<Template>& ar);
    static void Spawn(const std::shared_ptr<Template>& source, const std::vector<Ref<SceneObject>>& mounts,
                      Systems& spawned, std::optional<Vec3> scale = {});
    static void ActivateAll(const Systems& systems);
    static void DeactivateAll(const Systems& systems);
};

} // namespace Gameplay
