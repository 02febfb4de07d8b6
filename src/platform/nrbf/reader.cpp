/*
 * Turns a record stream into a graph of shared, constant nodes in two passes. The first reads
 * records in stream order, files each object under its id and leaves a null slot plus a link
 * wherever one object holds another. The second starts at the root and fills those slots depth
 * first, so objects that the root does not reach are never tied. Every count and text is charged
 * to a budget as it is read, and the second pass measures the unfolded graph against the same
 * limit.
 */
#include "platform/nrbf/wire.h"

#include <cstring>
#include <map>

namespace Platform::Nrbf {

namespace {

// Bounds the recursion of both passes, and with it the use of the call stack.
constexpr int MaxDepth = 100;
constexpr int MaxRank = 32;

// A graph's weight counts its members and items, and more for each object and for long texts. It bounds both what
// reading allocates and what shared references unfold to once they are copied into records.
constexpr size_t ObjectWeight = 16;
constexpr size_t TextBytesPerWeight = 8;
// A stream of 100 bytes may weigh 65536 + 16 * 100 = 67136; from 258048 bytes on, the maximum
// applies.
constexpr size_t FreeWeight = 1 << 16;
constexpr size_t WeightPerStreamByte = 16;
constexpr size_t MaxWeight = 1 << 22;

void Check(bool holds, const char* fault) {
    if (!holds)
        throw ReadError(fault);
}

/// Reads one stream. References are noted and tied only at the end, so a cycle is found before it exists.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> stream)
        : _rest(stream), _weightLimit(std::min(MaxWeight, FreeWeight + WeightPerStreamByte * stream.size())) {}

    Value ReadStream() {
        Check(Take<RecordType>() == RecordType::SerializedStreamHeader, "No stream header");
        const auto rootId = Take<int32_t>();
        Take<int32_t>();
        // The && keeps the two reads in stream order: major version, then minor.
        Check(Take<int32_t>() == 1 && Take<int32_t>() == 0, "Unknown format version");

        for (RecordType type; (type = NextRecord()) != RecordType::MessageEnd;)
            ReadObject(type, 0);
        // A root that is a boxed primitive comes back as a plain scalar. Id 0 stands for a null
        // root.
        return rootId == 0 ? Value() : Unbox(Resolve(rootId, 0).value);
    }

private:
    // What is known of one object between the passes. `slots` points into the node that `value`
    // shares as constant, which is how the links can still be filled in. `weight` and `height`
    // cover only the object itself until it is resolved, and then everything below it.
    struct Node {
        enum class State { Read, Resolving, Resolved };

        Value value;
        /// The members or items inside `value`.
        std::vector<Value>* slots = nullptr;
        /// The slots that hold another object, with its id.
        std::vector<std::pair<size_t, int32_t>> links;
        size_t weight = ObjectWeight;
        int height = 0;
        State state = State::Read;
    };

    // All reading goes through here, so this one check keeps every other method inside the stream.
    std::string TakeBytes(size_t count) {
        Check(count <= _rest.size(), "The stream is truncated");
        std::string bytes(_rest.begin(), _rest.begin() + count);
        _rest = _rest.subspan(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    size_t TakeCount() {
        const auto count = Take<int32_t>();
        Check(count >= 0, "Negative count");
        return count;
    }

    // The length comes in groups of 7 bits, lowest first, and a byte below 0x80 ends it: 0xAC 0x02
    // gives 44 + (2 << 7) = 300. Five bytes are the most accepted.
    std::string TakeText() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Check(shift <= 28, "A text's length is too long");
            const auto part = Take<uint8_t>();
            length |= size_t(part & 0x7F) << shift;
            if (part < 0x80)
                return TakeBytes(length);
        }
    }

    Primitive TakePrimitiveType() {
        const auto type = Take<Primitive>();
        // Called for its exception alone: a byte that names no primitive must not get further as
        // an enumerator.
        InfoOf(type);
        return type;
    }

    Value TakeScalar(Primitive type) {
        // The scalar keeps its encoding as it stands, so the reads below only move `_rest` past
        // it; a Decimal's text includes its length prefix.
        const std::span<const uint8_t> start = _rest;
        if (type == Primitive::Decimal)
            TakeText();
        else if (type == Primitive::Char)
            TakeBytes(std::max(std::countl_one(Take<uint8_t>()), 1) - 1);
        else
            TakeBytes(InfoOf(type).size);
        return {Scalar{type, std::string(start.begin(), _rest.begin())}};
    }

    const std::string& TakeLibrary() {
        const auto found = _libraries.find(Take<int32_t>());
        Check(found != _libraries.end(), "Unknown library");
        // Each class that names the library gets its own copy of the text, so every use is charged
        // and not just the declaration.
        Spend(found->second.size() / TextBytesPerWeight);
        return found->second;
    }

    Type TakeType(Type::Kind kind) {
        using enum Type::Kind;
        // The kind was cast from a raw byte, so it can lie outside the enumeration.
        Check(kind <= PrimitiveArray, "Unknown member type");
        Type type{kind};
        if (kind == Primitive || kind == PrimitiveArray)
            type.primitive = TakePrimitiveType();
        if (kind == SystemClass || kind == Class)
            type.name = TakeText();
        if (kind == Class)
            type.library = TakeLibrary();
        return type;
    }

    /// Libraries may be declared before any record.
    RecordType NextRecord() {
        RecordType type;
        while ((type = Take<RecordType>()) == RecordType::BinaryLibrary) {
            const auto id = Take<int32_t>();
            Spend(ObjectWeight);
            Check(_libraries.emplace(id, TakeText()).second, "A library id is repeated");
        }
        return type;
    }

    void Spend(size_t weight) {
        // `_spent` never exceeds the limit, so the subtraction cannot wrap, whereas adding a huge
        // weight to `_spent` could.
        Check(weight <= _weightLimit - _spent, "The graph is too large");
        _spent += weight;
    }

    int32_t ReadObject(RecordType type, int depth) {
        using enum RecordType;
        Check(depth < MaxDepth, "The graph is too deep");
        Spend(ObjectWeight);
        const auto id = Take<int32_t>();
        // The id is taken before the contents are read, so an object nested inside cannot reuse
        // it. The map never moves its entries, which keeps `node` valid while nested objects are
        // added.
        const auto [entry, isNew] = _nodes.try_emplace(id);
        Check(isNew, "An object id is repeated");
        Node& node = entry->second;

        switch (type) {
        case BinaryObjectString:
            node.value.data = std::make_shared<const std::string>(TakeText());
            node.weight = 1 + node.value.As<std::string>()->size() / TextBytesPerWeight;
            break;
        case ClassWithId:
            ReadInstance(node, TakeKnownLayout(), depth);
            break;
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes:
            // The layout is filed before the members are read, so a nested object of the same
            // class can already refer to it.
            ReadInstance(node, _layouts[id] = TakeLayout(type == ClassWithMembersAndTypes), depth);
            break;
        default:
            ReadArray(node, TakeArrayShape(type), depth);
        }
        return id;
    }

    std::shared_ptr<const Layout> TakeKnownLayout() {
        const auto found = _layouts.find(Take<int32_t>());
        Check(found != _layouts.end(), "Unknown class");
        return found->second;
    }

    std::shared_ptr<const Layout> TakeLayout(bool hasLibrary) {
        Layout layout{TakeText()};
        const size_t count = TakeCount();
        // Charged before the loops, so an absurd count fails before anything is allocated for it.
        Spend(count * 4);
        for (size_t i = 0; i < count; ++i)
            layout.memberNames.push_back(TakeText());
        // All the kinds come first as one block, then the details of each type in turn. The loop
        // runs over a copy of that block while TakeType reads on.
        for (const char kind : TakeBytes(count))
            layout.memberTypes.push_back(TakeType(static_cast<Type::Kind>(kind)));
        if (hasLibrary)
            layout.library = TakeLibrary();
        return std::make_shared<const Layout>(std::move(layout));
    }

    Array TakeArrayShape(RecordType type) {
        if (type == RecordType::BinaryArray) {
            Check(Take<ArrayShape>() <= ArrayShape::Rectangular, "Arrays must start at index 0");
            const size_t rank = TakeCount();
            Check(rank >= 1 && rank <= MaxRank, "Impossible array rank");
            Array array;
            while (array.lengths.size() < rank)
                array.lengths.push_back(static_cast<int32_t>(TakeCount()));
            array.itemType = TakeType(Take<Type::Kind>());
            return array;
        }
        // Every record type that ReadObject does not know ends up here, so this is where stray
        // records are rejected.
        Check(type >= RecordType::ArraySinglePrimitive && type <= RecordType::ArraySingleString, "Unexpected record");
        const auto length = static_cast<int32_t>(TakeCount());
        const Type::Kind kind = type == RecordType::ArraySinglePrimitive ? Type::Kind::Primitive
                                : type == RecordType::ArraySingleString  ? Type::Kind::String
                                                                         : Type::Kind::Object;
        return {TakeType(kind), {length}};
    }

    void ReadInstance(Node& node, std::shared_ptr<const Layout> layout, int depth) {
        // An object found inside another one's slots was written in place; one at the top level is
        // reached by reference.
        const auto instance = std::make_shared<Instance>(Instance{.layout = layout, .inPlace = depth > 0});
        node.value.data = instance;
        node.slots = &instance->members;
        ReadSlots(node, layout->memberTypes.size(), layout->memberTypes, depth);
    }

    void ReadArray(Node& node, Array shape, int depth) {
        const auto array = std::make_shared<Array>(std::move(shape));
        size_t count = 1;
        // Checking after each factor keeps the product from overflowing: at most 2^22 times a
        // length below 2^31. Lengths 3 and 4 give 12 items.
        for (const int32_t length : array->lengths)
            Check((count *= length) <= MaxWeight, "The array is too large");
        node.value.data = array;
        node.slots = &array->items;
        ReadSlots(node, count, {&array->itemType, 1}, depth);
    }

    /// A single type stands for every slot.
    void ReadSlots(Node& node, size_t count, std::span<const Type> types, int depth) {
        Spend(count);
        node.weight += count;
        std::vector<Value>& slots = *node.slots;
        while (slots.size() < count) {
            // Members each have a type of their own, while for an array the remainder is always 0.
            // With no slots the loop does not run, so an empty type list is never divided by.
            const Type& declared = types[slots.size() % types.size()];
            if (declared.kind == Type::Kind::Primitive) {
                // A declared primitive has no record type in front of it, so NextRecord must not
                // be called for it.
                slots.push_back(TakeScalar(declared.primitive));
                continue;
            }
            const RecordType type = NextRecord();
            if (type == RecordType::MemberPrimitiveTyped) {
                slots.push_back(TakeScalar(TakePrimitiveType()));
            } else if (const size_t nulls = TakeNullCount(type)) {
                // A run of nulls may fill several items of an array but only one member of a
                // class. With 2 of 5 items read, a run of 3 is the longest that fits.
                Check(nulls == 1 || (node.value.As<Array>() && nulls <= count - slots.size()), "Too many nulls");
                slots.resize(slots.size() + nulls);
            } else {
                const int32_t id = type == RecordType::MemberReference ? Take<int32_t>() : ReadObject(type, depth + 1);
                // The slot stays null until Resolve fills it, even when the object was just read
                // in place.
                node.links.emplace_back(slots.size(), id);
                slots.emplace_back();
            }
        }
    }

    /// Zero when the record is no null record.
    size_t TakeNullCount(RecordType type) {
        if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple)
            return type == RecordType::ObjectNull;
        const size_t count = type == RecordType::ObjectNullMultiple ? TakeCount() : Take<uint8_t>();
        Check(count > 0, "An empty run of nulls");
        return count;
    }

    // Ties everything below one object and returns it finished. A shared object is tied once, but
    // its weight counts for each reference: if two-item arrays each hold the next one twice, above
    // an empty array of weight 16, they weigh 50, 118, 254 and so on.
    const Node& Resolve(int32_t id, int depth) {
        const auto found = _nodes.find(id);
        Check(found != _nodes.end(), "A reference leads nowhere");
        Node& node = found->second;
        // Meeting an object that is still being resolved means that it contains itself.
        Check(node.state != Node::State::Resolving, "The graph is cyclic");
        // A finished object can be met again further down, so its known height is added instead of
        // descending once more.
        Check(depth + node.height < MaxDepth, "The graph is too deep");
        if (node.state == Node::State::Resolved)
            return node;

        node.state = Node::State::Resolving;
        for (const auto& [slot, target] : node.links) {
            const Node& child = Resolve(target, depth + 1);
            (*node.slots)[slot] = child.value;
            node.height = std::max(node.height, child.height + 1);
            Check((node.weight += child.weight) <= _weightLimit, "The graph unfolds too far");
        }
        node.state = Node::State::Resolved;
        return node;
    }

    std::span<const uint8_t> _rest;
    const size_t _weightLimit;
    // The budget used by the first pass; the second adds up node weights instead.
    size_t _spent = 0;
    std::map<int32_t, std::string> _libraries;
    std::map<int32_t, std::shared_ptr<const Layout>> _layouts;
    // Has to be a container with stable addresses, since both passes hold references to entries
    // while they recurse.
    std::map<int32_t, Node> _nodes;
};

} // namespace

Value Read(std::span<const uint8_t> stream) {
    return Reader(stream).ReadStream();
}

} // namespace Platform::Nrbf
