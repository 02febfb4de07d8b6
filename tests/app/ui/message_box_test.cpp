/*
 * Opens message boxes over a probe screen and checks the answers they give, the room they take and
 * the layouts they choose. Show returns a result that is done once a button, the back key or Hide
 * has closed the box, and the tests step frames until then. Since only one box can be up at a
 * time, a test that opens several closes each before it shows the next. The last two tests measure
 * or look for parts of the box by name, to see which layout was used and how large a picture is
 * drawn.
 */
#include "app/ui/message_box/ui_message_box.h"
#include "engine/ui/rect_transform.h"
#include "platform/files.h"
#include "screens_fixture.h"

namespace Testing {
namespace {

using MessageBoxTest = ScreensTest;

TEST_F(MessageBoxTest, EachTypeAnswersWithItsButtonsAndTheBackKey) {
    using Type = MessageBoxType;
    using enum MessageBoxButton;
    const struct {
        Type type;
        std::vector<MessageBoxButton> buttons;
        // Empty where the back key must leave the box open, as for Update and Wait.
        std::optional<MessageBoxButton> backKey;
    } cases[] = {
        {Type::Ok, {Ok}, Ok},
        {Type::OkCancel, {Ok, Cancel}, Cancel},
        {Type::YesNo, {Yes, No}, No},
        {Type::YesNoCancel, {Yes, No, Cancel}, Cancel},
        {Type::CancelPurchase, {Cancel, Purchase}, Cancel},
        {Type::CancelOpenSettings, {Cancel, OpenSettings}, Cancel},
        {Type::Update, {Update}, {}},
        {Type::CancelRetry, {Cancel, Retry}, Cancel},
        {Type::Wait, {}, {}},
        {Type::LogoutDeleteAccountCancel, {Logout, DeleteAccount, Cancel}, {}},
    };
    Open(ScreenEnums::HOME);
    for (const auto& [type, buttons, backKey] : cases) {
        SCOPED_TRACE(EnumName(type));
        for (const MessageBoxButton button : buttons) {
            // A press closes the box, so each button gets a box of its own.
            const auto result = UIMessageBox::Show(type, "Title", "Message");
            Press("MessageBox/" + EnumName(button));
            StepUntil("the answer", [&] { return result->IsDone; });
            EXPECT_EQ(result->Data, button);
        }

        // The second part needs a fresh box that nobody has answered, to see what the back key
        // does to it. It also covers Wait, which has no buttons and so skips the loop above.
        const auto result = UIMessageBox::Show(type, Strings("GENUI_OTA_Title"), Strings("GENUI_OTA_Body"));
        StepSeconds(0.3);
        // The screen underneath must take no press while a box is up.
        EXPECT_FALSE(CanPress(FindVisible("action")));
        Shot("message_box_" + EnumName(type));
        PressBack();
        StepSeconds(0.3);
        // Hide returns true only if there was still a box to close, which shows whether the back
        // key has already answered. For Ok it has, so Hide gives false and the data is Ok; for
        // Update it has not, so Hide gives true and closes the box itself, with Ok as the data.
        EXPECT_EQ(UIMessageBox::Hide(), !backKey);
        StepUntil("the answer", [&] { return result->IsDone; });
        EXPECT_EQ(result->Data, backKey.value_or(Ok));
        EXPECT_FALSE(FindVisible("MessageBox"));
    }
}

TEST_F(MessageBoxTest, ABoxWithoutATitleOrAMessageLeavesNoEmptyRoomForIt) {
    Open(ScreenEnums::HOME);
    const auto centreOf = [&](std::string_view name) { return WaitFor(name)->GetRect().ScreenRect().Center().y; };
    // The box stands in the middle with its buttons at its foot, so they come nearer the middle as it shrinks.
    const auto buttonsFromTheMiddle = [&](const std::string& title, const std::string& message, const char* shot) {
        const auto result = UIMessageBox::Show(MessageBoxType::LogoutDeleteAccountCancel, title, message);
        StepSeconds(1);
        Shot(shot);
        // Both centres are read from the same open box, and the absolute value makes the direction
        // of the y axis irrelevant.
        const float distance = std::abs(centreOf("MessageBox") - centreOf("MessageBox/Logout"));
        Press("MessageBox/Cancel");
        StepUntil("the answer", [&] { return result->IsDone; });
        // The box needs time to go after its answer, or the next call would ask for one while this
        // is still closing.
        StepSeconds(0.5);
        return distance;
    };
    const float both = buttonsFromTheMiddle("Your account", "Are you sure?", "message_box_title_and_message");
    // If an empty title kept its room, the distance would equal that of the full box. The margin
    // of 20 rules out a difference that comes from rounding or a stray gap.
    EXPECT_LT(buttonsFromTheMiddle("", "Are you sure?", "message_box_no_title"), both - 20);
    EXPECT_LT(buttonsFromTheMiddle("Your account", "", "message_box_no_message"), both - 20);
}

TEST_F(MessageBoxTest, ASecondBoxFailsAtOnceButOneCanFollowTheAnswer) {
    // Collects one sign for each notice, "<" for a box shown and ">" for one hidden, so that their
    // order can be compared as a string.
    std::string notices;
    UIMessageBox::OnShow().Add(this, [&] { notices += "<"; });
    UIMessageBox::OnHide().Add(this, [&] { notices += ">"; });
    const auto first = UIMessageBox::Show(MessageBoxType::Ok, "First", "");
    const auto second = UIMessageBox::Show(MessageBoxType::Ok, "Second", "");
    EXPECT_TRUE(second->IsDone && !second->DidSucceed);
    WaitFor("MessageBox");
    EXPECT_EQ(TextOf("MessageBox/title"), "First");

    Press("MessageBox/Ok");
    StepUntil("the answer", [&] { return first->IsDone; });
    // The third box is accepted as soon as the first has its answer; a refused one would be done
    // at once, like the second.
    EXPECT_FALSE(UIMessageBox::Show(MessageBoxType::Ok, "Third", "")->IsDone);
    // The second box sent no notice at all, and the third is still open, so its ">" is missing.
    EXPECT_EQ(notices, "<><");
}

TEST_F(MessageBoxTest, AnImageAndRestrictionsShowOnlyInTheBoxThatHasThem) {
    const Sprite icon = Resources::LoadSprite("ui/art/icons/gem");
    // This sprite has the same picture as the gem and differs only in its name, so the name alone
    // must choose the collection layout.
    const Sprite collection{"SP_Mini Collection_Night", icon.url};
    const std::pair<std::vector<Sprite>, std::string> cases[] = {
        {{icon, {}}, "solo"}, {{icon, icon}, "duo"}, {{collection, icon}, "collection"}, {{}, ""}};
    Open(ScreenEnums::HOME);
    for (const auto& [restrictions, expected] : cases) {
        // The case without restrictions also goes without an image, so both places for the message
        // are tested: "message" alone, and "imageMessage" beside a picture.
        const Sprite image = restrictions.empty() ? Sprite{} : Resources::LoadSprite("ui/art/brand/hero_car");
        UIMessageBox::Show(MessageBoxType::OkCancel, "Locked", "Only cars of one collection may enter this event.",
                           image, restrictions, true);
        StepSeconds(0.3);
        Shot("message_box_restriction_" + expected);
        for (const char* layout : {"solo", "duo", "collection"})
            EXPECT_EQ(static_cast<bool>(FindVisible(layout)), layout == expected) << expected;
        EXPECT_TRUE(FindVisible(image ? "imageMessage" : "message"));
        EXPECT_FALSE(FindVisible(image ? "message" : "imageMessage"));
        UIMessageBox::Hide();
        // The next Show would fail if this box were still up.
        WaitUntilGone("MessageBox");
        Step(2);
    }
}

TEST_F(MessageBoxTest, AnImageTakesThePicturesShapeAtItsHeightUnlessThatCrowdsTheMessage) {
    Open(ScreenEnums::HOME);
    // Writes a plain picture of exactly the given size into the test's folder and returns a sprite
    // that points to it. The size is part of the name, so different shapes never share a file.
    const auto picture = [&](int width, int height) {
        const auto file = folder.Path() / fmt::format("picture_{}x{}.svg", width, height);
        EXPECT_TRUE(Platform::Files::Write(
            file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                              R"(<rect width="{0}" height="{1}" fill="teal"/></svg>)",
                              width, height)));
        return Sprite{file.stem(), "file://" + file.string()};
    };
    // Shows one picture and returns its drawn size, the width of the row it stands in and the
    // width of the message beside it. The box is gone again when this returns.
    const auto show = [&](int width, int height) {
        UIMessageBox::Show(MessageBoxType::Ok, "Locked", "Only cars of one collection may enter this event.",
                           picture(width, height));
        StepSeconds(0.3);
        Shot(fmt::format("message_box_picture_{}x{}", width, height));
        const Vec2 image = WaitFor("MessageBox/image")->GetRect().Size();
        const float row = WaitFor("MessageBox/withImage")->GetRect().Size().x;
        const float message = WaitFor("MessageBox/imageMessage")->GetRect().Size().x;
        UIMessageBox::Hide();
        WaitUntilGone("MessageBox");
        Step(2);
        return std::tuple(image, row, message);
    };
    // The square picture sets the measure for the rest: its height is the full height for
    // pictures, and the row's width gives the limit of one half.
    const auto [square, row, squareMessage] = show(300, 300);
    const float height = square.y;
    ASSERT_GT(height, 0);
    EXPECT_FLOAT_EQ(square.x, height);

    // A picture too wide for half the row is drawn smaller, whole, and the next one is again as tall as the first.
    const struct {
        int width, height;
        Vec2 expected;
    } cases[] = {
        {100, 200, {height / 2, height}},
        {1400, 400, {row / 2, row / 2 * 400 / 1400}},
        {400, 100, {row / 2, row / 8}},
        {300, 300, {height, height}},
    };
    for (const auto& [width, tall, expected] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", width, tall));
        const auto [image, _, message] = show(width, tall);
        EXPECT_NEAR(image.x, expected.x, 0.5f);
        EXPECT_NEAR(image.y, expected.y, 0.5f);
        // The message beside it keeps at least the half of the row that the picture leaves.
        EXPECT_GE(message, row / 2 - 60);
    }
}

} // namespace
} // namespace Testing
