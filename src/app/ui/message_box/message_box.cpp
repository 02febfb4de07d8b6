/*
 * Fills a message box from its content and passes the answer on to a shared result. The
 * controller's `Setup` has the view show the content and keeps the result; the view raises
 * `ButtonClick` for its buttons and the Back key alike, and the controller's click handler
 * completes the result at most once.
 */
#include "app/ui/message_box/message_box.h"

#include "app/ui/widgets/restriction_icons.h"
#include "engine/input/input.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"

namespace Nimbra {
namespace {

// Gives the answer that the Back key stands for; without a value the key is ignored and the box
// stays. Types not listed answer `Cancel`, so a new type without such an answer needs its own
// case.
std::optional<MessageBoxButton> BackKeyAnswer(MessageBoxType type) {
    switch (type) {
    case MessageBoxType::Ok:
        return MessageBoxButton::Ok;
    case MessageBoxType::YesNo:
        return MessageBoxButton::No;
    case MessageBoxType::Update:
    case MessageBoxType::Wait:
    case MessageBoxType::LogoutDeleteAccountCancel:
        return std::nullopt;
    default:
        return MessageBoxButton::Cancel;
    }
}

/// A picture takes at most this share of the row beside it, so that the message keeps lines of several words.
constexpr float PictureShareOfRow = 0.5f;

/// Gives the image the picture's shape at the template's height, or smaller where that shape would crowd the message.
void FitToPicture(Image& image, const Sprite& picture, float height, float rowWidth) {
    // With an unknown or empty size the image keeps the size it has, which also avoids a division
    // by zero.
    const std::optional<Vec2> size = Service<Host>().PictureSize(picture.url);
    if (!size || size->x <= 0 || size->y <= 0)
        return;
    RectTransform& rect = image.GetRect();
    const float widest = rowWidth * PictureShareOfRow;
    // A 400 by 200 picture at height 100 would be 200 wide; in a row of 300 it is held to 150, and
    // its height follows to 75.
    const float width = std::min(height * size->x / size->y, widest);
    rect.SetSize({width, width * size->y / size->x});
}

} // namespace

REGISTER_COMPONENT(MessageBoxButtonBehaviour);
REGISTER_SCREEN(MessageBoxViewBehaviour, MessageBoxController);

void MessageBoxButtonBehaviour::Bind(Fields& fields) {
    fields.Required("_buttonType", _buttonType);
    // Without a bound field, the button on the same object is used.
    if (!fields.Optional("_button", _button))
        _button = GetComponent<Button>();
}

void MessageBoxButtonBehaviour::OnAwake() {
    if (_button)
        _button->OnClick.Add(this, [this] { Click(_buttonType); });
}

void MessageBoxViewBehaviour::ColourChangeGroup::Bind(Fields& fields) {
    fields.Required("AccentColor", AccentColor);
    fields.Required("BaseColor", BaseColor);
    fields.Required("ImagesToTint", ImagesToTint);
}

void MessageBoxViewBehaviour::Bind(Fields& fields) {
    // Every value of the enum needs its own group field, such as `_buttonGroupYesNo`, so a new
    // type needs one in the layout too.
    for (const MessageBoxType type : EnumValues<MessageBoxType>())
        fields.Required("_buttonGroup" + EnumName(type), _buttonGroups[type]);
    fields.Required("_ContentsNoImage", _ContentsNoImage);
    fields.Required("_ContentsWithImage", _ContentsWithImage);
    fields.Required("_titleText", _titleText);
    fields.Required("_messageText", _messageText);
    fields.Required("_messageImageText", _messageImageText);
    fields.Required("_messageImage", _messageImage);
    fields.Required("_restrictionIcons", _restrictionIcons);
    fields.Optional("_colourChangeGroups", _colourChangeGroups);
}

void MessageBoxViewBehaviour::OnCreated() {
    SetVisible(false);
    // Kept before any picture is fitted, as `FitToPicture` changes the image's height. Measuring
    // on each `Show` would let one wide picture shrink those after it.
    _pictureHeight = _messageImage->GetRect().Size().y;
    for (const auto& button : GetObject().GetComponentsInChildren<MessageBoxButtonBehaviour>(true))
        button->Click.Add(this, [this](MessageBoxButton answer) { ButtonClick(answer); });
}

void MessageBoxViewBehaviour::OnUpdate() {
    if (!Input::KeyDown(Key::Back))
        return;
    if (const auto answer = BackKeyAnswer(_visibleMessageBoxType))
        ButtonClick(*answer);
}

void MessageBoxViewBehaviour::Show(const MessageBoxContent& content) {
    _titleText->SetText(content.title);
    _messageText->SetText(content.message);
    // Both texts get the message, since the presence of an image decides which of the two contents
    // is active.
    _messageImageText->SetText(content.message);
    _messageImage->SetSprite(content.image);
    if (content.image)
        FitToPicture(*_messageImage, content.image, _pictureHeight, _ContentsWithImage->GetRect().Size().x);
    _ContentsNoImage->SetActive(!content.image);
    _ContentsWithImage->SetActive(static_cast<bool>(content.image));

    _restrictionIcons->SetRestrictions(content.restrictions);
    // The empty check must come first, as `front()` needs an element. The icons also stay hidden
    // when the first entry is unset.
    _restrictionIcons->GetObject().SetActive(!content.restrictions.empty() && content.restrictions.front());

    // `OnUpdate` reads this to choose the Back key's answer, so it must match the button group
    // shown.
    _visibleMessageBoxType = content.type;
    for (const auto& [type, group] : _buttonGroups)
        group->SetActive(type == content.type);

    for (const ColourChangeGroup& group : _colourChangeGroups) {
        // Sets the base colour as well, so that a plain box shown after an accented one loses the
        // accent.
        for (const Ref<Image>& image : group.ImagesToTint)
            image->SetColor(content.accentColoured ? group.AccentColor : group.BaseColor);
    }
}

void MessageBoxController::Setup(const MessageBoxContent& content, std::shared_ptr<MessageBoxResult> result) {
    View->Show(content);
    _asyncRequestResult = std::move(result);
}

void MessageBoxController::OnMessageBoxButtonClick(MessageBoxButton button) {
    // The result is taken out before it is completed, so a second click finds none, and a new
    // `Setup` triggered by the completion keeps its own result. One already done elsewhere is left
    // alone.
    if (const auto result = std::exchange(_asyncRequestResult, nullptr); result && !result->IsDone)
        result->SetSuccess(button);
}

} // namespace Nimbra
