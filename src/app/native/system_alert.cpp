/*
 * Shows alerts through the phone's dialog service and turns its text replies into an event.
 * `ShowDialog` numbers the request and marks it as running; the reply comes back later through
 * `OnMessage`, which clears the mark and raises `OnDialogClosed` with the same number.
 */
#include "app/native/system_alert.h"

#include "app/native/hidden_service.h"
#include "platform/phone.h"

namespace Nimbra {
namespace {

constexpr const char* ReplyMethod = "OnDialogResult";

} // namespace

SystemAlert& SystemAlert::Instance() {
    return HiddenService<SystemAlert>(GAMEOBJECT_NAME);
}

int SystemAlert::ShowDialog(Icon icon, std::string title, std::string message, ButtonText primary, ButtonText secondary,
                            ButtonText tertiary) {
    const int id = _nextRequestId++;
    Service<Platform::AlertDialogs>().ShowAlert({id, static_cast<int>(icon), std::move(title), std::move(message),
                                                 std::move(primary), std::move(secondary), std::move(tertiary)},
                                                {std::string(GAMEOBJECT_NAME), ReplyMethod});
    _running.insert(id);
    return id;
}

int SystemAlert::OKWarning(std::string title, std::string message) {
    return ShowDialog(Icon::WARNING, std::move(title), std::move(message));
}

void SystemAlert::OnMessage(std::string_view method, const std::string& argument) {
    if (method == ReplyMethod)
        OnDialogResult(argument);
}

void SystemAlert::OnDialogResult(const std::string& reply) {
    const std::vector<std::string> fields = Split(reply, ";");
    if (fields.size() < 2)
        return;
    const auto id = ParseNumber<int>(fields[0]);
    const auto button = ParseNumber<int>(fields[1]);
    if (!id || !button)
        return;
    // The reply "3;1" closes request 3 with `SECONDARY`. The mark goes first, so a handler that
    // asks `IsRunning` for this id already gets false.
    _running.erase(*id);
    OnDialogClosed(*id, static_cast<Result>(*button));
}

} // namespace Nimbra
