/*
 * Connects the permission requests to Android's runtime permissions and system alerts. A request
 * is mapped to one entry of the platform's permission table and sent with this component's object
 * name, so that the reply comes to OnMessage here, which hands its id to the base class. When that
 * class has to explain itself, the dialogs at the end show an alert and wait until it closes.
 */
#include "app/native/permissions_android.h"

#include "app/native/permission_granter.h"
#include "app/native/system_alert.h"
#include "app/native/system_pages.h"
#include "platform/phone.h"

namespace Nimbra {
using Platform::RuntimePermissions;

namespace {

const RuntimePermissions::Entry& NativePermissions(Permission permission) {
    // ACCESS_OBB and WRITE_PHOTO_ALBUM both end up as external storage, and so would a value added
    // to the enum later.
    const int bit = permission == Permission::BLUETOOTH_SCAN ? PermissionGranter::ACCESS_FINE_LOCATION
                    : permission == Permission::CAMERA       ? PermissionGranter::ACCESS_CAMERA
                                                             : PermissionGranter::WRITE_EXTERNAL_STORAGE;
    // Relies on the table having an entry for each of these three bits.
    return *std::ranges::find(RuntimePermissions::All, bit, &RuntimePermissions::Entry::bit);
}

/// Shows an alert and waits for its answer.
class WaitSystemAlert : public WaitForDialog, public Object {
public:
    WaitSystemAlert(const std::string& title, const std::string& text, SystemAlert::ButtonText primary) {
        SystemAlert& alerts = SystemAlert::Instance();
        alerts.OnDialogClosed.Add(this, &WaitSystemAlert::OnDialogClosed);
        _requestId = alerts.ShowDialog(SystemAlert::Icon::WARNING, title, text, std::move(primary));
    }

    bool KeepWaiting() const override { return _result == SystemAlert::Result::NA; }
    bool WasOK() const override { return _result == SystemAlert::Result::PRIMARY; }
    bool WasCancel() const override { return _result == SystemAlert::Result::SECONDARY; }

private:
    void OnDialogClosed(int requestId, SystemAlert::Result result) {
        // Alerts share this event, so the id tells whether the one that closed is this one.
        if (requestId != _requestId)
            return;
        _result = result;
        SystemAlert::Instance().OnDialogClosed.RemoveAll(this);
    }

    int _requestId = -1;
    SystemAlert::Result _result = SystemAlert::Result::NA;
};

} // namespace

PermissionsAndroid::PermissionsAndroid() {
    // The base class uses the handler without a null check, so it has to be set before the first
    // denial or refusal.
    DialogHandler = std::make_shared<PermissionsDialogAndroid>();
}

Routine PermissionsAndroid::DoOpenAppPermissionSettings() {
    return SettingsHelper::WaitFocus(SettingsPage::OpenAppSettings);
}

void PermissionsAndroid::OnMessage(std::string_view method, const std::string& argument) {
    // Called only for the three known methods, since parsing throws when the argument does not
    // start with an id.
    const auto requestId = [&] { return PermissionGranter::parsePermissionsString(argument).requestId; };
    if (method == RuntimePermissions::Granted)
        OnRequestGranted(requestId());
    else if (method == RuntimePermissions::Denied)
        OnRequestDenied(requestId());
    else if (method == RuntimePermissions::Refused)
        OnRequestRefused(requestId());
}

bool PermissionsAndroid::DoHasPermission(Permission permission) const {
    return Service<RuntimePermissions>().HasUserAuthorized(NativePermissions(permission).systemName);
}

void PermissionsAndroid::DoRequestPermission(Permission permission, int requestId) {
    // The id is the key of the base class's map, so it has to come back unchanged for the request
    // to be found.
    Service<RuntimePermissions>().GrantPermission(GetObject().Name(), NativePermissions(permission).bit, requestId);
}

std::shared_ptr<WaitForDialog> PermissionsDialogAndroid::PromptOKCancel(const std::string& title,
                                                                        const std::string& text) {
    return std::make_shared<WaitSystemAlert>(title, text, std::nullopt);
}

std::shared_ptr<WaitForDialog> PermissionsDialogAndroid::PromptOKSettings(const std::string& title,
                                                                          const std::string& text) {
    // The primary button is the one that leads on to the settings page, so it carries that name in
    // the phone's language.
    return std::make_shared<WaitSystemAlert>(title, text, Permissions::GetSettingsString());
}

} // namespace Nimbra
