#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/json.h"

namespace Platform {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    const Json stored = ParseJson(Files::ReadText(_file).value_or("")).value_or(Json());
    if (!stored.is_object())
        return;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer())
            _values[key] = value.get<int>();
        else if (value.is_number())
            _values[key] = value.get<float>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
    }
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}
std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(const std::string& key, Entry value) {
    if (HasKey(key) && _values[key] == value)
        return;
    _values[key] = std::move(value);
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0)
        Save();
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

void Preferences::Save() const {
    Json stored = Json::object();
    for (const auto& [key, entry] : _values)
        stored[key] = std::visit([](const auto& value) { return Json(value); }, entry);
    if (!Files::Write(_file, WriteJson(stored), Files::Access::OwnerOnly))
        Engine::Log::Error("The preferences could not be written to {}", _file.string());
}

} // namespace Platform
