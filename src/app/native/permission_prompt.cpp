/*
 * Lets permission requests wait on the game's own message box, by wrapping its result in the
 * interface that they expect.
 */
#include "app/native/permission_prompt.h"

#include "app/ui/message_box/ui_message_box.h"

namespace Nimbra {
namespace {

/// Shows a message box and waits for its answer. The box fails while another one is up.
class WaitMessageBox : public WaitForDialog {
public:
    WaitMessageBox(MessageBoxType type, const std::string& title, const std::string& text)
        : _box(UIMessageBox::Show(type, title, text)) {}

    bool KeepWaiting() const override { return _box->KeepWaiting(); }
    // Data counts only once the box has succeeded, so one that failed is neither OK nor cancelled.
    // Any button but Cancel is OK, so the same test serves both kinds of box.
    bool WasOK() const override { return _box->DidSucceed && _box->Data != MessageBoxButton::Cancel; }
    bool WasCancel() const override { return _box->DidSucceed && _box->Data == MessageBoxButton::Cancel; }

private:
    std::shared_ptr<MessageBoxResult> _box;
};

} // namespace

std::shared_ptr<WaitForDialog> PermissionPrompt::PromptOKCancel(const std::string& title, const std::string& text) {
    return std::make_shared<WaitMessageBox>(MessageBoxType::OkCancel, title, text);
}

std::shared_ptr<WaitForDialog> PermissionPrompt::PromptOKSettings(const std::string& title, const std::string& text) {
    return std::make_shared<WaitMessageBox>(MessageBoxType::CancelOpenSettings, title, text);
}

} // namespace Nimbra
