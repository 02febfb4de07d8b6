/*
 * Words the backend's message boxes, shows them when the screen is free, and reloads the game on
 * request.
 */
#include "backend/dialogs.h"

#include "app/core/application_behaviour.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra::BackendDialogs {

// The texts are taken by value, because the routine may be suspended here long after the caller's
// strings are gone.
Routine Show(std::string title, std::string message, MessageBoxType type) {
    co_await Until{UIMessageBox::CanShowMessageBox};
    co_await UIMessageBox::Show(type, title, message);
}

Routine Show(Strings title, Strings message) {
    return Show(Localise(title), Localise(message));
}

Routine LoginFailed() {
    return Show(Strings("ERROR_Login_LoginFailedTitle"), Strings("ERROR_Login_LoginFailed"));
}

Routine Reload() {
    return ApplicationBehaviour::Instance()->ReloadAndWait();
}

Routine LoginFailedAndReload() {
    co_await LoginFailed();
    co_await Reload();
}

} // namespace Nimbra::BackendDialogs
