#pragma once

#include "app/native/permissions.h"

namespace Nimbra {

/// Prompts with the game's message box.
class PermissionPrompt : public IPermissionPrompt {
public:
    std::shared_ptr<WaitForDialog> PromptOKCancel(const std::string& title, const std::string& text) override;
    std::shared_ptr<WaitForDialog> PromptOKSettings(const std::string& title, const std::string& text) override;
};

} // namespace Nimbra
