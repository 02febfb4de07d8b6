#pragma once

#include "game.h"

namespace Nimbra {

/// Picks the quality level for a device from a list of descriptions, of which the last that fits wins.
class DeviceQualitySettings {
public:
    /// The level of a device that no description fits.
    static constexpr int MaxQualitySetting = 2;

    void Init() { _deviceSpecs.clear(); }
    void DeInit() { _deviceSpecs.clear(); }
    void LoadFromConfigFile(const std::filesystem::path& path);
    void LoadFromConfigFileString(std::string_view text);

    /// Always writes the level, unchecked; false when no description fits.
    bool TryGetParametersForDevice(const std::string& family, const std::string& processorType,
                                   const std::string& graphicsDevice, const std::string& deviceModel, int memoryMB,
                                   int& qualitySettings) const;
    bool TryGetParametersForDevice(int& qualitySettings) const;

    /// Both ignore letter case. A pattern that is no regular expression matches nothing.
    static bool IsAnyStringIn(const std::vector<std::string>& entries, const std::string& text);
    static bool IsAnyRegexIn(const std::vector<std::string>& patterns, const std::string& text);

    /// Labels and values.
    static std::vector<std::pair<std::string, std::string>> GetDeviceInfo();
    static std::string GetDeviceInfoCsv();

private:
    /// An empty list, or a bound of 0 or less, asks for nothing.
    struct DeviceSpec {
        void Set(std::string_view key, const std::string& value);

        std::vector<std::string> _familyList;
        std::vector<std::string> _processorTypeList;
        std::vector<std::string> _graphicsDeviceList;
        std::vector<std::string> _deviceModelList;
        int _minMemoryMB = 0;
        int _maxMemoryMB = 0;
        int _qualitySettings = 0;
    };

    std::vector<DeviceSpec> _deviceSpecs;
};

} // namespace Nimbra
