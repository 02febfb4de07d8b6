#include "sandbox/phone/alert_panels.h"

#include "engine/runtime.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "sandbox/phone/phone.h"

namespace Sandbox {
namespace {

/// One alert on screen. It answers once, with the button pressed.
class AlertPanel : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Required("title", _title);
        fields.Required("message", _message);
        fields.Required("buttons", _buttons);
    }

    void Show(const Platform::Alert& alert, const Platform::ReplyAddress& reply) {
        Publish("warning", alert.icon != 0);
        _title->SetText(alert.title);
        _message->SetText(alert.message);
        const std::optional<std::string> captions[] = {alert.primary.value_or("OK"), alert.secondary.value_or("Cancel"),
                                                       alert.tertiary};
        for (size_t i = 0; i < _buttons.size(); ++i) {
            _buttons[i]->GetObject().SetActive(captions[i].has_value());
            _buttons[i]->GetComponent<Text>()->SetText(captions[i].value_or(""));
            _buttons[i]->OnClick.Add(this, [this, reply, answer = fmt::format("{};{}", alert.requestId, i)] {
                Service<Runtime>().PostMessage(reply.objectName, reply.method, answer);
                GetObject().SetActive(false);
                Destroy(Ref<SceneObject>(GetObject()));
            });
        }
    }

private:
    Ref<Text> _title;
    Ref<Text> _message;
    std::array<Ref<Button>, 3> _buttons;
};

} // namespace

REGISTER_COMPONENT(AlertPanel);

void AlertPanels::ShowAlert(const Platform::Alert& alert, const Platform::ReplyAddress& reply) {
    ShowPhonePanel("PhoneAlert")->GetComponent<AlertPanel>()->Show(alert, reply);
}

} // namespace Sandbox
