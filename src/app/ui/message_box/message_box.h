#pragma once

#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/ui_screen_controller.h"

namespace Nimbra {

class RestrictionIcons;

struct MessageBoxContent {
    MessageBoxType type;
    std::string title;
    std::string message;
    Sprite image;
    std::vector<Sprite> restrictions;
    bool accentColoured;
};

/// One answer button of the message box.
class MessageBoxButtonBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

    MessageBoxButton ButtonType() const { return _buttonType; }

    Event<MessageBoxButton> Click;

private:
    MessageBoxButton _buttonType = MessageBoxButton::Ok;
    Ref<Button> _button;
};

class MessageBoxViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Show(const MessageBoxContent& content);

    /// Also raised by the back key, for the types that can be dismissed.
    Event<MessageBoxButton> ButtonClick;

private:
    struct ColourChangeGroup {
        void Bind(Fields& fields);

        Color AccentColor;
        Color BaseColor;
        std::vector<Ref<Image>> ImagesToTint;
    };

    void OnCreated() override;

    OrderedMap<MessageBoxType, Ref<SceneObject>> _buttonGroups;
    Ref<SceneObject> _ContentsNoImage;
    Ref<SceneObject> _ContentsWithImage;
    Ref<Text> _titleText;
    Ref<Text> _messageText;
    Ref<Text> _messageImageText;
    Ref<Image> _messageImage;
    /// The image's height as the template has it, which a wide picture may have shrunk since.
    float _pictureHeight = 0;
    Ref<RestrictionIcons> _restrictionIcons;
    std::vector<ColourChangeGroup> _colourChangeGroups;
    MessageBoxType _visibleMessageBoxType = MessageBoxType::Ok;
};

/// Shows a box's content, and completes its result with the first answer.
class MessageBoxController : public UIScreenController<MessageBoxViewBehaviour> {
public:
    void Setup(const MessageBoxContent& content, std::shared_ptr<MessageBoxResult> result);

private:
    void OnInitView() override { View->ButtonClick.Add(this, &MessageBoxController::OnMessageBoxButtonClick); }
    void OnActivationEnd() override { View->SetVisible(true); }
    void OnDeactivationEnd() override { View->SetVisible(false); }
    void OnMessageBoxButtonClick(MessageBoxButton button);

    std::shared_ptr<MessageBoxResult> _asyncRequestResult;
};

} // namespace Nimbra
