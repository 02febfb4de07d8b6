#pragma once

#include "engine/sound/sound_system.h"
#include "loopway/loopway_portal_output.h"
#include "sandbox/toys/toys.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace Testing {

/// What a player hears of the booster in a track-set mode: its engine, which follows the revs that the portal reports,
/// and a thump for each pump, harder for a stronger push.
template <class Fixture>
class WithTheBoosterHeard : public Fixture {
protected:
    static constexpr std::string_view EnginePath = "event:/Loopway/Booster_Engine";
    static constexpr std::string_view PumpPath = "event:/Loopway/Booster_Pump";

    static Ref<SoundInstance> Playing(std::string_view path) {
        const std::vector<Ref<SoundInstance>> playing = Service<SoundSystem>().PlayingInstances(path);
        return playing.size() == 1 ? playing[0] : Ref<SoundInstance>{};
    }
    static int Revs() { return Loopway::LoopwayPortalOutput::Instance()->RPM; }

    /// On the mode's screen, with the booster plugged in.
    void ExpectTheBoosterHeard() {
        Sandbox::TrackSet& booster = Service<Sandbox::Toys>().trackSet;
        this->StepUntil("the booster at rest", [] { return Revs() == 0; });
        this->Step(2);
        ASSERT_TRUE(Playing(EnginePath)) << "the engine runs while the mode does, one of it";
        EXPECT_EQ(Playing(EnginePath)->GetParameter("rpm"), 0.f) << "and is silent while the booster rests";
        EXPECT_FALSE(Playing(PumpPath));

        // One push of the bench's lever adds 900 rpm: past the first step of the pump's strength only.
        booster.PumpBooster();
        this->StepUntil("the pump heard", [] { return static_cast<bool>(Playing(PumpPath)); }, 1);
        EXPECT_EQ(Playing(PumpPath)->GetParameter("BoosterAccelerator"), 1.f);
        this->StepSeconds(0.3);
        ASSERT_GT(Revs(), 500);
        ASSERT_TRUE(Playing(EnginePath));
        // Within a report's loss: the revs may have come in after the engine's update of this frame.
        EXPECT_NEAR(Playing(EnginePath)->GetParameter("rpm").value_or(-1), Revs(), 120)
            << "the engine follows the revs";

        // Three pushes at once, 2700 rpm, are the strongest pump; the same pump sound starts again for it.
        for (int push = 0; push < 3; ++push)
            booster.PumpBooster();
        this->StepUntil(
            "the strong pump heard",
            [] {
                const Ref<SoundInstance> pump = Playing(PumpPath);
                return pump && pump->GetParameter("BoosterAccelerator") == 3.f;
            },
            1);
        this->StepSeconds(0.2);
        EXPECT_GT(Playing(EnginePath)->GetParameter("rpm").value_or(0), 2500.f);

        this->StepUntil("the booster at rest again", [] { return Revs() == 0; }, 60);
        this->Step(2);
        EXPECT_EQ(Playing(EnginePath)->GetParameter("rpm"), 0.f) << "the engine runs down with it";
    }

    /// Once the mode has been left.
    void ExpectTheBoosterGoneQuiet() {
        this->StepUntil(
            "the engine stopped", [] { return Service<SoundSystem>().PlayingInstances(EnginePath).empty(); }, 3);
    }
};

} // namespace Testing
