/*
 * Turns a permission question into a queued message box and returns a wait object for the caller
 * to poll. The two public prompts differ only in the string key of the button, and both drop the
 * title. The box's callbacks set the accepted or cancelled flag that ends the wait.
 */
#include "pylex/ui/pylex_permission_prompt.h"

#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/ui/pylex_message_box.h"

namespace Pylex {

void PylexPermissionPrompt::Init(PylexMessageBoxManager* messageBoxManager, PylexLocalisationManager* localisation) {
    _messageBoxManager = messageBoxManager;
    _localisation = localisation;
}

void PylexPermissionPrompt::DeInit() {
    _messageBoxManager = nullptr;
    _localisation = nullptr;
}

std::shared_ptr<WaitForDialog> PylexPermissionPrompt::PromptOKCancel(const std::string&, const std::string& text) {
    return Prompt(text, "MESSAGE_BOX_OK");
}

std::shared_ptr<WaitForDialog> PylexPermissionPrompt::PromptOKSettings(const std::string&, const std::string& text) {
    return Prompt(text, "MESSAGE_BOX_OPEN_SETTINGS");
}

std::shared_ptr<WaitForDialog> PylexPermissionPrompt::Prompt(const std::string& text, std::string_view buttonKey) {
    auto wait = std::make_shared<WaitMessageBox>();
    // The callbacks hold the wait object weakly, so a queued message does not keep it alive. If
    // the caller has let go of it before a button is pressed, the answer is dropped.
    const std::weak_ptr<WaitMessageBox> answer = wait;
    const bool queued =
        _messageBoxManager &&
        _messageBoxManager->TryQueueMessage(
            {.Id = 0,
             .Priority = Priority,
             .Message = text,
             .PrimaryButtonText =
                 _localisation ? std::optional(_localisation->GetLocalisedString(buttonKey)) : std::nullopt,
             .OnPrimaryButtonPressed =
                 [answer] {
                     if (const auto wait = answer.lock())
                         wait->_accepted = true;
                 },
             .OnDismissButtonPressed =
                 [answer] {
                     if (const auto wait = answer.lock())
                         wait->_cancelled = true;
                 }});
    // Also covers a null manager, as after DeInit: no callback would ever come, and the caller
    // would wait for ever.
    if (!queued)
        wait->_cancelled = true;
    return wait;
}

} // namespace Pylex
