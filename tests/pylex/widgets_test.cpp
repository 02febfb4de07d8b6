/*
 * Checks small interface parts on their own: localised text, the fill bar, the hold control, hit
 * testing, and sounds tied to objects and buttons. Each test shows a prefab, acts on one child and
 * reads the component's state back. The localisation manager belongs to the fixture but starts
 * only when a test calls InitStrings, so a test can show widgets before or after the string tables
 * exist.
 */
#include "engine/sound/audio_mixer.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/ui/pylex_ui_utils.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

class PylexWidgetsTest : public GameTest {
protected:
    void TearDown() override {
        strings.DeInit();
        GameTest::TearDown();
    }
    void InitStrings() { strings.Init(Resources::LoadAll<PylexLocalisationDataDefinition>("pylex/strings"), "en-US"); }

    PylexLocalisationManager strings;
};

TEST_F(PylexWidgetsTest, ATextFollowsTheLanguageOnlyWhenItFoundTheStringTablesAtItsStart) {
    // The same prefab is shown once before the tables load and once after, and both copies stay up
    // so that the language change can be checked on each.
    const Ref<SceneObject> before = Show("pylex/Widgets");
    InitStrings();
    const Ref<SceneObject> after = Show("pylex/Widgets");
    const auto caption = [](const Ref<SceneObject>& widgets) {
        return widgets->FindChild("caption")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(caption(before), "");
    EXPECT_EQ(caption(after), "Next");
    strings.TrySetLanguage("de");
    EXPECT_EQ(caption(after), "Weiter");
    EXPECT_EQ(caption(before), "");
    after->FindChild("caption")->GetComponent<PylexLocaliseTextBehaviour>()->SetLocalisationKey("NO_SUCH_KEY");
    // A key with no entry is displayed itself between markers, so the gap can be seen on screen.
    EXPECT_EQ(caption(after), "!LOCKEY-NO_SUCH_KEY!");
}

TEST_F(PylexWidgetsTest, AFillBarSizesBetweenEmptyAndFullAndTakesOnItsTintAsItRunsLow) {
    const Ref<SceneObject> widgets = Show("pylex/Widgets");
    const Ref<SceneObject> fill = widgets->FindChild("fill");
    const auto bar = fill->GetComponent<PylexUIFillBarBehaviour>();
    // Steps a frame before reading, so the size reflects the fill that was just set.
    const auto width = [&] {
        Step();
        return fill->GetComponent<RectTransform>()->Size().x;
    };
    // Width runs from 100 when empty to 400 when full. 1.5 is clamped to 1 and gives 400, -0.2 is
    // clamped to 0 and gives 100, and 0.5 gives 100 + 0.5 * 300 = 250.
    const std::pair<float, float> rows[] = {{1.5f, 400}, {-0.2f, 100}, {0.5f, 250}};
    for (const auto& [fraction, expected] : rows) {
        bar->SetFill(fraction);
        EXPECT_NEAR(width(), expected, 0.5f) << fraction;
    }
    bar->SetFill(0.125f);
    // The colour is read without stepping a frame, so SetFill must have applied it directly.
    const Color tint = fill->GetComponent<Image>()->GetColor();
    EXPECT_NEAR(tint.r, 1.0f, 0.01f);
    EXPECT_NEAR(tint.g, 0.5f, 0.01f);
    EXPECT_NEAR(tint.b, 0.5f, 0.01f);
}

TEST_F(PylexWidgetsTest, AHoldControlTellsWhenAFingerGoesDownAndUpAndCountsAsAHit) {
    const Ref<SceneObject> widgets = Show("pylex/Widgets");
    const auto hold = widgets->FindChild("hold")->GetComponent<PylexUIHoldBehaviour>();
    std::vector<std::string> heard;
    hold->OnDown.Add(this, [&] { heard.push_back("down"); });
    hold->OnUp.Add(this, [&] { heard.push_back("up"); });
    Press("hold");
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));

    PylexUIHitTest hits;
    hits.Init(widgets);
    const Vec2 size = Input::ScreenSize();
    // The points below are written for a 1920 by 1080 layout and scaled to the real screen; at
    // 1280 by 720 both factors are two thirds.
    const Vec2 scale = size / Vec2(1920, 1080);
    // Screen y counts up from the bottom, so a point 650 below the top is written as 1080 - 650 =
    // 430.
    EXPECT_TRUE(hits.DoesHitUIElement(Vec2(950, 1080 - 650) * scale));
    EXPECT_FALSE(hits.DoesHitUIElement(Vec2(1800, 100) * scale));
}

TEST_F(PylexWidgetsTest, AClipListPlaysWhenItsObjectComesOnAndAButtonSoundsAtEachClick) {
    const Ref<SceneObject> sounds = Show("pylex/Sounds");
    const auto speaker = sounds->FindChild("speaker")->GetComponent<AudioSource>();
    EXPECT_EQ(speaker->OneShotsPlaying(), 1u);
    // Waits until the clip has run out, so the one-shot counted after the object comes back on
    // must be a new one.
    StepSeconds(0.6);
    EXPECT_FALSE(speaker->IsPlaying());
    sounds->FindChild("speaker")->SetActive(false);
    sounds->FindChild("speaker")->SetActive(true);
    Step();
    EXPECT_EQ(speaker->OneShotsPlaying(), 1u);

    const auto honk = sounds->FindChild("honk")->GetComponent<AudioSource>();
    ASSERT_TRUE(honk);
    Press("honk");
    Press("honk");
    // The second click does not cut off the first sound; both one-shots play together.
    EXPECT_EQ(honk->OneShotsPlaying(), 2u);
}

} // namespace
} // namespace Testing
