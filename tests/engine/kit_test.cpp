/*
 * Tests the interface controls with simulated clicks, drags, wheel turns and typing on one gallery
 * view, shown afresh for each test. Controls are found by name, and pointer positions come from
 * their rectangles on the screen. Distances are given in layout units and scaled to the window, so
 * the gestures hold at other window sizes.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

class KitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gallery = Show("kit/Gallery");
    }

    template <class T>
    Ref<T> Control(std::string_view name) {
        return WaitFor(name)->GetComponent<T>();
    }

    Vec2 CentreOf(std::string_view name) { return WaitFor(name)->GetRect().ScreenRect().Center(); }

    /// A distance in the gallery's layout units as pixels of the window, whose size changes the scale.
    Vec2 OnScreen(Vec2 units) const {
        // Height alone gives the scale for both axes: if a layout 1080 units high fills 540
        // pixels, 600 units become 300 pixels.
        return units * gallery->GetRect().ScreenRect().size.y / gallery->GetRect().Size().y;
    }

    Ref<SceneObject> gallery;
};

TEST_F(KitTest, OnlyAReachableInteractableButtonTakesAClick) {
    std::vector<std::string> clicked;
    for (const std::string name : {"play", "locked", "covered"}) {
        // The name is captured by value, since the loop variable is gone by the time a later click
        // could run the handler.
        Control<Button>(name)->OnClick.Add(this, [&, name] { clicked.push_back(name); });
        Click(CentreOf(name));
    }
    EXPECT_THAT(clicked, testing::ElementsAre("play"));

    // With its raycaster disabled the whole view drops out of hit testing, so the count stays at
    // 1.
    gallery->AddComponent<Raycaster>()->SetEnabled(false);
    Click(CentreOf("play"));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_FALSE(Service<Host>().HitTest(CentreOf("play")));
}

TEST_F(KitTest, ControlsReportWhatThePlayerDid) {
    Press("toggle");
    EXPECT_TRUE(Control<Toggle>("toggle")->IsOn());

    Drag(CentreOf("slider"), CentreOf("slider") + OnScreen({600, 0}));
    EXPECT_EQ(Control<Slider>("slider")->GetValue(), 10);

    Press("field");
    // The field refuses the letter and keeps the digits around it.
    Type("1x2");
    EXPECT_EQ(Control<TextField>("field")->GetText(), "12");

    Control<Dropdown>("dropdown")->SetOptions({{"First"}, {"Second"}});
    Control<Text>("label")->SetText("A <color=#FF2E97FF>rich</color> text < 3");
    Press("dropdown");
    Shot("kit");
    // This point lies on the second option, whose index is 1.
    Click(CentreOf("dropdown") - OnScreen({0, 165}));
    EXPECT_EQ(Control<Dropdown>("dropdown")->GetValue(), 1);
    EXPECT_EQ(TextOf("label"), "A <color=#FF2E97FF>rich</color> text < 3");
}

TEST_F(KitTest, WheelAndDragBothReachTheEndOfAListWithoutPressingItsCards) {
    bool pressed = false;
    Control<Button>("card1")->OnClick.Add(this, [&] { pressed = true; });
    const Ref<ScrollView> list = Control<ScrollView>("list");

    Drag(CentreOf("card1"), CentreOf("card1") - OnScreen({1800, 0}));
    EXPECT_EQ(list->NormalisedPosition().x, 1);
    EXPECT_FALSE(pressed);

    // Back to the start, or the wheel check would pass on the drag's result.
    list->SetHorizontalPosition(0);
    TurnWheel("list", -20);
    EXPECT_EQ(list->NormalisedPosition().x, 1);

    // A plain press does fire the handler, which shows that the drag was what kept it silent
    // before.
    Press("card1");
    EXPECT_TRUE(pressed);
}

TEST_F(KitTest, RectanglesAreMeasuredWithYUpAndFollowTheirAnchors) {
    const Ref<SceneObject> box = gallery->FindChild("box");
    EXPECT_FALSE(FindVisible("inner"));
    box->SetActive(true);
    RectTransform& inner = WaitFor("box/inner")->GetRect();

    inner.SetPivot({1, 0});
    inner.SetAnchors({1, 0}, {1, 0});
    inner.SetAnchoredPosition({-5, 5});
    EXPECT_EQ(inner.GetObject().LocalPosition(), Vec3(175, -85, 0));

    // Anchored to the bottom right corner, inner moves along with the box's right edge: x goes
    // from 175 to 275 and y stays.
    box->GetRect().SetSize({300, 100});
    Step();
    EXPECT_EQ(inner.GetObject().LocalPosition(), Vec3(275, -85, 0));
}

TEST_F(KitTest, AnItemIsCapturedAtTheSizeAskedForAndStaysUsable) {
    const Bytes png = Service<Host>().CapturePng(*WaitFor("card0")->GetPeer(), 300, 420);
    ASSERT_GT(png.size(), 1000);
    // A PNG header stores width and height as big-endian 32-bit numbers at bytes 16 and 20; these
    // are their low halves, 300 being 1 * 256 + 44.
    EXPECT_EQ(png[18] << 8 | png[19], 300);
    EXPECT_EQ(png[22] << 8 | png[23], 420);
    EXPECT_TRUE(CanPress(FindVisible("card0")));
}

} // namespace
} // namespace Testing
