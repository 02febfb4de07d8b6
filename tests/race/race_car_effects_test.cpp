#include "carview/factory/car_animator.h"
#include "carview/factory/car_factory.h"
#include "engine/rendering/particles.h"
#include "engine/rendering/renderer.h"
#include "frontend/context/controller_helper.h"
#include "gamedata/catalogue/definitions.h"
#include "race/car/car.h"
#include "race/director/gameplay_initialiser.h"
#include "race/hud/race_screen_view.h"
#include "race/race_journey.h"
#include "race/track/baked_track_information.h"
#include "race/track/track_behaviour.h"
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

struct WallCase {
    const char* name;
    bool steerLeft;
};

class RaceCarWallTest : public RaceCarEffectsTest, public testing::WithParamInterface<WallCase> {
protected:
    /// Whether the road stands raised beyond the side of the player's car that presses a wall, no farther from it than
    /// a kerb's width and within a few metres along it: the finest level of every piece of the track's road, in the
    /// car's track frame.
    static bool RoadRisesBeside(const Car& car) {
        const VehicleTrackPosition pose = car.GetCarPhysicsModel()->trackPosition();
        const float side = Math::Sign(pose.trackAlignment);
        const Vec3 flank =
            pose.position + pose.right() * (pose.trackCentre + pose.trackAlignment + side * pose.carWidth);
        for (const TrackPiece& piece : GameplayInitialiser::Track()->BakedTrackInformation()->_pieces) {
            const Ref<Renderer>& road = piece._lodGroup->levels.front().renderers.front();
            for (const Mesh::Vertex& vertex : road->GetMesh()->vertices) {
                const Vec3 offset = road->GetObject().TransformPoint(vertex.position) - flank;
                const float beyond = glm::dot(offset, pose.right()) * side;
                if (std::abs(glm::dot(offset, pose.forward())) < 3 && beyond > -0.05f && beyond < 1.2f &&
                    glm::dot(offset, pose.up()) > 0.3f)
                    return true;
            }
        }
        return false;
    }
};

/// The race keeps each car in its lane, with walls at both edges: the road's side wall on the outer one, and on the
/// inner one a median that parts the lanes. Held against either edge, the player's car scrapes a wall that stands
/// there, sparks on that side, and the screen's edge on that side glows.
TEST_P(RaceCarWallTest, HeldAgainstAnEdgeOfItsLaneTheCarScrapesAWallThatStandsThere) {
    EnterContext(MetaStateContextType::Gameplay);
    StepUntil("the race's start", [&] { return Director().RaceStarted(); });
    const Key steer = GetParam().steerLeft ? Key::Left : Key::Right;
    const CarPhysicsModel& physics = *CarOf(0).GetCarPhysicsModel();
    StepUntil("a scrape", [&] {
        HoldKey(steer, true);
        return physics.CurrentScrapeForce() != 0 && !physics.Boosting() && !physics.IsJumping();
    });
    StepSeconds(0.3);
    HoldKey(steer, false);
    ASSERT_NE(physics.CurrentScrapeForce(), 0) << "still pressing the wall";
    EXPECT_EQ(physics.HorizontalOffset() < 0, GetParam().steerLeft);

    EXPECT_TRUE(RoadRisesBeside(CarOf(0))) << "a wall stands beside the scraping side";
    const Ref<CarParticleControllerBehaviour> particles = ParticlesOf(0);
    EXPECT_EQ(Playing(particles->ScrapeLeftPS), GetParam().steerLeft);
    EXPECT_EQ(Playing(particles->ScrapeRightPS), !GetParam().steerLeft);
    const auto& view = *Director().raceView;
    EXPECT_GT(GetParam().steerLeft ? view.leftAlpha : view.rightAlpha, 0.5f);
    EXPECT_EQ(GetParam().steerLeft ? view.rightAlpha : view.leftAlpha, 0);
    Shot(std::string("race_wall_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(BothEdges, RaceCarWallTest, testing::Values(WallCase{"outer", true}, WallCase{"inner", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing
