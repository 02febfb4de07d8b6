/*
 * Builds `Value` trees from C++ values or JSON text, and compares and searches them. `ParseJson`
 * lets the JSON library build its own tree, checking the depth on the way, and `Convert` then
 * copies that tree recursively into the variant. Parsing yields only null, bools, numbers,
 * strings, lists and records; the other kinds come from the constructors.
 */
#include "engine/data/value.h"

#include "engine/core/errors.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

Value Convert(const nlohmann::ordered_json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    // Has to come before `is_number`, which is true for integers as well: 3 becomes an `int64_t`
    // and 3.0 a `double`.
    if (json.is_number_integer())
        return json.get<int64_t>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const auto& element : json)
            list.push_back(Convert(element));
        return list;
    }
    if (json.is_object()) {
        Value::Record record;
        for (const auto& [name, member] : json.items())
            record.push_back({name, Convert(member)});
        return record;
    }
    // JSON null becomes the empty value, for which `IsNull` is true.
    return {};
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : data(flag) {}
Value::Value(int64_t number) : data(number) {}
Value::Value(double number) : data(number) {}
Value::Value(float number) : data(double{number}) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
// Without this overload a string literal would become a `bool`, since that built-in conversion
// beats one to a string class.
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(Color color) : data(color) {}
// A vector is stored as a plain list of doubles, so it equals a list with the same numbers.
Value::Value(Vec2 vector) : data(List{vector.x, vector.y}) {}
Value::Value(Vec3 vector) : data(List{vector.x, vector.y, vector.z}) {}
Value::Value(Vec4 vector) : data(List{vector.x, vector.y, vector.z, vector.w}) {}
Value::Value(List list) : data(std::move(list)) {}
Value::Value(Record record) : data(std::move(record)) {}
Value::Value(Ref<SceneObject> object) : data(std::move(object)) {}
Value::Value(Ref<Component> component) : data(std::move(component)) {}
Value::Value(std::shared_ptr<Template> source) : data(std::move(source)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool operator==(const Value& a, const Value& b) {
    // Comparing the kinds first keeps `std::get` below from throwing. It also makes the integer 1
    // and the double 1.0 unequal.
    return a.data.index() == b.data.index() &&
           std::visit(
               [&]<class T>(const T& left) {
                   const T& right = std::get<T>(b.data);
                   // Members are compared in order, so two records with the same members in a
                   // different order are unequal.
                   if constexpr (std::same_as<T, Value::Record>) {
                       return std::ranges::equal(left, right, [](const auto& x, const auto& y) {
                           return x.name == y.name && x.value == y.value;
                       });
                   } else {
                       return left == right;
                   }
               },
               a.data);
}

Value Value::ParseJson(std::string_view text) {
    using Json = nlohmann::ordered_json;
    try {
        // The callback runs during parsing, so text that is too deep is refused before `Convert`
        // recurses into it.
        return Convert(Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > DeepestJson)
                throw LoadError(fmt::format("the JSON nests deeper than {} levels", DeepestJson));
            return true;
        }));
    } catch (const nlohmann::json::exception& error) {
        throw LoadError(error.what());
    }
}

// Gives null for a value that is no record, just as for a missing member. The pointer leads into
// this value and lasts only until the record is changed or destroyed.
const Value* Value::Find(std::string_view name) const {
    if (const auto* record = GetIf<Record>()) {
        for (const Member& member : *record) {
            if (member.name == name)
                return &member.value;
        }
    }
    return nullptr;
}

} // namespace Engine
