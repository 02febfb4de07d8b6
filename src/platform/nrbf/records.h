/*
 * Converts C++ values to object graph values and back, choosing the stored form at compile time
 * from the type alone. Writing goes through ToValue, which recurses into members and items and
 * leaves the .NET shapes to the builders in Detail; reading goes through ReadValue, which mirrors
 * it branch by branch and throws ReadError on a mismatch. A new kind of member therefore needs a
 * matching branch in DescribeType, ToValue and ReadValue, placed with care, as some concepts
 * overlap and the first match wins. FromValue and Deserialize turn the exception into an empty
 * optional.
 */
#pragma once

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "platform/nrbf/fixed_array.h"
#include "platform/nrbf/graph.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>

/// Records as object graphs, driven by their `Members` (see "platform/json.h"). Include this in source files only.
///
/// Members can be bools, numbers, `DateTime`s, strings, enumerations, records, variants and `Value`s (any object),
/// vectors (lists), `FixedArray`s and `std::array`s (arrays; an array of arrays is rectangular), sets and maps.
/// A record is stored under its `static constexpr std::string_view ClassName`, or else as "Nimbra.Services." and its
/// own name. Reading matches members by name, skips unknown ones and leaves absent ones at their defaults.
namespace Platform::Nrbf {

namespace Detail {

// Covers bool as well, since it is an arithmetic type.
template <class T>
concept Number = std::is_arithmetic_v<T> || std::same_as<T, Engine::DateTime>;
template <class T>
concept Map = requires { typename T::mapped_type; };
// Maps have a key_type too, so they must be ruled out.
template <class T>
concept Set = !Map<T> && requires { typename T::key_type; };
template <class T>
concept Sized = requires { std::tuple_size<T>::value; };
// A std::array of std::arrays. Such a type also satisfies Sized and Fixed, so it has to be tested
// before them.
template <class T>
concept Rectangular = Sized<T> && Sized<typename T::value_type>;
template <class T>
concept Fixed = Sized<T> || std::same_as<T, FixedArray<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Variant = requires { std::variant_size<T>::value; };

// Goes by size and sign, not by the type's name, so long and long long of the same width are
// stored alike.
template <class T>
constexpr Primitive PrimitiveOf() {
    using enum Primitive;
    // DateTime and bool need to come first: a bool is an unsigned type of one byte and would
    // otherwise be taken for a Byte.
    if constexpr (std::same_as<T, Engine::DateTime>)
        return DateTime;
    else if constexpr (std::same_as<T, bool>)
        return Boolean;
    else if constexpr (std::floating_point<T>)
        return sizeof(T) == 4 ? Single : Double;
    else if constexpr (std::is_signed_v<T>)
        return sizeof(T) == 1 ? SByte : sizeof(T) == 2 ? Int16 : sizeof(T) == 4 ? Int32 : Int64;
    else
        return sizeof(T) == 1 ? Byte : sizeof(T) == 2 ? UInt16 : sizeof(T) == 4 ? UInt32 : UInt64;
}

Type AppType(std::string_view className);
Type AppType(const std::type_info& type);
Type ArrayType(const Type& item, int rank);
Type ListType(const Type& item);
Type SetType(const Type& item);
Type MapType(const Type& key, const Type& mapped);

template <class T>
const Type& TypeOf();

// Describes how a member of type T is declared. A variant is declared as an object, so the slot
// can take whichever choice is held. Enumerations have no branch of their own and reach the last
// one, which names them after their C++ type.
template <class T>
Type DescribeType() {
    if constexpr (Number<T>)
        return {Type::Kind::Primitive, PrimitiveOf<T>()};
    else if constexpr (std::same_as<T, std::string>)
        return {Type::Kind::String};
    else if constexpr (std::same_as<T, Value> || Variant<T>)
        return {Type::Kind::Object};
    else if constexpr (Map<T>)
        return MapType(TypeOf<typename T::key_type>(), TypeOf<typename T::mapped_type>());
    else if constexpr (Set<T>)
        return SetType(TypeOf<typename T::value_type>());
    else if constexpr (Rectangular<T>)
        return ArrayType(TypeOf<typename T::value_type::value_type>(), 2);
    else if constexpr (Fixed<T>)
        return ArrayType(TypeOf<typename T::value_type>(), 1);
    else if constexpr (List<T>)
        return ListType(TypeOf<typename T::value_type>());
    else if constexpr (requires { T::ClassName; })
        return AppType(T::ClassName);
    else
        return AppType(typeid(T));
}

// Built on first use and kept, so the reference stays valid. A record is described by its name
// without a look at its members, so one that holds a list of its own kind does not wait on itself
// here.
template <class T>
const Type& TypeOf() {
    static const Type type = DescribeType<T>();
    return type;
}

/// Gathers the members of one instance.
class InstanceBuilder {
public:
    explicit InstanceBuilder(const Type& type);
    InstanceBuilder& Add(std::string name, Type type, Value value);
    // In place is for value types, which are written inside their holder instead of being referred
    // to.
    Value Build(bool inPlace = false);

private:
    Layout _layout;
    std::vector<Value> _members;
};

Value MakeDate(Engine::DateTime time);
Value MakeText(std::string text);
Value MakeEnum(const Type& type, int32_t number);
// Zero rows means one dimension; otherwise the items are a table stored row after row.
Value MakeArray(const Type& item, std::vector<Value> items, int32_t rows = 0);
Value MakeList(const Type& item, std::vector<Value> items);
Value MakeSet(const Type& item, std::vector<Value> items);
Value MakeMap(const Type& key, const Type& mapped, std::vector<std::pair<Value, Value>> entries);

void Require(bool holds, const char* expected);
/// Null unless the value is this primitive.
const Scalar* FindScalar(const Value& value, Primitive type);
Engine::DateTime DateOf(const Scalar& scalar);
int32_t EnumOf(const Value& value);
const Instance& InstanceOf(const Value& value, const Type& type);
/// Of an array, list or set; none for null.
std::span<const Value> ItemsOf(const Value& value);
// Copies the entries in stored order; none for null.
std::vector<std::pair<Value, Value>> EntriesOf(const Value& value);

} // namespace Detail

template <class T>
Value ToValue(const T& value) {
    using namespace Detail;
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        return MakeDate(value);
    } else if constexpr (Number<T>) {
        // The bytes are taken as they lie in memory, which is the stream's order too, as wire.h
        // asserts.
        return {Scalar{PrimitiveOf<T>(), std::string(reinterpret_cast<const char*>(&value), sizeof(T))}};
    } else if constexpr (std::same_as<T, std::string>) {
        return MakeText(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Stored as an Int32 whatever the underlying type, so enumerators have to fit in 32 bits.
        return MakeEnum(TypeOf<T>(), static_cast<int32_t>(value));
    } else if constexpr (Variant<T>) {
        // Stores the held choice alone; which alternative it was is not recorded, and reading
        // finds it again by trying.
        return std::visit([](const auto& held) { return ToValue(held); }, value);
    } else if constexpr (Map<T>) {
        std::vector<std::pair<Value, Value>> entries;
        for (const auto& [key, mapped] : value)
            entries.emplace_back(ToValue(key), ToValue(mapped));
        return MakeMap(TypeOf<typename T::key_type>(), TypeOf<typename T::mapped_type>(), std::move(entries));
    } else if constexpr (Rectangular<T>) {
        std::vector<Value> items;
        // Flattens row by row, the order in which reading fills the cells again.
        for (const auto& row : value) {
            for (const auto& item : row)
                items.push_back(ToValue(item));
        }
        return MakeArray(TypeOf<typename T::value_type::value_type>(), std::move(items), std::tuple_size_v<T>);
    } else if constexpr (Set<T> || Fixed<T> || List<T>) {
        using Item = typename T::value_type;
        std::vector<Value> items;
        for (const Item& item : value)
            items.push_back(ToValue(item));
        if constexpr (Fixed<T>)
            return MakeArray(TypeOf<Item>(), std::move(items));
        else
            return (Set<T> ? MakeSet : MakeList)(TypeOf<Item>(), std::move(items));
    } else {
        InstanceBuilder builder(TypeOf<T>());
        const auto visit = [&]<class Member>(const char* name, const Member& member) {
            // The declared type is the member's C++ type, not that of the value: a null or a held
            // variant choice still gets the member's own declaration.
            builder.Add(name, TypeOf<Member>(), ToValue(member));
        };
        // The same Members function also serves reading, where it must hand out members that can
        // be changed. The visitor here takes them as const and changes nothing.
        const_cast<T&>(value).Members(visit);
        return builder.Build();
    }
}

// Declared ahead because ReadValue tries the choices of a variant through it, and it calls
// ReadValue in turn.
template <class T>
std::optional<T> FromValue(const Value& value);

/// Fills `out`; a null text or collection reads as empty. Throws `ReadError` when the value is of another type.
template <class T>
void ReadValue(const Value& value, T& out) {
    using namespace Detail;
    if constexpr (std::same_as<T, Value>) {
        out = value;
    } else if constexpr (Number<T>) {
        // The stored type has to match exactly, without widening: an Int32 does not read into an
        // int64_t. Null throws too.
        const Scalar* scalar = FindScalar(value, PrimitiveOf<T>());
        Require(scalar, "another primitive");
        if constexpr (std::same_as<T, Engine::DateTime>)
            out = DateOf(*scalar);
        else if constexpr (std::same_as<T, bool>)
            out = scalar->bytes[0] != 0;
        else
            std::memcpy(&out, scalar->bytes.data(), sizeof(T));
    } else if constexpr (std::same_as<T, std::string>) {
        Require(value.IsNull() || value.As<T>(), "a text");
        out = value.IsNull() ? T() : *value.As<T>();
    } else if constexpr (std::is_enum_v<T>) {
        // The number is taken as stored, even if no enumerator has it.
        out = static_cast<T>(EnumOf(value));
    } else if constexpr (Variant<T>) {
        const auto take = [&](auto candidate) { return candidate && (out = std::move(*candidate), true); };
        // Tries the choices in their declared order and stops at the first that reads, so the
        // stricter choice belongs first. An enumeration also accepts a bare Int32; placed before
        // int32_t, it would take every such number. A null goes to the first choice that accepts
        // null, such as a string.
        const auto takeAny = [&]<class... Choices>(std::variant<Choices...>&) {
            return (take(FromValue<Choices>(value)) || ...);
        };
        Require(takeAny(out), "a value of a known type");
    } else if constexpr (Map<T>) {
        out.clear();
        for (const auto& [storedKey, mapped] : EntriesOf(value)) {
            typename T::key_type key{};
            Nrbf::ReadValue(storedKey, key);
            // A repeated key is read over the entry already there, so the later one wins; for a
            // record, members that the later one lacks keep their earlier values.
            Nrbf::ReadValue(mapped, out[key]);
        }
    } else if constexpr (Rectangular<T>) {
        const Array* array = value.As<Array>();
        // Both dimensions must match the C++ type, and unlike a list, a null table throws. The
        // lengths are signed and the sizes unsigned, hence cmp_equal.
        Require(array && array->lengths.size() == 2 && std::cmp_equal(array->lengths[0], out.size()) &&
                    std::cmp_equal(array->lengths[1], out[0].size()),
                "a table of another size");
        auto item = array->items.begin();
        for (auto& row : out) {
            for (auto& cell : row)
                Nrbf::ReadValue(*item++, cell);
        }
    } else if constexpr (Sized<T>) {
        const std::span<const Value> items = ItemsOf(value);
        // A std::array cannot grow or shrink, so the count must be exact. Null counts as no items
        // and thus fails for any size but zero.
        Require(items.size() == out.size(), "an array of another size");
        for (size_t i = 0; i < out.size(); ++i)
            Nrbf::ReadValue(items[i], out[i]);
    } else if constexpr (Set<T> || Fixed<T> || List<T>) {
        out.clear();
        for (const Value& stored : ItemsOf(value)) {
            typename T::value_type item{};
            Nrbf::ReadValue(stored, item);
            // Inserting at the end suits vectors, fixed arrays and sets alike; a set drops
            // repeated items.
            out.insert(out.end(), std::move(item));
        }
    } else {
        const Instance& instance = InstanceOf(value, TypeOf<T>());
        const auto visit = [&](const char* name, auto& member) {
            // An absent member is left untouched, so it keeps what out held before the call.
            if (const Value* stored = instance.Find(name))
                Nrbf::ReadValue(*stored, member);
        };
        out.Members(visit);
    }
}

/// Whether the value is an instance of the record's class.
template <class T>
bool IsInstanceOf(const Value& value) {
    // Compares the class name without reading members, so FromValue can still fail on such a
    // value.
    return value.As<Instance>() && value.As<Instance>()->layout->name == Detail::TypeOf<T>().name;
}

/// None when the value is not a `T`.
template <class T>
std::optional<T> FromValue(const Value& value) {
    try {
        // Reads into a fresh object because a failure halfway leaves its target partly filled.
        // Absent members keep the defaults given here.
        T result{};
        Nrbf::ReadValue(value, result);
        return result;
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

template <class T>
Engine::Bytes Serialize(const T& value) {
    // The writer keeps pointers into the graph, which lives until this expression ends.
    return Write(ToValue(value));
}

/// None when the stream is malformed or its root is not a `T`.
template <class T>
std::optional<T> Deserialize(std::span<const uint8_t> stream) {
    try {
        // FromValue catches its own mismatches; the handler below is for a stream that Read
        // rejects.
        return FromValue<T>(Read(stream));
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

} // namespace Platform::Nrbf
