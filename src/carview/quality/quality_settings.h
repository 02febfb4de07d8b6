#pragma once

#include "game.h"

namespace Nimbra {

/// Named groups of parameters, each with a default and a value for every quality level. It knows no names itself.
///
/// In its text, "[Setting]" declares defaults ("Key = 1", "Key.Min = 0") and "[Setting@level]" overrides them.
class QualitySettings {
public:
    static constexpr int MinQualityLevels = -1;
    /// One above the highest level.
    static constexpr int MaxQualityLevels = 3;

    /// A float unless it is flagged otherwise.
    struct Value {
        float value = 0;
        bool isBool = false;
        bool isInt = false;
    };

    /// The range and the valid values only describe; nothing is checked against them.
    struct Parameter {
        std::string name;
        Value value;
        float minValue = 0;
        float maxValue = 0;
        int decimalPlaces = 2;
        std::vector<float> validValues;
    };

    struct SettingQuality {
        int level = 0;
        std::optional<std::vector<Value>> values;
    };

    struct Setting {
        std::string name;
        std::vector<Value> setValues;
        std::vector<Parameter> parameters;
        std::array<SettingQuality, MaxQualityLevels - MinQualityLevels> qualityList;
        Event<const std::string&> onChangedEvent;
    };

    void Init() { _settings.clear(); }
    void DeInit() { _settings.clear(); }
    /// Lines that do not fit are skipped. Afterwards the current values are the defaults.
    void LoadFromConfigFileString(std::string_view text);

    /// Both do nothing for a setting that does not exist.
    void RegisterOnSettingChanged(std::string_view settingName, auto* owner, auto method) {
        if (Setting* setting = _settings.Find(settingName))
            setting->onChangedEvent.Add(owner, method);
    }
    void UnRegisterOnSettingChanged(std::string_view settingName, const Object* owner, auto method) {
        if (Setting* setting = _settings.Find(settingName))
            setting->onChangedEvent.Remove(owner, method);
    }

    static bool IsQualityLevelValid(int level) { return level >= MinQualityLevels && level < MaxQualityLevels; }
    void SetQualityLevel(int level, bool notifyOnlyChanged);

    /// These write `value` only on success. Numbers read as either kind of number, but never as a bool.
    bool TryGetFloatParameter(std::string_view settingName, std::string_view parameterName, float& value) const;
    bool TryGetIntParameter(std::string_view settingName, std::string_view parameterName, int& value) const;
    bool TryGetBoolParameter(std::string_view settingName, std::string_view parameterName, bool& value) const;
    /// False also when the number is the current one.
    bool TrySetParameter(std::string_view settingName, std::string_view parameterName, Value value);
    bool TrySetFloatParameter(std::string_view settingName, std::string_view parameterName, float value);
    bool TrySetIntParameter(std::string_view settingName, std::string_view parameterName, int value);
    bool TrySetBoolParameter(std::string_view settingName, std::string_view parameterName, bool value);

    /// Every parameter with its default.
    std::string CreateSettingsString() const;
    std::vector<std::string> CreateSettingNamesList() const;
    std::vector<Parameter> CreateParameterList(std::string_view settingName) const;
    std::vector<Value> CreateSetValueList(std::string_view settingName) const;
    bool DoesSettingExist(std::string_view settingName) const { return _settings.contains(settingName); }
    bool TryGetSettingAndParameter(std::string_view settingName, std::string_view parameterName,
                                   const Setting*& setting, Parameter& parameter) const;

    static std::string CreateValueStringFromParameter(const Parameter& parameter);
    static std::string CreateValueStringFromParameterAndValue(const Parameter& parameter, Value value);
    static std::string CreateValueStringFromParameterAndFloat(const Parameter& parameter, float number);
    static std::string_view GetFloatParameterStringFormatter(const Parameter& parameter);

private:
    enum class SectionType { None, Setting, SettingQuality };

    struct Section {
        SectionType type = SectionType::None;
        Setting* setting = nullptr;
        std::vector<Value>* levelValues = nullptr;
    };

    Section OpenSection(const std::string& name);
    const Value* FindCurrent(std::string_view settingName, std::string_view parameterName) const;

    OrderedMap<std::string, Setting> _settings;
};

} // namespace Nimbra
