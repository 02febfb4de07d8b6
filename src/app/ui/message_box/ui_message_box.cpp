/*
 * Runs one modal dialog at a time through a global UIMessageBox. Show gives the caller a result
 * and starts BoxRoutine, which closes the controller, fills it, opens it, waits for a second,
 * inner result that the button press completes, closes it again and then completes the caller's
 * result. The flag _canShowMessageBox is the lock between boxes: Show clears it and the end of the
 * routine sets it. Init must have supplied a controller before Show can succeed.
 */
#include "app/ui/message_box/ui_message_box.h"

#include "app/core/routine_runner.h"
#include "app/ui/message_box/message_box.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

bool UIMessageBox::Init(Ref<MessageBoxController> controller) {
    UIMessageBox& box = Global<UIMessageBox>();
    if (box._messageBoxController)
        return false;
    box._messageBoxController = controller;
    box._canShowMessageBox = true;
    return true;
}

void UIMessageBox::DeInit() {
    UIMessageBox& box = Global<UIMessageBox>();
    box._messageBoxController = nullptr;
    box._messageBoxResult = nullptr;
    box._canShowMessageBox = false;
}

std::shared_ptr<MessageBoxResult> UIMessageBox::Show(MessageBoxType type, std::string title, std::string message,
                                                     Sprite image, std::vector<Sprite> restrictions,
                                                     bool accentColoured) {
    UIMessageBox& box = Global<UIMessageBox>();
    const auto result = std::make_shared<MessageBoxResult>();
    if (!CanShowMessageBox()) {
        result->SetFailure("");
        return result;
    }
    // Taken before the routine starts, so a Show made by a listener of _onShow fails instead of
    // opening over this box.
    box._canShowMessageBox = false;
    ++box._shownCount;
    RoutineRunner::StartRoutine(box.BoxRoutine(
        {type, std::move(title), std::move(message), std::move(image), std::move(restrictions), accentColoured},
        result));
    return result;
}

std::shared_ptr<MessageBoxResult> UIMessageBox::Show(MessageBoxType type, Strings title, Strings message,
                                                     Sprite image) {
    return Show(type, Localise(title), Localise(message), std::move(image));
}

bool UIMessageBox::Hide() {
    // This is the inner result, so Hide acts like a press and BoxRoutine still closes the box
    // before the caller hears Ok.
    const std::shared_ptr<MessageBoxResult>& answer = Global<UIMessageBox>()._messageBoxResult;
    if (!answer || answer->IsDone)
        return false;
    answer->SetSuccess(MessageBoxButton::Ok);
    return true;
}

bool UIMessageBox::CanShowMessageBox() {
    const UIMessageBox& box = Global<UIMessageBox>();
    return box._canShowMessageBox && box._messageBoxController;
}

bool UIMessageBox::IsShowing() {
    const UIMessageBox& box = Global<UIMessageBox>();
    // The flag is also false before Init and after DeInit, hence the test for a controller.
    return box._messageBoxController && !box._canShowMessageBox;
}

int UIMessageBox::ShownCount() {
    return Global<UIMessageBox>()._shownCount;
}

Event<>& UIMessageBox::OnShow() {
    return Global<UIMessageBox>()._onShow;
}

Event<>& UIMessageBox::OnHide() {
    return Global<UIMessageBox>()._onHide;
}

Routine UIMessageBox::BoxRoutine(MessageBoxContent content, std::shared_ptr<MessageBoxResult> result) {
    // The later steps keep using this controller even if DeInit clears the field meanwhile.
    const Ref<MessageBoxController> controller = _messageBoxController;
    _onShow();
    co_await controller->DeactivateAsync();

    const auto answer = _messageBoxResult = std::make_shared<MessageBoxResult>();
    controller->Setup(content, answer);
    co_await controller->ActivateAsync();
    co_await answer;
    co_await controller->DeactivateAsync();

    result->SetSuccess(answer->Data);
    _canShowMessageBox = true;
    // Raised after the lock is open, so a listener can show the next box.
    _onHide();
}

} // namespace Nimbra
