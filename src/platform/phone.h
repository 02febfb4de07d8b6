#pragma once

#include "engine/core/strings.h"

#include <optional>
#include <string>

/// The phone's utility plug-in, one service for each of its classes. A call returns at once; an answer comes in a
/// later frame, as a message with one text to the scene object that the caller named.
namespace Platform {

struct ReplyAddress {
    std::string objectName;
    std::string method;
};

/// The app's own activity.
class Activity {
public:
    virtual ~Activity() = default;

    /// Deep links then reach this object as "OnActivityIntent" or "OnOpenWithUrl".
    virtual void Init(const std::string& objectName) = 0;
    /// Forgets the deep links that have not been delivered.
    virtual void ClearIntents() = 0;
    virtual void MoveTaskToBack() = 0;
};

class InAppBrowser {
public:
    virtual ~InAppBrowser() = default;

    virtual void Open(const std::string& url) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    /// Told once for each closing, whoever caused it.
    virtual void SetCloseCallback(const ReplyAddress& reply) = 0;
    /// The app's own language, an IETF tag such as "de" or "es-es", which pages are then asked for in, as they are in
    /// the phone's language until the app chooses one.
    virtual void SetLanguage(const std::string& tag) = 0;
    /// The tag last set; empty while pages come in the phone's language.
    virtual std::string Language() const = 0;
};

struct Alert {
    int requestId = 0;
    /// 0 for information, 1 for a warning.
    int icon = 0;
    std::string title;
    std::string message;
    /// The first two default to "OK" and "Cancel"; the third to no button.
    std::optional<std::string> primary;
    std::optional<std::string> secondary;
    std::optional<std::string> tertiary;
};

class AlertDialogs {
public:
    virtual ~AlertDialogs() = default;

    /// The answer is the request id, ";" and the number of the button pressed, from 0.
    virtual void ShowAlert(const Alert& alert, const ReplyAddress& reply) = 0;
};

/// Pages outside the app. The app sees the player's return as regained focus.
class SystemPages {
public:
    virtual ~SystemPages() = default;

    virtual void OpenAppSettings() = 0;
    virtual void OpenBluetoothSettings() = 0;
    virtual void OpenNFCSettings() = 0;
    virtual void OpenPlayStore() = 0;
};

struct GalleryImage {
    Engine::Bytes bytes;
    std::string title;
    std::string description;
    /// With its dot.
    std::string extension;
};

/// Only a phone has one.
class Gallery {
public:
    virtual ~Gallery() = default;

    /// Blocks, and may be called from any thread. The answer is "ok", "fail", "permission" or "restricted", then "|"
    /// and the job id.
    virtual void SaveImage(const GalleryImage& image, const ReplyAddress& reply, int jobId) = 0;
};

class RuntimePermissions {
public:
    struct Entry {
        int bit;
        /// As the answers spell it.
        std::string_view name;
        std::string_view systemName;
    };

    static constexpr Entry All[] = {
        {1, "WRITE_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"},
        {2, "ACCESS_COARSE_LOCATION", "android.permission.ACCESS_COARSE_LOCATION"},
        {4, "ACCESS_FINE_LOCATION", "android.permission.ACCESS_FINE_LOCATION"},
        {8, "ACCESS_CAMERA", "android.permission.CAMERA"},
        {16, "ACCESS_MICROPHONE", "android.permission.RECORD_AUDIO"},
    };

    // The methods that answers go to. After a denial the system may ask again; after a refusal it will not.
    static constexpr std::string_view Granted = "onPermissionsGranted";
    static constexpr std::string_view Denied = "onPermissionsDenied";
    static constexpr std::string_view Refused = "onPermissionsRefused";

    virtual ~RuntimePermissions() = default;

    virtual bool HasUserAuthorized(std::string_view systemName) const = 0;
    /// The answer is the request id, then each permission's name behind a ";".
    virtual void GrantPermission(const std::string& replyObject, int bits, int requestId) = 0;
};

} // namespace Platform
