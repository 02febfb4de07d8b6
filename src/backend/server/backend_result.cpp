/*
 * Stores the outcome of a request, and turns a failure into text for a dialog. A waiter is
 * released by `done`, after which `ResultCode` tells success from failure.
 */
#include "backend/server/backend_result.h"

#include "backend/accounts/account_settings.h"
#include "backend/dialogs.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/encoding.h"

namespace Nimbra {

std::string BackendError::Title() const {
    return Platform::UrlUnescape(title);
}

std::string BackendError::ToString() const {
    const auto tinted = [](const std::string& text) { return "<color=#9FD7E0FF>" + text + "</color>"; };
    std::vector<std::string> lines;
    if (!message.empty())
        lines.push_back(Platform::UrlUnescape(message));
    lines.push_back(Service<AccountSettings>().supportUrl);
    // Leaves a blank line after the support address, even when neither code nor id follows.
    lines.emplace_back();
    if (!code.empty())
        lines.push_back(tinted(Localise(Strings("ERROR_ServerErrorCode"), code)));
    if (!id.empty())
        lines.push_back(tinted(Localise(Strings("ERROR_ServerErrorId"), id)));
    return Join(lines, "\n");
}

void BackendResult::SetComplete(BackendResponse response) {
    // Replaces the whole outcome before `done` is set, so whoever sees `done` finds it complete.
    static_cast<BackendResponse&>(*this) = std::move(response);
    done = true;
}

void BackendResult::Reset() {
    // The old error and reply stay until the next `SetComplete`.
    done = false;
    ResultCode = ErrorCodes::Unknown;
}

Routine ShowBackendError(std::shared_ptr<BackendResult> result) {
    if (result->Error && !result->Succeeded() && result->ResultCode != ErrorCodes::SyncState)
        co_await BackendDialogs::Show(result->Error->Title(), result->Error->ToString());
}

} // namespace Nimbra
