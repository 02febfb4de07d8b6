/*
 * Builds the .NET shape of object graph values and takes it apart again. Type descriptions are
 * composed first, generic names out of the names of their arguments, and then paired with items
 * that are already values to give instances and arrays. The reading half finds collection contents
 * under the same member names that the building half stores, so a name changed in one must change
 * in the other. Reading reports a mismatch by throwing ReadError, and the spans it returns point
 * into the value passed in, which has to outlive them.
 */
#include "platform/nrbf/records.h"

#include "platform/nrbf/wire.h"

#include <fmt/core.h>

#include <algorithm>

namespace Platform::Nrbf::Detail {

namespace {

constexpr std::string_view AppNamespace = "Nimbra.Services.";
constexpr const char* AppLibrary = "Qelvo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* SystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr const char* SetLibrary = "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A date is its ticks of 100 ns since the year 1, with its kind in the top two bits.
constexpr int64_t TicksPerMillisecond = 10'000;
// These two bounds are the start of year 1 and the last millisecond of year 9999, the range that a
// .NET date can hold.
constexpr int64_t FirstUnixMillisecond = -62'135'596'800'000;
constexpr int64_t LastUnixMillisecond = 253'402'300'799'999;
// Bit 62 marks UTC. One less than this is the mask of the 62 bits that hold the ticks.
constexpr uint64_t UtcKind = 1ull << 62;

const Type& Int32() {
    return TypeOf<int32_t>();
}

Value Count(size_t count) {
    return ToValue(static_cast<int32_t>(count));
}

// The built-in kinds carry no name of their own, so it is derived here; the other kinds are named
// when they are made.
std::string NameOf(const Type& type) {
    switch (type.kind) {
    case Type::Kind::Primitive:
        return InfoOf(type.primitive).className;
    case Type::Kind::PrimitiveArray:
        return std::string(InfoOf(type.primitive).className) + "[]";
    case Type::Kind::String:
        return "System.String";
    case Type::Kind::StringArray:
        return "System.String[]";
    case Type::Kind::Object:
        return "System.Object";
    case Type::Kind::ObjectArray:
        return "System.Object[]";
    default:
        return type.name;
    }
}

// Each argument is qualified with its library, and an empty library stands for the system one. A
// list of strings becomes List, the arity 1 behind a backtick, then [[System.String, mscorlib,
// ...]].
Type Generic(std::string_view name, std::initializer_list<Type> arguments) {
    std::vector<std::string> qualified;
    for (const Type& type : arguments)
        qualified.push_back(fmt::format("[{}, {}]", NameOf(type), type.library.empty() ? SystemLibrary : type.library));
    return {.kind = Type::Kind::SystemClass,
            .name = fmt::format("System.Collections.Generic.{}`{}[{}]", name, qualified.size(),
                                Engine::Join(qualified, ","))};
}

// Keys of kind Class, as the app's enumerations are, get the enum comparer; strings, primitives
// and system classes get the generic one.
Type ComparerType(const Type& key) {
    return Generic(key.kind == Type::Kind::Class ? "EnumEqualityComparer" : "GenericEqualityComparer", {key});
}

/// The prime number of buckets that a hash table of this size asks its reader for.
size_t BucketCount(size_t size) {
    const auto isPrime = [](size_t number) {
        // The bound includes the root itself, so squares are caught: 9 is rejected by 3.
        for (size_t divisor = 2; divisor * divisor <= number; ++divisor) {
            if (number % divisor == 0)
                return false;
        }
        return true;
    };
    // Three is the smallest answer. A size of 8 passes over 8, 9 and 10 and gives 11; a size of 5
    // stays 5.
    size_t buckets = std::max<size_t>(size, 3);
    while (!isPrime(buckets))
        ++buckets;
    return buckets;
}

/// An empty table has no buckets and no array.
Value MakeHashTable(const Type& type, const Type& key, const Type& item, std::vector<Value> items,
                    const char* sizeMember, const char* itemsMember) {
    const Type comparer = ComparerType(key);
    InstanceBuilder table(type);
    // The counts are taken here, before the items are moved into their array below. The comparer
    // is an instance without members, since its class name says all.
    table.Add("Version", Int32(), Count(items.size()))
        .Add("Comparer", comparer, InstanceBuilder(comparer).Build())
        .Add(sizeMember, Int32(), Count(items.empty() ? 0 : BucketCount(items.size())));
    if (!items.empty())
        table.Add(itemsMember, ArrayType(item, 1), MakeArray(item, std::move(items)));
    return table.Build();
}

// The backtick belongs to the prefix, so a longer class name that merely begins with the same word
// does not match. Item types are not compared here; a wrong item fails when it is read.
bool IsCollection(const Instance* instance, std::string_view name) {
    return instance && instance->layout->name.starts_with(fmt::format("System.Collections.Generic.{}`", name));
}

// A null instance and an absent member both throw, so this is for members that have to be there.
// The reference points into the instance.
const Value& MemberOf(const Instance* instance, std::string_view name) {
    const Value* member = instance ? instance->Find(name) : nullptr;
    if (!member)
        throw ReadError(fmt::format("Expected an object with the member {}", name));
    return *member;
}

// A null pointer counts as empty because an empty hash table is stored without its array, and Find
// then has nothing to return.
std::span<const Value> ArrayItems(const Value* value) {
    if (!value || value->IsNull())
        return {};
    const Array* array = value->As<Array>();
    Require(array && array->lengths.size() == 1, "a collection");
    return array->items;
}

// The value must be stored as an Int32; a number of another width throws.
int32_t IntegerOf(const Value& value) {
    int32_t number = 0;
    ReadValue(value, number);
    return number;
}

} // namespace

// The prefix decides how the class is written: names under "System." go without a library, others
// name the app's.
Type AppType(std::string_view className) {
    if (className.starts_with("System."))
        return {.kind = Type::Kind::SystemClass, .name = std::string(className)};
    return {.kind = Type::Kind::Class, .name = std::string(className), .library = AppLibrary};
}

// Namespaces and enclosing classes are dropped, so A::B::Foo and C::Foo would both be stored as
// Nimbra.Services.Foo.
Type AppType(const std::type_info& type) {
    return AppType(std::string(AppNamespace) + Engine::Split(Engine::TypeName(type), "::").back());
}

// One-dimensional arrays of primitives, strings and objects have kinds of their own; the rest are
// named classes. The rank must be at least 1, as the name gets one comma fewer: rank 2 of strings
// is System.String[,].
Type ArrayType(const Type& item, int rank) {
    if (rank == 1 && item.kind == Type::Kind::Primitive)
        return {Type::Kind::PrimitiveArray, item.primitive};
    if (rank == 1 && item.kind == Type::Kind::String)
        return {Type::Kind::StringArray};
    if (rank == 1 && item.kind == Type::Kind::Object)
        return {Type::Kind::ObjectArray};
    return {.kind = item.library.empty() ? Type::Kind::SystemClass : Type::Kind::Class,
            .name = NameOf(item) + "[" + std::string(rank - 1, ',') + "]",
            .library = item.library};
}

Type ListType(const Type& item) {
    return Generic("List", {item});
}

// HashSet lives outside the system library, so it is described as a class with a library although
// its name is composed like the other generics.
Type SetType(const Type& item) {
    return {.kind = Type::Kind::Class, .name = Generic("HashSet", {item}).name, .library = SetLibrary};
}

Type MapType(const Type& key, const Type& mapped) {
    return Generic("Dictionary", {key, mapped});
}

InstanceBuilder::InstanceBuilder(const Type& type) : _layout{type.name, type.library} {}

// The three vectors grow together: index i means the same member in each, and the writer pairs
// types with members by it.
InstanceBuilder& InstanceBuilder::Add(std::string name, Type type, Value value) {
    _layout.memberNames.push_back(std::move(name));
    _layout.memberTypes.push_back(std::move(type));
    _members.push_back(std::move(value));
    return *this;
}

// Moves the layout and members out, so a builder gives one instance and is then spent.
Value InstanceBuilder::Build(bool inPlace) {
    auto layout = std::make_shared<const Layout>(std::move(_layout));
    return {std::make_shared<const Instance>(Instance{std::move(layout), std::move(_members), inPlace})};
}

// Clamping keeps the ticks below bit 62, so they cannot spill into the kind. Unix time 0 becomes
// 62,135,596,800,000 ms times 10,000, or 621,355,968,000,000,000 ticks.
Value MakeDate(Engine::DateTime time) {
    const int64_t milliseconds =
        std::clamp(Engine::ToUnixMilliseconds(time), FirstUnixMillisecond, LastUnixMillisecond);
    Value date = ToValue(uint64_t{UtcKind | (milliseconds - FirstUnixMillisecond) * TicksPerMillisecond});
    // The eight bytes were made as an unsigned integer; relabelling them is all that turns them
    // into a date.
    std::get<Scalar>(date.data).type = Primitive::DateTime;
    return date;
}

Value MakeText(std::string text) {
    return {std::make_shared<const std::string>(std::move(text))};
}

// An enumeration is an instance with the single member value__, marked in place so that the writer
// puts it inside its holder.
Value MakeEnum(const Type& type, int32_t number) {
    return InstanceBuilder(type).Add("value__", Int32(), ToValue(number)).Build(true);
}

// With rows the items are one table, row after row: 6 items in 2 rows have the lengths 2 and 3.
// The item count must then be a multiple of the rows.
Value MakeArray(const Type& item, std::vector<Value> items, int32_t rows) {
    const auto count = static_cast<int32_t>(items.size());
    std::vector<int32_t> lengths = rows > 0 ? std::vector{rows, count / rows} : std::vector{count};
    return {std::make_shared<const Array>(Array{item, std::move(lengths), std::move(items)})};
}

Value MakeList(const Type& item, std::vector<Value> items) {
    // Taken before the items are moved. The array is exactly full, so size and capacity agree.
    const Value size = Count(items.size());
    return InstanceBuilder(ListType(item))
        .Add("_items", ArrayType(item, 1), MakeArray(item, std::move(items)))
        .Add("_size", Int32(), size)
        .Add("_version", Int32(), size)
        .Build();
}

Value MakeSet(const Type& item, std::vector<Value> items) {
    return MakeHashTable(SetType(item), item, item, std::move(items), "Capacity", "Elements");
}

Value MakeMap(const Type& key, const Type& mapped, std::vector<std::pair<Value, Value>> entries) {
    const Type pair = Generic("KeyValuePair", {key, mapped});
    // One layout is shared by all pairs. They are in place because KeyValuePair is a value type.
    const auto layout = std::make_shared<const Layout>(Layout{pair.name, {}, {"key", "value"}, {key, mapped}});
    std::vector<Value> pairs;
    for (const auto& [first, second] : entries)
        pairs.push_back({std::make_shared<const Instance>(Instance{layout, {first, second}, true})});
    return MakeHashTable(MapType(key, mapped), key, pair, std::move(pairs), "HashSize", "KeyValuePairs");
}

void Require(bool holds, const char* expected) {
    if (!holds)
        throw ReadError(fmt::format("Expected {}", expected));
}

const Scalar* FindScalar(const Value& value, Primitive type) {
    const Scalar* scalar = std::get_if<Scalar>(&value.data);
    return scalar && scalar->type == type ? scalar : nullptr;
}

Engine::DateTime DateOf(const Scalar& scalar) {
    int64_t stored = 0;
    std::memcpy(&stored, scalar.bytes.data(), sizeof(stored));
    // Drops the kind bits; the division below then drops what is finer than a millisecond.
    const auto ticks = static_cast<int64_t>(stored & (UtcKind - 1));
    return Engine::FromUnixMilliseconds(FirstUnixMillisecond + ticks / TicksPerMillisecond);
}

// Accepts an enumeration instance as well as a bare Int32.
int32_t EnumOf(const Value& value) {
    return IntegerOf(value.As<Instance>() ? MemberOf(value.As<Instance>(), "value__") : value);
}

// Compares the class name but not the library.
const Instance& InstanceOf(const Value& value, const Type& type) {
    const Instance* instance = value.As<Instance>();
    Require(instance && instance->layout->name == type.name, type.name.c_str());
    return *instance;
}

std::span<const Value> ItemsOf(const Value& value) {
    const Instance* instance = value.As<Instance>();
    if (IsCollection(instance, "HashSet"))
        return ArrayItems(instance->Find("Elements"));
    if (!IsCollection(instance, "List"))
        return ArrayItems(&value);

    // A list's array may have spare room at its end: with a capacity of 4 and a size of 3, the
    // last slot is no item. The size is checked first because taking more than the span holds is
    // undefined.
    const std::span<const Value> capacity = ArrayItems(&MemberOf(instance, "_items"));
    const int32_t size = IntegerOf(MemberOf(instance, "_size"));
    Require(size >= 0 && size <= std::ssize(capacity), "a list within its capacity");
    return capacity.first(size);
}

std::vector<std::pair<Value, Value>> EntriesOf(const Value& value) {
    if (value.IsNull())
        return {};
    Require(IsCollection(value.As<Instance>(), "Dictionary"), "a map");
    std::vector<std::pair<Value, Value>> entries;
    // A map without the pairs member is an empty one. Each pair must be an instance with both a
    // key and a value.
    for (const Value& pair : ArrayItems(value.As<Instance>()->Find("KeyValuePairs")))
        entries.emplace_back(MemberOf(pair.As<Instance>(), "key"), MemberOf(pair.As<Instance>(), "value"));
    return entries;
}

} // namespace Platform::Nrbf::Detail
