#pragma once

#include "app/ui/message_box/ui_message_box.h"

/// The boxes through which the backend reports trouble. Each waits its turn, and then for the player's answer.
namespace Nimbra::BackendDialogs {

Routine Show(std::string title, std::string message, MessageBoxType type = MessageBoxType::Ok);
Routine Show(Strings title, Strings message);
Routine LoginFailed();
/// These two never return.
Routine Reload();
Routine LoginFailedAndReload();

} // namespace Nimbra::BackendDialogs
