#pragma once

#include "app/native/permissions.h"

namespace Nimbra {

/// The permission service on the phone's utility plug-in.
class PermissionsAndroid : public Permissions {
public:
    PermissionsAndroid();

    Routine DoOpenAppPermissionSettings() override;
    void OnMessage(std::string_view method, const std::string& argument) override;

protected:
    bool DoHasPermission(Permission permission) const override;
    void DoRequestPermission(Permission permission, int requestId) override;
};

/// Prompts with the phone's own alert; it serves until the game's message box exists.
class PermissionsDialogAndroid : public IPermissionPrompt {
public:
    std::shared_ptr<WaitForDialog> PromptOKCancel(const std::string& title, const std::string& text) override;
    std::shared_ptr<WaitForDialog> PromptOKSettings(const std::string& title, const std::string& text) override;
};

} // namespace Nimbra
