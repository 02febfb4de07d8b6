#pragma once

#include "engine/core/enum_names.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

/// JSON with ordered members and exact 64-bit integers. Include this in source files only.
///
/// A record lists its members once, for this and every other format, and needs no header to do so:
///
///     void Members(auto& visit) { visit("id", Id); visit("level", Level); }
///
/// Members can be bools, numbers, strings, enumerations (written as integers, read from integers or names), records,
/// and optionals, shared pointers, vectors and maps of those. Map keys are strings, integers or enumeration names.
namespace Platform {

using Json = nlohmann::ordered_json;

/// None for text that is malformed or absurdly deep.
std::optional<Json> ParseJson(std::string_view text);
/// Compact; bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& json);
/// One member to a line.
std::string WriteIndentedJson(const Json& json);

namespace Detail {

template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};

template <class T>
concept Keyed = requires { typename T::mapped_type; };

template <class T>
concept Listed = !std::same_as<T, std::string> && requires(T list) { list.emplace_back(); };

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>;

void RequireJson(bool holds);

} // namespace Detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (Detail::Scalar<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (Detail::Nullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Detail::Keyed<T>) {
        Json object = Json::object();
        for (const auto& [key, mapped] : value) {
            if constexpr (std::is_enum_v<typename T::key_type>)
                object[Engine::EnumName(key)] = ToJson(mapped);
            else if constexpr (std::integral<typename T::key_type>)
                object[std::to_string(key)] = ToJson(mapped);
            else
                object[key] = ToJson(mapped);
        }
        return object;
    } else if constexpr (Detail::Listed<T>) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else {
        Json object = Json::object();
        const auto visit = [&](const char* name, const auto& member) {
            if (Json json = ToJson(member); !json.is_null())
                object[name] = std::move(json);
        };
        const_cast<T&>(value).Members(visit);
        return object;
    }
}

/// Fills `value`, leaving what is absent or null as it is and ignoring unknown members. Throws on a wrong type.
template <class T>
void ReadJson(const Json& json, T& value) {
    if (json.is_null())
        return;
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const bool isWhole = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                                       : json.is_number() && std::abs(json.get<double>()) < 0x1p63 &&
                                                             std::in_range<T>(json.get<int64_t>());
        Detail::RequireJson(isWhole);
        json.get_to(value);
    } else if constexpr (Detail::Scalar<T>) {
        value = json.get<T>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if constexpr (Engine::NamedEnum<T>) {
            if (json.is_string()) {
                value = Engine::ParseEnum<T>(json.get<std::string>()).value();
                return;
            }
        }
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (Detail::Nullable<T>) {
        std::remove_cvref_t<decltype(*value)> inner{};
        ReadJson(json, inner);
        if constexpr (requires { value.emplace(); })
            value = std::move(inner);
        else
            value = std::make_shared<decltype(inner)>(std::move(inner));
    } else if constexpr (Detail::Keyed<T>) {
        Detail::RequireJson(json.is_object());
        value.clear();
        for (const auto& [name, mapped] : json.items()) {
            typename T::key_type key{};
            ReadJson(std::integral<decltype(key)> ? Json::parse(name) : Json(name), key);
            ReadJson(mapped, value[key]);
        }
    } else if constexpr (Detail::Listed<T>) {
        Detail::RequireJson(json.is_array());
        value.clear();
        for (const Json& element : json) {
            typename T::value_type item{};
            ReadJson(element, item);
            value.push_back(std::move(item));
        }
    } else {
        Detail::RequireJson(json.is_object());
        const auto visit = [&](const char* name, auto& member) {
            if (const auto found = json.find(name); found != json.end())
                ReadJson(*found, member);
        };
        value.Members(visit);
    }
}

/// None when the JSON does not fit the type.
template <class T>
std::optional<T> FromJson(const Json& json) {
    try {
        T value{};
        ReadJson(json, value);
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    return json ? FromJson<T>(*json) : std::nullopt;
}

template <class T>
std::string ToJsonText(const T& value) {
    return WriteJson(ToJson(value));
}

} // namespace Platform
