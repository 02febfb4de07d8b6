#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Platform {

/// The typed key-value store; a service. Every change goes to a file that only its owner can read, and then to a
/// second copy beside it, the last good one. A damaged or missing file is read from that copy, and said so in the log;
/// with both damaged the store is empty. A key that holds another type reads as absent.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    /// The last good copy of the file.
    static std::filesystem::path LastGoodCopy(const std::filesystem::path& file);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

private:
    using Entry = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Set(const std::string& key, Entry value);
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, Entry> _values;
};

} // namespace Platform
