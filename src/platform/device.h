#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

NAMED_ENUM(SystemLanguage, English, French, German, Italian, Spanish, Unknown = 42);

/// What the device says about itself. Memory sizes are megabytes.
struct SystemInfo {
    std::string operatingSystem;
    std::string operatingSystemFamily;
    /// The Android API level.
    int apiLevel = 0;
    std::string deviceType;
    std::string deviceModel;
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0;

    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    int graphicsDeviceVendorID = 0;
    /// The name of the graphics interface.
    std::string graphicsDeviceType;
    std::string graphicsDeviceVersion;
    int graphicsDeviceID = 0;
    int graphicsMemorySize = 0;
    int graphicsShaderLevel = 0;
    int maxTextureSize = 0;

    int sandboxType = 0;
    SystemLanguage language = SystemLanguage::English;
    /// The ISO 4217 code of the user's region; empty when there is none.
    std::string currencyCode;
};

/// The app's memory, in bytes.
struct MemoryTotals {
    int64_t reserved = 0;
    int64_t allocated = 0;
    int64_t heapSize = 0;
    int64_t heapUsed = 0;
};

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
enum class SleepTimeout { SystemSetting, NeverSleep };

/// The pixels along each edge of the screen that a notch or a rounded corner takes.
struct ScreenInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// The device that the app runs on. A service.
class Device {
public:
    virtual ~Device() = default;

    virtual const SystemInfo& Info() const = 0;
    virtual MemoryTotals Memory() const = 0;
    /// Hands the memory that the app has freed back to the system, which the allocator would otherwise keep.
    virtual void ReleaseFreedMemory() = 0;
    virtual NetworkReachability Reachability() const = 0;
    virtual ScreenInsets SafeAreaInsets() const = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    virtual std::filesystem::path PicturesFolder() const = 0;
    virtual bool IsLocationEnabled() const = 0;
    virtual bool IsExpansionFileAvailable() const = 0;
};

} // namespace Platform
