#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

#include <string>
#include <variant>
#include <vector>

namespace Engine {

class Component;
class SceneObject;
class Template;

/// A piece of authored data, or of a visual's state, on its way between C++ and JSON or QML.
struct Value {
    struct Member;
    using List = std::vector<Value>;
    using Record = std::vector<Member>;

    Value();
    Value(bool flag);
    Value(int64_t number);
    Value(double number);
    Value(std::integral auto number) : Value(static_cast<int64_t>(number)) {}
    Value(float number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(Color color);
    Value(Vec2 vector);
    Value(Vec3 vector);
    Value(Vec4 vector);
    Value(List list);
    Value(Record record);
    Value(Ref<SceneObject> object);
    Value(Ref<Component> component);
    Value(std::shared_ptr<Template> source);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// How deep any JSON that the game reads may nest. Reading, copying and writing it recurse, so depth from outside
    /// has to be bounded.
    static constexpr int DeepestJson = 128;

    /// Throws `LoadError` on malformed text, and on text that nests deeper than `DeepestJson`.
    static Value ParseJson(std::string_view text);

    /// Of the same kind and contents; references are equal when they stand for the same target.
    friend bool operator==(const Value& a, const Value& b);

    bool IsNull() const { return data.index() == 0; }
    /// The member of a record, or null.
    const Value* Find(std::string_view name) const;

    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(&data);
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, Color, List, Record, Ref<SceneObject>,
                 Ref<Component>, std::shared_ptr<Template>>
        data;
};

struct Value::Member {
    std::string name;
    Value value;
};

} // namespace Engine
