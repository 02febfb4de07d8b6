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
            const auto result = UIMessageBox::Show(type, "Title", "Message");
            Press("MessageBox/" + EnumName(button));
            StepUntil("the answer", [&] { return result->IsDone; });
            EXPECT_EQ(result->Data, button);
        }

        const auto result = UIMessageBox::Show(type, Strings("GENUI_OTA_Title"), Strings("GENUI_OTA_Body"));
        StepSeconds(0.3);
        EXPECT_FALSE(CanPress(FindVisible("action")));
        Shot("message_box_" + EnumName(type));
        PressBack();
        StepSeconds(0.3);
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
        const float distance = std::abs(centreOf("MessageBox") - centreOf("MessageBox/Logout"));
        Press("MessageBox/Cancel");
        StepUntil("the answer", [&] { return result->IsDone; });
        StepSeconds(0.5);
        return distance;
    };
    const float both = buttonsFromTheMiddle("Your account", "Are you sure?", "message_box_title_and_message");
    EXPECT_LT(buttonsFromTheMiddle("", "Are you sure?", "message_box_no_title"), both - 20);
    EXPECT_LT(buttonsFromTheMiddle("Your account", "", "message_box_no_message"), both - 20);
}

TEST_F(MessageBoxTest, ASecondBoxFailsAtOnceButOneCanFollowTheAnswer) {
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
    EXPECT_FALSE(UIMessageBox::Show(MessageBoxType::Ok, "Third", "")->IsDone);
    EXPECT_EQ(notices, "<><");
}

TEST_F(MessageBoxTest, AnImageAndRestrictionsShowOnlyInTheBoxThatHasThem) {
    const Sprite icon = Resources::LoadSprite("ui/art/icons/gem");
    const Sprite collection{"SP_Mini Collection_Night", icon.url};
    const std::pair<std::vector<Sprite>, std::string> cases[] = {
        {{icon, {}}, "solo"}, {{icon, icon}, "duo"}, {{collection, icon}, "collection"}, {{}, ""}};
    Open(ScreenEnums::HOME);
    for (const auto& [restrictions, expected] : cases) {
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
        WaitUntilGone("MessageBox");
        Step(2);
    }
}

TEST_F(MessageBoxTest, AnImageKeepsItsHeightAndTakesItsWidthFromThePicturesShape) {
    Open(ScreenEnums::HOME);
    const auto picture = [&](int width, int height) {
        const auto file = folder.Path() / fmt::format("picture_{}x{}.svg", width, height);
        EXPECT_TRUE(Platform::Files::Write(
            file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                              R"(<rect width="{0}" height="{1}" fill="teal"/></svg>)",
                              width, height)));
        return Sprite{file.stem(), "file://" + file.string()};
    };
    float height = 0;
    for (const auto& [width, tall] : {std::pair(400, 100), std::pair(100, 200), std::pair(300, 300)}) {
        UIMessageBox::Show(MessageBoxType::Ok, "Picture", "A picture of its own shape.", picture(width, tall));
        StepSeconds(0.3);
        const Vec2 size = WaitFor("MessageBox/image")->GetRect().Size();
        if (height == 0)
            height = size.y;
        EXPECT_FLOAT_EQ(size.y, height);
        EXPECT_NEAR(size.x, height * static_cast<float>(width) / static_cast<float>(tall), 0.5f)
            << width << "x" << tall;
        UIMessageBox::Hide();
        WaitUntilGone("MessageBox");
        Step(2);
    }
    EXPECT_GT(height, 0);
}

} // namespace
} // namespace Testing
