#pragma once

#include "game.h"

#include <map>

namespace Nimbra {

NAMED_ENUM(Permission, ACCESS_OBB, WRITE_PHOTO_ALBUM, BLUETOOTH_SCAN, CAMERA);

/// The answer to one prompt. A prompt that could not be shown ends neither confirmed nor cancelled.
class WaitForDialog {
public:
    virtual ~WaitForDialog() = default;

    virtual bool KeepWaiting() const = 0;
    virtual bool WasOK() const = 0;
    virtual bool WasCancel() const = 0;
};

/// Explains to the player why a declined permission is needed.
class IPermissionPrompt {
public:
    virtual ~IPermissionPrompt() = default;

    virtual std::shared_ptr<WaitForDialog> PromptOKCancel(const std::string& title, const std::string& text) = 0;
    virtual std::shared_ptr<WaitForDialog> PromptOKSettings(const std::string& title, const std::string& text) = 0;
};

/// How often the player saw the system's prompt, the rationale and the settings page.
struct PromptCounts {
    int DeviceShowCount = 0;
    int RationaleCount = 0;
    int ShowSettingsCount = 0;
};

/// One request for a permission, made by `Permissions::Request`. Once it has finished, its counts are the prompts
/// shown while it was open.
class WaitForPermission : public PromptCounts {
public:
    WaitForPermission(Permission wanted, std::string reason) : permission(wanted), rationale(std::move(reason)) {}

    bool KeepWaiting() const { return !_succeeded; }
    /// Throws `std::logic_error` before the request has finished.
    bool Succeeded() const;

    const Permission permission;
    const std::string rationale;

private:
    friend class Permissions;

    std::optional<bool> _succeeded;
    PromptCounts _countsAtStart;
};

/// Asks the phone for runtime permissions, explains itself when the player declines, and offers the settings page when
/// the system will no longer ask.
class Permissions : public Component {
public:
    static constexpr std::string_view GAMEOBJECT_NAME = "NativeUtils_Permissions";

    static Permissions& Instance();
    /// Already finished when the app holds the permission.
    static std::shared_ptr<WaitForPermission> Request(Permission permission, std::string rationale);
    static bool HasPermission(Permission permission) { return Instance().DoHasPermission(permission); }

    // In the phone's language, since they may be needed before the game's texts are loaded.
    static std::string GetTitle();
    static std::string GetSettingsString();
    static std::string GetOKString();
    static std::string GetCancelString();

    /// Ends when the player is back from the app's settings page.
    virtual Routine DoOpenAppPermissionSettings() = 0;
    /// Over all requests so far.
    const PromptCounts& Counts() const { return _counts; }

    std::shared_ptr<IPermissionPrompt> DialogHandler;

protected:
    virtual bool DoHasPermission(Permission permission) const = 0;
    virtual void DoRequestPermission(Permission permission, int requestId) = 0;

    void OnRequestGranted(int requestId);
    /// The player declined, and the system may ask again.
    void OnRequestDenied(int requestId);
    /// The system will not ask again.
    void OnRequestRefused(int requestId);

private:
    void RequestPermission(const std::shared_ptr<WaitForPermission>& request);
    void ShowDevicePrompt(Permission permission, int requestId);
    bool IsValidRequest(int requestId) const { return _outstanding.contains(requestId); }
    Routine PleaseTryAgain(int requestId, std::shared_ptr<WaitForPermission> request);
    Routine PleaseFixSettings(int requestId, std::shared_ptr<WaitForPermission> request);
    void Finish(int requestId, bool granted);

    int _nextRequestId = 0;
    std::map<int, std::shared_ptr<WaitForPermission>> _outstanding;
    PromptCounts _counts;
};

} // namespace Nimbra
