/*
 * Takes a permission request from the system's prompt to its final answer. A request gets an id
 * and waits in a map while the derived class asks the phone. A grant finishes it, a denial
 * explains and, unless the player cancels, asks again under the same id, and a refusal offers the
 * settings page and then finishes it as not granted. Both explanations are coroutines that wait
 * for the dialog handler's prompt.
 */
#include "app/native/permissions.h"

#include "app/native/hidden_service.h"
#include "app/native/permissions_android.h"
#include "platform/device.h"

namespace Nimbra {
namespace {

struct PromptTexts {
    const char* title;
    const char* settings;
    const char* ok;
    const char* cancel;
};

PromptTexts TextsInSystemLanguage() {
    using enum Platform::SystemLanguage;
    switch (Service<Platform::Device>().Info().language) {
    case French:
        return {"Autorisations requises", "Réglages", "D'accord", "ANNULER"};
    case German:
        return {"PERMISSIONS ERFORDERLICH", "die Einstellungen", "OK", "STORNIEREN"};
    case Italian:
        return {"autorizzazioni necessarie", "impostazioni", "ok", "ANNULLA"};
    case Spanish:
        return {"permisos necesarios", "ajustes", "DE ACUERDO", "CANCELAR"};
    default:
        return {"PERMISSIONS REQUIRED", "Settings", "OK", "CANCEL"};
    }
}

} // namespace

bool WaitForPermission::Succeeded() const {
    if (!_succeeded)
        throw std::logic_error("You can't Request Succeeded, before the operation has finished");
    return *_succeeded;
}

Permissions& Permissions::Instance() {
    // Permissions itself is abstract, so the component that gets added is the Android one.
    return HiddenService<Permissions, PermissionsAndroid>(GAMEOBJECT_NAME);
}

std::shared_ptr<WaitForPermission> Permissions::Request(Permission permission, std::string rationale) {
    auto request = std::make_shared<WaitForPermission>(permission, std::move(rationale));
    // A permission already held needs no id and no prompt, so the counts of such a request stay at
    // 0.
    if (HasPermission(permission))
        request->_succeeded = true;
    else
        Instance().RequestPermission(request);
    return request;
}

std::string Permissions::GetTitle() {
    return TextsInSystemLanguage().title;
}

std::string Permissions::GetSettingsString() {
    return TextsInSystemLanguage().settings;
}

std::string Permissions::GetOKString() {
    return TextsInSystemLanguage().ok;
}

std::string Permissions::GetCancelString() {
    return TextsInSystemLanguage().cancel;
}

void Permissions::RequestPermission(const std::shared_ptr<WaitForPermission>& request) {
    const int id = _nextRequestId++;
    // Copied before the first prompt is counted, so that this prompt is part of the request's own
    // numbers.
    request->_countsAtStart = _counts;
    _outstanding[id] = request;
    ShowDevicePrompt(request->permission, id);
}

void Permissions::ShowDevicePrompt(Permission permission, int requestId) {
    ++_counts.DeviceShowCount;
    DoRequestPermission(permission, requestId);
}

void Permissions::OnRequestGranted(int requestId) {
    Finish(requestId, true);
}

void Permissions::OnRequestDenied(int requestId) {
    // An answer for an id that is unknown or already finished is dropped; at() would throw for it.
    if (IsValidRequest(requestId))
        StartRoutine(PleaseTryAgain(requestId, _outstanding.at(requestId)));
}

void Permissions::OnRequestRefused(int requestId) {
    if (IsValidRequest(requestId))
        StartRoutine(PleaseFixSettings(requestId, _outstanding.at(requestId)));
}

Routine Permissions::PleaseTryAgain(int requestId, std::shared_ptr<WaitForPermission> request) {
    ++_counts.RationaleCount;
    const auto prompt = DialogHandler->PromptOKCancel(GetTitle(), request->rationale);
    co_await prompt;
    // Only a cancel gives up: a prompt that could not be shown leads to the system's prompt, just
    // as an OK does.
    if (prompt->WasCancel())
        Finish(requestId, false);
    else
        ShowDevicePrompt(request->permission, requestId);
}

Routine Permissions::PleaseFixSettings(int requestId, std::shared_ptr<WaitForPermission> request) {
    ++_counts.RationaleCount;
    const auto prompt = DialogHandler->PromptOKSettings(GetTitle(), request->rationale);
    co_await prompt;
    if (!prompt->WasCancel()) {
        ++_counts.ShowSettingsCount;
        co_await DoOpenAppPermissionSettings();
    }
    // Even when the player switched it on over there: the caller has to ask again.
    Finish(requestId, false);
}

void Permissions::Finish(int requestId, bool granted) {
    // Taking the entry out lets only the first result count, and keeps the request alive here even
    // if its caller has let go of it.
    const auto entry = _outstanding.extract(requestId);
    if (!entry)
        return;
    WaitForPermission& request = *entry.mapped();
    request._succeeded = granted;
    // With 3 prompts shown before, a first try and one more after a denial bring the total to 5,
    // so this request reports 2.
    request.DeviceShowCount = _counts.DeviceShowCount - request._countsAtStart.DeviceShowCount;
    request.RationaleCount = _counts.RationaleCount - request._countsAtStart.RationaleCount;
    request.ShowSettingsCount = _counts.ShowSettingsCount - request._countsAtStart.ShowSettingsCount;
}

} // namespace Nimbra
