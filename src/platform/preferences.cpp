/*
 * Keeps typed key-value pairs in memory and mirrors them as one JSON object in two files. The
 * constructor fills the map from the main file or, failing that, from the copy, and getters read
 * only the map. A setter or deletion that changes something goes on to Save, which rewrites both
 * files in full.
 */
#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/json.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

// A file that cannot be read, does not parse or holds something other than an object gives none,
// so the constructor has one kind of failure to handle.
std::optional<Json> ReadObject(const fs::path& file) {
    std::optional<Json> stored = ParseJson(Files::ReadText(file).value_or(""));
    return stored && stored->is_object() ? stored : std::nullopt;
}

/// Members of other types are left out.
void Take(const Json& stored, auto& values) {
    // Integers are tested first because is_number also accepts them: 3 becomes an int, 3.5 a
    // float. Members skipped here are gone from the files after the next Save, which writes only
    // the map.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
    }
}

} // namespace

Preferences::Preferences(fs::path file) : _file(std::move(file)) {
    const fs::path copy = LastGoodCopy(_file);
    const std::optional<Json> stored = ReadObject(_file);
    const std::optional<Json> kept = ReadObject(copy);
    if (stored || kept)
        Take(stored ? *stored : *kept, _values);
    std::error_code error;
    // With neither file present, as on a first run, nothing is logged.
    if (!stored && kept) {
        Engine::Log::Warning("The preferences in {} are {}; they were taken from their last good copy, {}",
                             _file.string(), fs::exists(_file, error) ? "damaged" : "missing", copy.string());
    } else if (!stored && (fs::exists(_file, error) || fs::exists(copy, error))) {
        Engine::Log::Error("The preferences in {} and their last good copy, {}, are damaged; they start empty",
                           _file.string(), copy.string());
    }
    // Brings both files level when one is missing, damaged or older. With both unreadable the two
    // sides compare equal, so the files stay as they are until the first change.
    if (stored != kept)
        Save();
}

fs::path Preferences::LastGoodCopy(const fs::path& file) {
    // "prefs.json" gives "prefs.last-good.json".
    return fs::path(file).replace_extension(".last-good" + file.extension().string());
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    // The stored type must match exactly: after SetInt("volume", 3), GetFloat("volume", 0.5)
    // returns 0.5.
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
    // HasKey must come first, because indexing an absent key inserts int 0: setting a new key to 0
    // would then look unchanged and never be saved.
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
    // The main file goes first, so the copy still holds the previous state while it is being
    // written. A failed write is logged and the loop goes on to the other file.
    for (const fs::path& file : {_file, LastGoodCopy(_file)}) {
        if (!Files::Write(file, WriteJson(stored), Files::Access::OwnerOnly))
            Engine::Log::Error("The preferences could not be written to {}", file.string());
    }
}

} // namespace Platform
