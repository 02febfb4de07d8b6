#include "carview/factory/car_animator.h"
#include "carview/factory/car_factory.h"
#include "engine/rendering/particles.h"
#include "frontend/context/controller_helper.h"
#include "gamedata/catalogue/definitions.h"
#include "race/car/car.h"
#include "race/director/gameplay_initialiser.h"
#include "race/race_journey.h"
#include "race/visuals/car_particle_controller.h"
#include "race/visuals/car_visual_effects_system.h"
#include "race/visuals/car_visuals_controller.h"
#include "race/visuals/car_visuals_effects.h"
#include "race/visuals/material_depth_control.h"

namespace Testing {
namespace {
using namespace Gameplay;

/// The prologue's race with the cars that ship with the game as themselves, not the fixtures' racer: the models that
/// the build makes carry the race's effects.
class RaceCarEffectsTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
        for (auto& [apn, car] : Catalogue().Cars) {
            if (factory->HasAssetBundle(ownBundles[apn]))
                car.AssetBundleName = ownBundles[apn];
        }
        ASSERT_TRUE(Nimbra::ControllerHelper::PrepareForPrologueRace());
    }

    static Car& CarOf(size_t index) { return index == 0 ? *Director().playerCar : *Director().opponentCar; }
    static CarVisualsController& VisualsOf(size_t index) { return *CarOf(index).GetCarVisualsController(); }
    static Ref<CarParticleControllerBehaviour> ParticlesOf(size_t index) {
        return VisualsOf(index).RootObject()->GetComponentInChildren<CarParticleControllerBehaviour>(true);
    }

    static bool Playing(const CarParticleControllerBehaviour::Systems& systems) {
        return !systems.empty() && std::ranges::all_of(systems, [](const auto& system) { return system->IsPlaying(); });
    }

    void Drive(std::string_view what, const std::function<bool()>& until, bool steerLeft = false) {
        StepUntil(what, [&] {
            HoldKey(Key::Left, steerLeft);
            return until();
        });
        HoldKey(Key::Left, false);
    }
};

TEST_F(RaceCarEffectsTest, BothShippedCarsShowTheirEffectsAtTheStartInABoostAtAWallAndInAJump) {
    EnterContext(MetaStateContextType::Gameplay);
    StepUntil("the start camera", [&] { return Director().playerCar && VisualsOf(0).isOverride; });

    float playerRock = 0, opponentRock = 0;
    for (size_t index : {0u, 1u}) {
        SCOPED_TRACE(index == 0 ? "the player's car" : "the opponent's car");
        CarVisualsController& visuals = VisualsOf(index);
        EXPECT_EQ(visuals.CarVisualsObject()->Name(), "Car_visuals") << "the model is the shipped car's";
        const Ref<CarParticleControllerBehaviour> particles = ParticlesOf(index);
        ASSERT_TRUE(particles) << "the car model carries its particles";
        for (const auto* kind :
             {&particles->ScrapeLeftPS, &particles->ScrapeRightPS, &particles->TireSmokePS, &particles->ExhaustPS,
              &particles->BoostPS, &particles->SpeedLinesPS, &particles->OverflowPS}) {
            EXPECT_FALSE(kind->empty()) << "every group is spawned for the race";
            EXPECT_FALSE(Playing(*kind)) << "and waits for its happening";
        }
        EXPECT_EQ(particles->TireSkidPS.size(), 2u);
        const Ref<CarVisualEffectsSystem> skin = GameplayInitialiser::GetCarVisualsEffects(index);
        ASSERT_TRUE(skin) << "the car model carries its boost skin";
        ASSERT_TRUE(skin->skinEffect.skinVisuals) << "a copy of the body is made for it";
        EXPECT_TRUE(skin->skinEffect.skinVisuals->GetComponent<MaterialDepthControl>());
        EXPECT_FALSE(skin->skinEffect.skinVisuals->ActiveSelf()) << "and hidden until a boost";
        for (const auto* texture : {&skin->animatedTextureEffectSides, &skin->animatedTextureEffectOuterSheath})
            EXPECT_TRUE(texture->effect->GetObject().ActiveSelf()) << "the race switches the skin's meshes on";
        ASSERT_TRUE(visuals.CarAnimator()) << "the start rig's animator holds the car";
    }

    // The start: each car rocks back onto its rear wheels as the rig sweeps in, and stands level once racing.
    StepUntil("the race's start", [&] {
        playerRock = std::max(playerRock, std::abs(VisualsOf(0).CarAnimator()->Rotation.x));
        opponentRock = std::max(opponentRock, std::abs(VisualsOf(1).CarAnimator()->Rotation.x));
        return Director().RaceStarted();
    });
    EXPECT_GT(playerRock, 3);
    EXPECT_GT(opponentRock, 3);
    // The race takes each car on from where the rig showed it, in its own lane.
    const Ref<SceneObject> rig = GameplayInitialiser::StartCameraAnimObject();
    std::array<Vec3, 2> shown;
    for (size_t index : {0u, 1u})
        shown[index] = rig->InverseTransformPoint(VisualsOf(index).RootObject()->Position());
    Step();
    for (size_t index : {0u, 1u}) {
        const Vec3 racing = rig->InverseTransformPoint(VisualsOf(index).RootObject()->Position());
        EXPECT_NEAR(racing.x, shown[index].x, 0.3f) << "car " << index << " stays in its lane";
    }
    EXPECT_LT(shown[0].x, shown[1].x - 5) << "the player's car on the left, the opponent's on the right";
    StepSeconds(0.2);
    EXPECT_EQ(VisualsOf(0).CarAnimator()->Rotation, Vec3(0)) << "the race drives a level car";

    // A boost: flames, smoke, speed lines and the skin on the player's car.
    const Ref<CarParticleControllerBehaviour> player = ParticlesOf(0);
    const Ref<CarVisualEffectsSystem> playerSkin = GameplayInitialiser::GetCarVisualsEffects(0);
    StepUntil("the player's boost", [&] {
        HoldKey(Key::Space, CarOf(0).GetCarDropBoostController()->HaveBoostsRemaining());
        return CarOf(0).GetCarPhysicsModel()->BoostModule.Boosting();
    });
    HoldKey(Key::Space, false);
    StepSeconds(0.2);
    EXPECT_TRUE(Playing(player->BoostPS));
    EXPECT_TRUE(Playing(player->ExhaustPS));
    EXPECT_TRUE(Playing(player->SpeedLinesPS));
    EXPECT_TRUE(playerSkin->skinEffect.skinVisuals->ActiveSelf());
    EXPECT_TRUE(std::ranges::any_of(playerSkin->animatedTextureEffectOuterSheath.skinObjects, [](const auto& mesh) {
        return mesh->ActiveSelf();
    })) << "the sheath glows round the car";
    Shot("race_effects_boost");

    StepUntil("the boost's end", [&] { return !CarOf(0).GetCarPhysicsModel()->BoostModule.Boosting(); });
    StepSeconds(0.2);
    EXPECT_FALSE(Playing(player->BoostPS));
    EXPECT_FALSE(playerSkin->skinEffect.skinVisuals->ActiveSelf());

    // The jump: each body leans in the air, and draws no skid marks.
    std::array<std::optional<bool>, 2> leaned, skidded;
    StepUntil("both cars' jumps", [&] {
        for (size_t index : {0u, 1u}) {
            const CarPhysicsModel& physics = *CarOf(index).GetCarPhysicsModel();
            if (leaned[index] || !physics.IsJumping() || physics.JumpModule.jumpProp < 0.3f)
                continue;
            const CarVisualsEffects& effects = *VisualsOf(index).Effects();
            leaned[index] = effects.visualsObject->LocalRotation() != effects.visualsRestingRotation;
            skidded[index] =
                std::ranges::any_of(ParticlesOf(index)->TireSkidPS, [](const auto& trail) { return trail->emitting; });
            if (index == 0)
                Shot("race_effects_jump");
        }
        return leaned[0] && leaned[1];
    });
    EXPECT_TRUE(*leaned[0] && *leaned[1]) << "the bodies lean in flight";
    EXPECT_FALSE(*skidded[0] || *skidded[1]);

    // A wall: steering hard left scrapes the left side.
    Drive("a scrape", [&] { return CarOf(0).GetCarPhysicsModel()->CurrentScrapeForce() != 0; }, true);
    StepSeconds(0.05);
    EXPECT_TRUE(Playing(player->ScrapeLeftPS));
    EXPECT_FALSE(Playing(player->ScrapeRightPS));
    Shot("race_effects_scrape");

    // The opponent's own boost lights its car.
    StepUntil("the opponent's boost", [&] { return CarOf(1).GetCarPhysicsModel()->BoostModule.Boosting(); }, 60);
    StepSeconds(0.2);
    EXPECT_TRUE(Playing(ParticlesOf(1)->BoostPS));
    EXPECT_TRUE(GameplayInitialiser::GetCarVisualsEffects(1)->skinEffect.skinVisuals->ActiveSelf());
}

} // namespace
} // namespace Testing
