#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "race/race_journey.h"
#include "race/track/environment.h"

namespace Testing {
namespace {

/// Pulses of light run along a shipped track's kickers, towards their tips, at the race's pace. The baker writes every
/// track's kickers alike.
TEST_F(RaceTest, PulsesRunAlongTheKickersOfAShippedTrack) {
    Prepare("VastwayRace1");
    EnterContext(MetaStateContextType::Gameplay);
    StepUntil("the race's start", [&] { return Director().RaceStarted(); });

    const Ref<Gameplay::MaterialAnimatorBehaviour> scroller = FindComponent<Gameplay::MaterialAnimatorBehaviour>();
    ASSERT_TRUE(scroller) << "the track scrolls its kickers' picture";
    EXPECT_EQ(scroller->GetObject().Name(), "Kickers");
    ASSERT_EQ(scroller->_animators.size(), 1u);
    const std::shared_ptr<Material> pulse = scroller->_animators[0]._material;
    const Ref<Renderer> kickers = scroller->GetComponent<Renderer>();
    ASSERT_TRUE(kickers && !kickers->SharedMaterials().empty());
    EXPECT_EQ(kickers->SharedMaterials()[0], pulse) << "the chevrons draw with the scrolled picture";
    EXPECT_FALSE(pulse->Get<std::string>("_MainTex").empty());

    // Back to front along the chevrons: v falls, wrapping round within [0, 1).
    const float before = pulse->MainTextureOffset().y;
    StepSeconds(0.25);
    const float after = pulse->MainTextureOffset().y;
    EXPECT_GE(after, 0);
    EXPECT_LT(after, 1);
    EXPECT_NEAR(std::fmod(before - after + 1, 1.0f), 0.25f * -scroller->_animators[0]._scrollSpeedV, 0.05f);
}

} // namespace
} // namespace Testing
