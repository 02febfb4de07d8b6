/*
 * Puts each yes-or-no question on a scene object of its own and passes the answering message on to
 * one event that all dialogs share.
 */
#include "app/native/dialog.h"

namespace Nimbra::NativeUtils {

Ref<Dialog> Dialog::Create(std::string title, std::string message, std::string yes, std::string no) {
    const Ref<Dialog> dialog = SceneObject::Create("NativeUtils.Dialog")->AddComponent<Dialog>();
    dialog->title = std::move(title);
    dialog->message = std::move(message);
    dialog->yes = std::move(yes);
    dialog->no = std::move(no);
    return dialog;
}

void Dialog::OnMessage(std::string_view method, const std::string& argument) {
    if (method != "OnDialogPopUpCallBack")
        return;
    // An argument that is neither 0 nor 1 raises no event, but still ends the dialog.
    if (const auto button = ParseNumber<int16_t>(argument); button == 0 || button == 1)
        onDialogPopupComplete()(static_cast<MessageState>(*button));
    Destroy(Ref<SceneObject>(GetObject()));
}

} // namespace Nimbra::NativeUtils
