/*
 * Reads device descriptions from a config text and finds the quality level for a device by
 * comparing its properties with them. Each "Device" section becomes one description, and its keys
 * add conditions or set the level. Loading must come before the lookup, since with an empty list
 * the lookup falls back to the highest level. The rest of the code lists the device's properties
 * as label and value pairs, or as CSV text.
 */
#include "carview/quality/device_quality_settings.h"

#include "app/core/application_behaviour.h"
#include "app/core/util.h"
#include "carview/quality/config_file.h"
#include "engine/rendering/graphics_settings.h"
#include "platform/device.h"

#include <regex>

namespace Nimbra {
namespace {

constexpr std::string_view DeviceSectionName = "Device";
constexpr std::string_view FamilyParameterName = "Family";
constexpr std::string_view ProcessorTypeParameterName = "ProcessorType";
constexpr std::string_view GraphicsDeviceParameterName = "GraphicsDevice";
constexpr std::string_view DeviceModelParameterName = "DeviceModel";
constexpr std::string_view MinMemoryMBParameterName = "MinMemoryMB";
constexpr std::string_view MaxMemoryMBParameterName = "MaxMemoryMB";
constexpr std::string_view QualitySettingsParameterName = "QualitySetting";

} // namespace

// Keys ignore letter case, and an unknown key changes nothing. Repeating a text key adds another
// alternative to its list, while repeating a number key replaces the earlier number.
void DeviceQualitySettings::DeviceSpec::Set(std::string_view key, const std::string& value) {
    const auto is = [&](std::string_view name) { return ToLower(key) == ToLower(name); };
    // Parsed for each key, though only the number keys use it. Text that is no number becomes 0,
    // which lifts a memory bound but, for the quality setting, means level 0.
    const int number = ConfigFile::ParseInt(value).value_or(0);
    if (is(FamilyParameterName))
        _familyList.push_back(value);
    else if (is(ProcessorTypeParameterName))
        _processorTypeList.push_back(value);
    else if (is(GraphicsDeviceParameterName))
        _graphicsDeviceList.push_back(value);
    else if (is(DeviceModelParameterName))
        _deviceModelList.push_back(value);
    else if (is(MinMemoryMBParameterName))
        _minMemoryMB = number;
    else if (is(MaxMemoryMBParameterName))
        _maxMemoryMB = number;
    else if (is(QualitySettingsParameterName))
        _qualitySettings = number;
}

void DeviceQualitySettings::LoadFromConfigFile(const std::filesystem::path& path) {
    LoadFromConfigFileString(Util::LoadStreamingAssetsTextFile(path));
}

// Adds to the descriptions already held. After a second text, its entries stand later in the list
// and so win over those of the first; `Init` empties the list.
void DeviceQualitySettings::LoadFromConfigFileString(std::string_view text) {
    DeviceSpec* current = nullptr;
    const auto onSection = [&](const std::string& name) {
        // Adding to the vector may move its elements, but `current` is set anew by the same
        // statement, so it does not point at an old place. Unlike the keys, the section name must
        // match in letter case.
        if (name == DeviceSectionName)
            current = &_deviceSpecs.emplace_back();
    };
    ConfigFile::Read(text, onSection, [&](const std::string& key, const std::string& value) {
        // Values before the first device section have no description to go to and are dropped.
        if (current)
            current->Set(key, value);
    });
}

bool DeviceQualitySettings::TryGetParametersForDevice(const std::string& family, const std::string& processorType,
                                                      const std::string& graphicsDevice, const std::string& deviceModel,
                                                      int memoryMB, int& qualitySettings) const {
    // Searches from the end, so general descriptions belong at the top of the text and exceptions
    // below them. Within one list any entry is enough, but all the kinds of condition must hold
    // together. The memory bounds are inclusive: with 2000 and 4000, a device with 4000 fits and
    // one with 4001 does not.
    const auto last = std::find_if(_deviceSpecs.rbegin(), _deviceSpecs.rend(), [&](const DeviceSpec& device) {
        return (device._familyList.empty() || IsAnyStringIn(device._familyList, family)) &&
               (device._processorTypeList.empty() || IsAnyStringIn(device._processorTypeList, processorType)) &&
               (device._graphicsDeviceList.empty() || IsAnyRegexIn(device._graphicsDeviceList, graphicsDevice)) &&
               (device._deviceModelList.empty() || IsAnyRegexIn(device._deviceModelList, deviceModel)) &&
               (device._minMemoryMB <= 0 || memoryMB >= device._minMemoryMB) &&
               (device._maxMemoryMB <= 0 || memoryMB <= device._maxMemoryMB);
    });
    const bool found = last != _deviceSpecs.rend();
    qualitySettings = found ? last->_qualitySettings : MaxQualitySetting;
    return found;
}

// Takes the properties from the running device and leaves the choice to the longer overload, so
// both follow the same rules.
bool DeviceQualitySettings::TryGetParametersForDevice(int& qualitySettings) const {
    const Platform::SystemInfo& info = Service<Platform::Device>().Info();
    return TryGetParametersForDevice("", info.processorType, info.graphicsDeviceName, info.deviceModel,
                                     info.systemMemorySize, qualitySettings);
}

bool DeviceQualitySettings::IsAnyStringIn(const std::vector<std::string>& entries, const std::string& text) {
    // The entry is sought inside the device's text, not the other way round: "arm64" fits "ARM64
    // v8", but "ARM64 v8" does not fit "arm64".
    return std::ranges::any_of(
        entries, [&](const std::string& entry) { return ToLower(text).find(ToLower(entry)) != std::string::npos; });
}

bool DeviceQualitySettings::IsAnyRegexIn(const std::vector<std::string>& patterns, const std::string& text) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        // The search accepts a match anywhere in the text, so a pattern needs ^ and $ to cover the
        // whole of it. Catching the error for each pattern lets the remaining ones in the list
        // still match. Patterns are compiled at every comparison, so a malformed one may be logged
        // more than once.
        try {
            return std::regex_search(text, std::regex(pattern, std::regex::icase));
        } catch (const std::regex_error&) {
            Log::Warning("The device pattern \"{}\" is no regular expression", pattern);
            return false;
        }
    });
}

std::vector<std::pair<std::string, std::string>> DeviceQualitySettings::GetDeviceInfo() {
    const Platform::SystemInfo& info = Service<Platform::Device>().Info();
    const glm::ivec2 screen = GraphicsSettings::ScreenSize();
    return {{"System mem(MB)", std::to_string(info.systemMemorySize)},
            {"Graphics mem (MB)", std::to_string(info.graphicsMemorySize)},
            {"Graphics vendor", info.graphicsDeviceVendor},
            {"Graphics device type", info.graphicsDeviceType},
            {"Graphics device version", info.graphicsDeviceVersion},
            {"Graphics device name", info.graphicsDeviceName},
            {"Graphics device ID", std::to_string(info.graphicsDeviceID)},
            {"Graphics shader level", std::to_string(info.graphicsShaderLevel)},
            {"Max texture size", std::to_string(info.maxTextureSize)},
            {"Device type", info.deviceType},
            {"Device model", info.deviceModel},
            {"Device UID", ApplicationBehaviour::DeviceId()},
            {"OS", info.operatingSystem},
            {"OS family", info.operatingSystemFamily},
            {"Processor type", info.processorType},
            {"Processor count", std::to_string(info.processorCount)},
            {"Resolution", Format("{0} x {1}", screen.x, screen.y)}};
}

std::string DeviceQualitySettings::GetDeviceInfoCsv() {
    std::string csv;
    // The value stands in quotes so that a comma in it does not start a new column. The labels are
    // written bare and must therefore hold no commas.
    for (const auto& [label, value] : GetDeviceInfo())
        csv += Format("{0},\"{1}\"\n", label, value);
    return csv;
}

} // namespace Nimbra
