#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/errors.h"
#include "engine/data/asset.h"
#include "engine/data/value.h"
#include "engine/math/curve.h"

#include <array>
#include <optional>
#include <utility>

namespace Engine {

/// Hands the authored fields of a behaviour, asset or record to its `Bind`.
///
/// A field can be a bool, number, string, named enumeration, vector, `Quat` (Euler angles), `Color`, `Curve`,
/// `Sprite` (resource path or URL), `Ref` to a scene object or to a component on one, `std::shared_ptr` to a
/// `Template` or `Asset` (resource path or inline), a record with its own `Bind`, or an optional, list or map of those.
class Fields {
public:
    /// Throws `LoadError` when the value is neither a record nor null.
    explicit Fields(const Value& record);

    template <class T>
    void Required(std::string_view name, T& field) {
        if (!Optional(name, field))
            ThrowMissing(name);
    }

    /// Leaves the field as it is, and returns false, when it was not authored.
    template <class T>
    bool Optional(std::string_view name, T& field);

    /// Throws `LoadError` for an authored field that nobody asked for.
    void CheckAllUsed() const;

private:
    const Value* Take(std::string_view name);
    [[noreturn]] static void ThrowMissing(std::string_view name);
    [[noreturn]] static void ThrowWithin(std::string_view name, const LoadError& error);

    const Value& _record;
    std::vector<const Value*> _used;
};

void ReadValue(const Value& value, Value& out);
void ReadValue(const Value& value, bool& out);
void ReadValue(const Value& value, int64_t& out);
void ReadValue(const Value& value, double& out);
void ReadValue(const Value& value, float& out);
void ReadValue(const Value& value, std::string& out);
void ReadValue(const Value& value, Vec2& out);
void ReadValue(const Value& value, Vec3& out);
void ReadValue(const Value& value, Vec4& out);
void ReadValue(const Value& value, Quat& out);
void ReadValue(const Value& value, Color& out);
void ReadValue(const Value& value, Curve& out);
void ReadValue(const Value& value, Sprite& out);
void ReadValue(const Value& value, Ref<SceneObject>& out);

namespace Detail {

[[noreturn]] void ThrowExpected(std::string_view what);
const Value::List& AsList(const Value& value);
const Value::Record& AsRecord(const Value& value);
int64_t ReadEnum(const Value& value, const EnumTable& table);
/// The component that the value names, or every component of the object that it names.
std::vector<Component*> ComponentCandidates(const Value& value);
/// Loads a resource path or reads an inline record.
std::shared_ptr<Asset> ReadAssetField(const Value& value);

} // namespace Detail

template <class T>
concept Bindable = requires(T& record, Fields& fields) { record.Bind(fields); };

template <class T>
T ValueAs(const Value& value);

template <std::integral T>
void ReadValue(const Value& value, T& out) {
    int64_t number = 0;
    ReadValue(value, number);
    if (!std::in_range<T>(number))
        Detail::ThrowExpected("a number that fits " + TypeName(typeid(T)));
    out = static_cast<T>(number);
}

template <NamedEnum T>
void ReadValue(const Value& value, T& out) {
    out = static_cast<T>(Detail::ReadEnum(value, EnumTable::Of<T>()));
}

template <Bindable T>
void ReadValue(const Value& value, T& out) {
    Fields fields(value);
    out.Bind(fields);
    fields.CheckAllUsed();
}

template <class T>
void ReadValue(const Value& value, Ref<T>& out) {
    out = nullptr;
    if (value.IsNull())
        return;
    for (auto* component : Detail::ComponentCandidates(value)) {
        if ((out = Ref<std::conditional_t<true, Component, T>>(component).template As<T>()))
            return;
    }
    Detail::ThrowExpected("an object with a " + TypeName(typeid(T)));
}

template <class T>
void ReadValue(const Value& value, std::shared_ptr<T>& out) {
    using Plain = std::remove_const_t<T>;
    if (value.IsNull()) {
        out = nullptr;
    } else if constexpr (std::derived_from<Plain, Asset>) {
        if (!(out = std::dynamic_pointer_cast<Plain>(Detail::ReadAssetField(value))))
            Detail::ThrowExpected("a " + TypeName(typeid(T)));
    } else {
        out = std::make_shared<Plain>(ValueAs<Plain>(value));
    }
}

template <class T>
void ReadValue(const Value& value, std::optional<T>& out) {
    out = value.IsNull() ? std::nullopt : std::optional(ValueAs<T>(value));
}

template <class T>
void ReadValue(const Value& value, std::vector<T>& out) {
    out.clear();
    for (const Value& element : Detail::AsList(value))
        out.push_back(ValueAs<T>(element));
}

template <class T, size_t Size>
void ReadValue(const Value& value, std::array<T, Size>& out) {
    const Value::List& list = Detail::AsList(value);
    if (list.size() != Size)
        Detail::ThrowExpected("a list of " + std::to_string(Size));
    for (size_t i = 0; i < Size; ++i)
        out[i] = ValueAs<T>(list[i]);
}

/// Maps keyed by strings or named enumerations.
template <class Map>
    requires requires { typename Map::mapped_type; }
void ReadValue(const Value& value, Map& out) {
    out.clear();
    for (const Value::Member& member : Detail::AsRecord(value))
        out[ValueAs<typename Map::key_type>(member.name)] = ValueAs<typename Map::mapped_type>(member.value);
}

/// Throws `LoadError` when the value is not a `T`.
template <class T>
T ValueAs(const Value& value) {
    T result{};
    ReadValue(value, result);
    return result;
}

template <class T>
bool Fields::Optional(std::string_view name, T& field) {
    const Value* value = Take(name);
    if (!value)
        return false;
    try {
        ReadValue(*value, field);
    } catch (const LoadError& error) {
        ThrowWithin(name, error);
    }
    return true;
}

} // namespace Engine
