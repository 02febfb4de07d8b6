/*
 * Checks camera effects from the bottom up: curves that turn an input into a value, timed actions
 * that run such curves on a clock, and the full set of effects a follow camera keeps for a car.
 * The clocks move only when a test updates them, so each expected value follows from the time
 * passed in. The last group uses a car from the race rig and sets its physics directly; a boost
 * reaches the effects through an event, while a scrape is noticed when the effects are polled.
 */
#include "race/effects/camera_effects.h"
#include "race_fixture.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {
using namespace Gameplay;
using namespace Gameplay::EffectsDefinitions;
using eContext = CameraDefinitionsEffects::eContext;

// The curve is a straight line from 0 to 1, so a result shows how far the clock has run: time /
// duration * multiplier. With duration 2 and multiplier 3, time 1 gives 1.5.
DurationAnimationCurveResponse Ramp(float duration, float intro = 0, float multiplier = 1) {
    DurationAnimationCurveResponse response;
    response.duration = duration;
    response.intro = intro;
    response.multiplier = multiplier;
    response.curve = Curve::Linear(0, 0, 1, 1);
    return response;
}

// The small slack absorbs rounding in the summed steps, which could otherwise add one update. A
// quarter of a second makes 15 updates.
void Advance(auto& action, float seconds, float dt = 1.0f / 60) {
    for (float t = 0; t < seconds - 1e-4f; t += dt)
        action.Update(dt);
}

TEST(CurveResponse, MapsItsInputWithinItsRanges) {
    const DurationAnimationCurveResponse ramp = Ramp(2, 0, 3);
    EXPECT_FLOAT_EQ(ramp.Evaluate(5), 3) << "beyond its duration it gives its end value";
    EXPECT_FLOAT_EQ(ramp.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(ramp.Evaluate(1), 1.5f);
    EXPECT_FLOAT_EQ(Ramp(0).Evaluate(0.5f), 0) << "a curve without duration gives nothing";

    // An input of 90 lies halfway between 60 and 120, and half of the way from 7 to 9 is 8.
    DirectMapCurveResponse map{.curve = Curve::Linear(0, 0, 1, 1), .inMin = 60, .inMax = 120, .outMin = 7, .outMax = 9};
    EXPECT_FLOAT_EQ(map.Evaluate(90), 8);
    EXPECT_FLOAT_EQ(map.Evaluate(500), 9) << "the output stays within its range";
    map.inMax = 60;
    EXPECT_FLOAT_EQ(map.Evaluate(90), 7) << "an empty input range reads the curve at 0";

    // The input range is mapped onto the curve from 0 to 1. -80 is held at -40, where the curve
    // gives -1, doubled to -2. 20 lies at 60 / 80 = 0.75, where the curve gives 0.5, doubled to 1.
    AnimationCurveResponse symmetric;
    symmetric.curve = Curve::Linear(0, -1, 1, 1);
    symmetric.min = -40;
    symmetric.max = 40;
    symmetric.multiplier = 2;
    EXPECT_FLOAT_EQ(symmetric.Evaluate(-80), -2);
    EXPECT_FLOAT_EQ(symmetric.Evaluate(20), 1);
}

TEST(TimedEffects, AnActionRunsUntilItsLongestCurveEnds) {
    CameraDefinitions::MotionEffect effect;
    effect.forward = Ramp(0.5f);
    effect.right = Ramp(1);
    MotionEffectAction action(effect);
    EXPECT_TRUE(action.Idle());
    action.Start();
    EXPECT_TRUE(action.timedActions[2].Finished()) << "a curve without duration finishes as it starts";
    // After the same quarter second the half-second curve is halfway and the one-second curve a
    // quarter through.
    Advance(action, 0.25f);
    EXPECT_NEAR(action.Forward(), 0.5f, 0.02f);
    EXPECT_NEAR(action.Right(), 0.25f, 0.02f);
    // At 0.75 s the forward curve has ended while the right one still runs, and that keeps the
    // whole action active.
    Advance(action, 0.5f);
    EXPECT_TRUE(action.Active());
    EXPECT_FALSE(action.Finished());
    EXPECT_FLOAT_EQ(action.Forward(), 0) << "a finished clock reads its curve at 0";
    Advance(action, 0.3f);
    EXPECT_TRUE(action.Finished());
    // An action that has ended is finished and idle at once. Finished remains set until it is
    // reset, as the next test shows.
    EXPECT_TRUE(action.Idle());
}

TEST(TimedEffects, StartOrFixHoldsJustPastTheIntroThenPlaysOut) {
    CameraDefinitions::FovEffect effect;
    effect.fov = Ramp(1, 0.3f, 10);
    FovEffectAction action(effect);
    // A happening that lasts a second holds the effect at its intro; it plays out 0.1 s after the happening ends.
    for (int step = 0; step < 60; ++step) {
        // Called before each update, as if the happening were reported every frame. The first call
        // starts the effect and later ones hold it near the intro, where the value is 10 * 0.3 =
        // 3.
        StartOrFixEffect(&action, 0.1f);
        action.Update(1.0f / 60);
    }
    EXPECT_NEAR(action.FoV(), 3, 0.25f);
    Advance(action, 0.1f);
    EXPECT_NEAR(action.FoV(), 3, 0.25f);
    // The hold has now run out, so 0.4 s more moves the clock from 0.3 to about 0.7, which gives
    // 7.
    Advance(action, 0.4f);
    EXPECT_NEAR(action.FoV(), 7, 0.25f);
    Advance(action, 0.4f);
    EXPECT_TRUE(action.Finished());
    ResetFinishedEffect(&action);
    EXPECT_TRUE(action.Idle());
    EXPECT_FALSE(action.Finished());
}

class CameraEffectsTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared: the rig makes the car, and the
    // physics reference is taken from the car. Reordering them would read a car that does not
    // exist yet.
    CameraEffectsTest() : car(rig.AddCar(CarPhysicsModel::PLAYER_LANE)) {}

    RaceRig rig;
    Car& car;
    CarPhysicsModel& physics = *car.GetCarPhysicsModel();
};

TEST_F(CameraEffectsTest, TheShippedTuningRegistersItsEffectsOnce) {
    CarFollowCameraEffects effects(physics);
    EXPECT_TRUE(effects.GetFovEffect(eContext::Boost));
    EXPECT_TRUE(effects.GetMotionEffect(eContext::HitWall));
    EXPECT_TRUE(effects.GetTargetMotionEffect(eContext::HitWall));
    EXPECT_FALSE(effects.GetTargetMotionEffect(eContext::Boost)) << "an effect that is not given is absent";
    EXPECT_FALSE(effects.GetSlowmoEffect(eContext::Inverted));
    // Only running effects are named, so a fresh set prints bare headings.
    EXPECT_EQ(effects.DebugAllEffectNames(), "Fov:\nMot:\nTgtM:\nVFX:\nSlowmo:");
}

TEST_F(CameraEffectsTest, ABoostPlaysOnceAndIsNotRestartedWhileItRuns) {
    CarFollowCameraEffects effects(physics);
    physics.BoostModule.Boost(1);
    EXPECT_TRUE(effects.GetFovEffect(eContext::Boost)->Active()) << "the boost event starts the effect at once";
    effects.UpdateAllEffects(0.5f);
    const float fov = effects.GetFovCorrection();
    EXPECT_GT(fov, 0);
    // Had the second boost restarted the effect, its clock and so the correction would have
    // changed.
    physics.BoostModule.Boost(1);
    EXPECT_FLOAT_EQ(effects.GetFovCorrection(), fov);
    EXPECT_EQ(effects.DebugAllEffectNames(), "Fov:|Boost\nMot:|Boost\nTgtM:\nVFX:\nSlowmo:|Boost");
}

TEST_F(CameraEffectsTest, AThreeSecondScrapeReplaysItsMotionAndHoldsItsLens) {
    CarFollowCameraEffects effects(physics);
    auto& scrape = physics.HorizontalPhysics().currentScrapeForce;
    const auto* motion = effects.GetMotionEffect(eContext::HitWall);
    const auto* lens = effects.GetFovEffect(eContext::HitWall);
    int motionStarts = 0;
    scrape = 0.2f;
    for (int step = 0; step < 180; ++step) {
        // The update comes first so that a shake which has ended is seen as inactive; the call to
        // EnsureEffects then starts it again. Reading the flag between the two is what makes each
        // restart countable.
        effects.UpdateAllEffects(1.0f / 60);
        const bool wasActive = motion->Active();
        effects.EnsureEffects(90);
        motionStarts += !wasActive && motion->Active();
        ASSERT_TRUE(lens->Active()) << "the lens holds while the car scrapes";
    }
    // 0.45 s is 27 steps, so starts fall at about steps 0, 27, 54 and so on to 162, which makes 7
    // within 180 steps.
    EXPECT_EQ(motionStarts, 7) << "a 0.45 s shake replays for as long as the scrape lasts";
    scrape = 0;
    for (int step = 0; step < 60; ++step) {
        effects.UpdateAllEffects(1.0f / 60);
        effects.EnsureEffects(90);
    }
    EXPECT_TRUE(lens->Idle());
    EXPECT_FALSE(lens->Finished()) << "finished effects go back to idle once the scrape is over";
}

TEST_F(CameraEffectsTest, OnlyTheLaterOfTwoRunningMotionsMovesTheCamera) {
    CarFollowCameraEffects effects(physics);
    effects.StartEffects(eContext::HitWall);
    effects.StartEffects(eContext::Inverted);
    effects.UpdateAllEffects(0.3f);
    // Passing the world axes puts each part of the motion in its own component: right in x, up in
    // y, forward in z.
    const Vec3 inverted = effects.GetMotionCorrection(Math::Forward, Math::Up, Math::Right);
    EXPECT_GT(inverted.y, 0.5f);
    EXPECT_FLOAT_EQ(inverted.x, 0) << "the wall's shake is replaced, not added";
    // Unlike motions, lens changes add up, so both running effects count.
    EXPECT_FLOAT_EQ(effects.GetFovCorrection(),
                    effects.GetFovEffect(eContext::HitWall)->FoV() + effects.GetFovEffect(eContext::Inverted)->FoV());
}

} // namespace
} // namespace Testing
