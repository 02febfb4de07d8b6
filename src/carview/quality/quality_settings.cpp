/*
 * Reads groups of parameters from text, keeps a default and one value per quality level for each,
 * and answers reads from a separate list of current values. Values belong to parameters by
 * position: the parameters, the current values and each level's list share one index. Loading must
 * come first, since it fills the current values and gives every level a complete list.
 * SetQualityLevel then copies a level into the current values and calls the listeners. The TrySet
 * functions change only the current values, so the next change of level overwrites what they
 * wrote.
 */
#include "carview/quality/quality_settings.h"

#include "carview/quality/config_file.h"

namespace Nimbra {
namespace {

using Parameter = QualitySettings::Parameter;
using Setting = QualitySettings::Setting;

constexpr char SettingQualityDelimiter = '@';
constexpr char ParameterDetailDelimiter = '.';
constexpr std::string_view ParameterMinDetail = "Min";
constexpr std::string_view ParameterMaxDetail = "Max";
constexpr std::string_view ParameterDecimalPlacesDetail = "DecimalPlaces";
constexpr std::string_view ParameterValidValueDetail = "ValidValue";
constexpr int MinFloatToStringDecimalPlaces = 1;
constexpr int MaxFloatToStringDecimalPlaces = 4;
// Entry i prints i + 1 decimal places, so the number of entries must fit the two limits above.
constexpr std::string_view FloatToStringFormat[] = {"{0:0.0}", "{0:0.00}", "{0:0.000}", "{0:0.0000}"};

/// Digits with an optional sign and a point that is not the first character.
std::optional<float> ParseFloat(std::string_view text) {
    // A text without a point is refused so that "2" reaches the integer parser and is flagged as
    // an int. ".5" is refused as well. The first character is not tested here, which lets a sign
    // through.
    const size_t point = text.find('.');
    if (point == 0 || point == text.npos || text.find_first_not_of("0123456789.", 1) != text.npos)
        return std::nullopt;
    return ParseNumber<float>(text.starts_with('+') ? text.substr(1) : text);
}

std::optional<QualitySettings::Value> ParseValue(std::string_view text) {
    // The order decides the kind: "2.0" becomes a float, "2" an int and "TRUE" a bool. Any other
    // text gives no value, and its line is then skipped.
    if (const auto number = ParseFloat(text))
        return {{.value = *number}};
    // Integers are kept as floats, which are exact up to 16777216; beyond that a number may be
    // rounded.
    if (const auto number = ConfigFile::ParseInt(text))
        return {{.value = static_cast<float>(*number), .isInt = true}};
    if (const std::string word = ToLower(text); word == "true" || word == "false")
        return {{.value = word == "true" ? 1.0f : 0.0f, .isBool = true}};
    return std::nullopt;
}

// Accepts a null setting and finds nothing in it, so callers can pass on the result of a failed
// Find without a test.
std::optional<size_t> IndexOf(const Setting* setting, std::string_view parameterName) {
    for (size_t i = 0; setting && i < setting->parameters.size(); ++i) {
        if (setting->parameters[i].name == parameterName)
            return i;
    }
    return std::nullopt;
}

// Keeps the order of the parameters, so that value i belongs to parameter i.
std::vector<QualitySettings::Value> Defaults(const Setting& setting) {
    std::vector<QualitySettings::Value> values;
    for (const Parameter& parameter : setting.parameters)
        values.push_back(parameter.value);
    return values;
}

QualitySettings::SettingQuality& LevelOf(Setting& setting, int level) {
    // Level -1 is entry 0 and level 2 is entry 3. The caller must have checked the level, because
    // nothing is checked here.
    return setting.qualityList[static_cast<size_t>(level - QualitySettings::MinQualityLevels)];
}

// A key without a dot sets the default, one like "Speed.Min" a detail of "Speed". Either line may
// come first, as both create the parameter when it is new. A parameter that only has details keeps
// the default 0.
void Declare(Setting& setting, std::string_view key, QualitySettings::Value value) {
    const size_t dot = key.find(ParameterDetailDelimiter);
    // Details are numbers. Leaving before the lookup means that a bool detail does not create a
    // parameter either.
    if (dot != key.npos && value.isBool)
        return;
    const std::optional<size_t> known = IndexOf(&setting, key.substr(0, dot));
    Parameter& parameter = known ? setting.parameters[*known] : setting.parameters.emplace_back();
    parameter.name = key.substr(0, dot);

    if (dot == key.npos)
        parameter.value = value;
    else if (const std::string_view detail = key.substr(dot + 1); detail == ParameterMinDetail)
        parameter.minValue = value.value;
    else if (detail == ParameterMaxDetail)
        parameter.maxValue = value.value;
    else if (detail == ParameterDecimalPlacesDetail)
        parameter.decimalPlaces = Math::TruncateToInt(value.value);
    else if (detail == ParameterValidValueDetail)
        parameter.validValues.push_back(value.value);
}

} // namespace

QualitySettings::Section QualitySettings::OpenSection(const std::string& name) {
    const size_t at = name.find(SettingQualityDelimiter);
    // Only a whole number after the delimiter makes this a level section. "Shadows@high" goes on
    // below and declares a setting with that full name.
    if (const auto level = at == name.npos ? std::nullopt : ConfigFile::ParseInt(name.substr(at + 1))) {
        Setting* setting = _settings.Find(name.substr(0, at));
        // A setting must be declared before its levels. An unknown setting or a level outside the
        // range gives an empty section, whose keys are skipped.
        if (!setting || !IsQualityLevelValid(*level))
            return {};
        // The level starts as a full copy of the defaults, so keys it does not mention keep theirs
        // and the positions match. Opening the same level again starts from the defaults once more
        // and drops the earlier overrides.
        return {SectionType::SettingQuality, setting, &LevelOf(*setting, *level).values.emplace(Defaults(*setting))};
    }
    // The first declaration of a setting wins. This also closes its parameter list as soon as
    // another section begins, so it cannot outgrow the copies made for the levels.
    if (DoesSettingExist(name))
        return {};
    Setting& setting = _settings[name];
    setting.name = name;
    return {SectionType::Setting, &setting};
}

void QualitySettings::LoadFromConfigFileString(std::string_view text) {
    // Shared by both callbacks: each heading replaces it, and the keys that follow go where it
    // points.
    Section section;
    // In a level section the key must be the full name of a declared parameter, so a new key or
    // "Speed.Min" is skipped. An index together with a value in the second branch implies a level
    // section, so levelValues is set there.
    const auto onValue = [&](const std::string& key, const std::string& valueText) {
        const std::optional<Value> value = ParseValue(valueText);
        if (value && section.type == SectionType::Setting)
            Declare(*section.setting, key, *value);
        else if (const auto index = IndexOf(section.setting, key); value && index)
            section.levelValues->at(*index) = *value;
    };
    ConfigFile::Read(text, [&](const std::string& name) { section = OpenSection(name); }, onValue);

    for (auto& [name, setting] : _settings) {
        setting.setValues = Defaults(setting);
        // A level without a section takes the defaults. After this each of the four levels has
        // values, which SetQualityLevel relies on when it dereferences them.
        for (int level = MinQualityLevels; level < MaxQualityLevels; ++level)
            LevelOf(setting, level) = {level, LevelOf(setting, level).values.value_or(setting.setValues)};
    }
}

void QualitySettings::SetQualityLevel(int level, bool notifyOnlyChanged) {
    if (!IsQualityLevelValid(level))
        return;
    for (auto& [name, setting] : _settings) {
        const std::vector<Value>& values = *LevelOf(setting, level).values;
        bool changed = false;
        // The exchange stores the new number and returns the old one for the comparison. The |=
        // does not stop at the first difference, so every number is copied. The bool and int flags
        // of the current values stay as they are.
        for (size_t i = 0; i < values.size(); ++i)
            changed |= std::exchange(setting.setValues[i].value, values[i].value) != values[i].value;
        // A listener runs when its own setting is complete, while settings later in the map still
        // hold the numbers from before.
        if (changed || !notifyOnlyChanged)
            setting.onChangedEvent(name);
    }
}

const QualitySettings::Value* QualitySettings::FindCurrent(std::string_view settingName,
                                                           std::string_view parameterName) const {
    const Setting* setting = _settings.Find(settingName);
    const std::optional<size_t> index = IndexOf(setting, parameterName);
    // Points into the current values, so it must not be kept once the settings are cleared or
    // loaded again.
    return index ? &setting->setValues[*index] : nullptr;
}

bool QualitySettings::TryGetFloatParameter(std::string_view settingName, std::string_view parameterName,
                                           float& value) const {
    const Value* current = FindCurrent(settingName, parameterName);
    if (!current || current->isBool)
        return false;
    value = current->value;
    return true;
}

bool QualitySettings::TryGetIntParameter(std::string_view settingName, std::string_view parameterName,
                                         int& value) const {
    float number = 0;
    if (!TryGetFloatParameter(settingName, parameterName, number))
        return false;
    value = Math::TruncateToInt(number);
    return true;
}

bool QualitySettings::TryGetBoolParameter(std::string_view settingName, std::string_view parameterName,
                                          bool& value) const {
    const Value* current = FindCurrent(settingName, parameterName);
    if (!current || !current->isBool)
        return false;
    value = current->value > 0;
    return true;
}

bool QualitySettings::TrySetParameter(std::string_view settingName, std::string_view parameterName, Value value) {
    Setting* setting = _settings.Find(settingName);
    const std::optional<size_t> index = IndexOf(setting, parameterName);
    // Only the numbers are compared: setting the int 1 where a bool is true changes nothing and
    // returns false.
    if (!index || setting->setValues[*index].value == value.value)
        return false;
    // Replaces the flags too, so the kind set here decides which TryGet functions succeed
    // afterwards. The value is stored before the event, so listeners already read the new one.
    setting->setValues[*index] = value;
    setting->onChangedEvent(setting->name);
    return true;
}

bool QualitySettings::TrySetFloatParameter(std::string_view settingName, std::string_view parameterName, float value) {
    return TrySetParameter(settingName, parameterName, {.value = value});
}

bool QualitySettings::TrySetIntParameter(std::string_view settingName, std::string_view parameterName, int value) {
    return TrySetParameter(settingName, parameterName, {.value = static_cast<float>(value), .isInt = true});
}

bool QualitySettings::TrySetBoolParameter(std::string_view settingName, std::string_view parameterName, bool value) {
    return TrySetParameter(settingName, parameterName, {.value = value ? 1.0f : 0.0f, .isBool = true});
}

std::string QualitySettings::CreateSettingsString() const {
    std::string text;
    for (const auto& [name, setting] : _settings) {
        // Each entry ends with a space, the last one too, as in "VSyncCount: 1 ".
        for (const Parameter& parameter : setting.parameters)
            text += parameter.name + ": " + CreateValueStringFromParameter(parameter) + " ";
    }
    return text;
}

std::vector<std::string> QualitySettings::CreateSettingNamesList() const {
    std::vector<std::string> names;
    for (const auto& [name, setting] : _settings)
        names.push_back(name);
    return names;
}

std::vector<Parameter> QualitySettings::CreateParameterList(std::string_view settingName) const {
    const Setting* setting = _settings.Find(settingName);
    return setting ? setting->parameters : std::vector<Parameter>();
}

std::vector<QualitySettings::Value> QualitySettings::CreateSetValueList(std::string_view settingName) const {
    const Setting* setting = _settings.Find(settingName);
    return setting ? setting->setValues : std::vector<Value>();
}

bool QualitySettings::TryGetSettingAndParameter(std::string_view settingName, std::string_view parameterName,
                                                const Setting*& setting, Parameter& parameter) const {
    // Filled in even when the parameter is missing, so false with a non-null setting means that
    // only the parameter is unknown. The parameter is then reset to an empty one.
    setting = _settings.Find(settingName);
    const std::optional<size_t> index = IndexOf(setting, parameterName);
    parameter = index ? setting->parameters[*index] : Parameter();
    return index.has_value();
}

std::string QualitySettings::CreateValueStringFromParameter(const Parameter& parameter) {
    return CreateValueStringFromParameterAndValue(parameter, parameter.value);
}

std::string QualitySettings::CreateValueStringFromParameterAndValue(const Parameter& parameter, Value value) {
    return CreateValueStringFromParameterAndFloat(parameter, value.value);
}

std::string QualitySettings::CreateValueStringFromParameterAndFloat(const Parameter& parameter, float number) {
    // The kind comes from the parameter's default, not from the value handed in. For an int
    // parameter 2.9 gives "2", for a bool one "True".
    if (parameter.value.isBool)
        return number > 0 ? "True" : "False";
    return parameter.value.isInt ? std::to_string(Math::TruncateToInt(number))
                                 : Format(GetFloatParameterStringFormatter(parameter), number);
}

std::string_view QualitySettings::GetFloatParameterStringFormatter(const Parameter& parameter) {
    // Clamping keeps the index inside the table: 0 places use the first entry, 7 places the last.
    const int places =
        std::clamp(parameter.decimalPlaces, MinFloatToStringDecimalPlaces, MaxFloatToStringDecimalPlaces);
    return FloatToStringFormat[places - 1];
}

} // namespace Nimbra
