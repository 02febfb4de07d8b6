#pragma once

#include "engine/core/strings.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <variant>

/// Object graphs in the MS-NRBF record format, as plain data: reading a stream never creates a class that it names.
/// "platform/nrbf/records.h" converts between graphs and the game's records.
namespace Platform::Nrbf {

/// A stream is malformed, or a graph does not fit the record that was asked for.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

/// The declared type of a member or of an array's items.
struct Type {
    enum class Kind : uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray
    };

    Kind kind = Kind::Object;
    /// For `Primitive` and `PrimitiveArray`.
    Primitive primitive = Primitive::Boolean;
    /// For `SystemClass` and `Class`; only the latter has a library.
    std::string name;
    std::string library;

    bool operator==(const Type&) const = default;
};

/// A primitive with the bytes that encode it.
struct Scalar {
    Primitive type;
    std::string bytes;
};

struct Instance;
struct Array;

/// Any value of a graph; the default one is null. Nodes never change, so a copy is as good as a deep one.
struct Value {
    std::variant<std::monostate, Scalar, std::shared_ptr<const std::string>, std::shared_ptr<const Instance>,
                 std::shared_ptr<const Array>>
        data;

    bool IsNull() const { return data.index() == 0; }

    /// The `std::string`, `Instance` or `Array` that this is, or null.
    template <class Node>
    const Node* As() const {
        const auto* node = std::get_if<std::shared_ptr<const Node>>(&data);
        return node ? node->get() : nullptr;
    }
};

/// What the instances of one class share.
struct Layout {
    std::string name;
    /// Empty for a class of the system library.
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<Type> memberTypes;

    bool operator==(const Layout&) const = default;
};

struct Instance {
    std::shared_ptr<const Layout> layout;
    std::vector<Value> members;
    /// Structures and enumerations are written in place; other instances follow later and are referred to.
    bool inPlace = false;

    const Value* Find(std::string_view memberName) const;
};

struct Array {
    Type itemType;
    /// One for each dimension; the items lie row by row.
    std::vector<int32_t> lengths;
    std::vector<Value> items;
};

/// The root of a stream. Throws `ReadError` for one that is truncated, malformed, cyclic, absurdly deep, or that
/// would unfold to far more than its own size.
Value Read(std::span<const uint8_t> stream);
Engine::Bytes Write(const Value& root);

} // namespace Platform::Nrbf
