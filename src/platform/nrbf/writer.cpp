/*
 * Turns an object graph into a .NET binary stream. The root is queued first; writing an object
 * puts its values into slots, and those that are neither in place nor strings are queued and
 * referred to by an id given in advance. Ids, declared libraries and known class layouts
 * accumulate over the stream, so each is written in full once and referred to afterwards. The
 * queue and tables hold addresses within the graph, which must stay alive and unchanged until the
 * stream is done.
 */
#include "platform/nrbf/wire.h"

#include <deque>
#include <map>

namespace Platform::Nrbf {

namespace {

/// Writes one stream breadth first: an object that is referred to follows the one that refers to it.
class Writer {
public:
    Engine::Bytes WriteStream(const Value& root) {
        const Scalar* scalar = std::get_if<Scalar>(&root.data);
        // This copy must outlive the loop, as the queue points at it.
        const Value object = scalar ? Box(*scalar) : root;
        // A null root gets id 0 and no object, so the stream is just the header and the end.
        Put(RecordType::SerializedStreamHeader, object.IsNull() ? 0 : Enqueue(object), -1, 1, 0);
        // Objects queued while the front one is being written go behind it, and the front is
        // removed only afterwards.
        for (; !_waiting.empty(); _waiting.pop_front())
            PutObject(_waiting.front().first, *_waiting.front().second);
        Put(RecordType::MessageEnd);
        return std::move(_stream);
    }

private:
    // Identity is the address of the shared content, not of the Value, so two values sharing one
    // instance get one id.
    static const void* AddressOf(const Value& object) {
        if (const auto* text = object.As<std::string>())
            return text;
        if (const auto* instance = object.As<Instance>())
            return instance;
        return object.As<Array>();
    }

    // The type of each argument sets its width: a record type takes one byte, an int32_t four.
    // Passing a size_t would write eight, so lengths are cast first.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (PutBytes({reinterpret_cast<const char*>(&numbers), sizeof(numbers)}), ...);
    }

    void PutBytes(std::string_view bytes) { _stream.insert(_stream.end(), bytes.begin(), bytes.end()); }

    // The length counts bytes, seven bits at a time from the lowest, with the top bit set while
    // more follow: 300 is written as 0xAC 0x02. An empty text is a single zero byte.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        PutBytes(text);
    }

    // The id is known before the object is written, so references may precede it.
    int32_t Enqueue(const Value& object) {
        const int32_t id = _ids[AddressOf(object)] = ++_lastId;
        _waiting.emplace_back(id, &object);
        return id;
    }

    void DeclareLibrary(const std::string& library) {
        if (_libraries.contains(library))
            return;
        // Libraries draw their ids from the same counter as objects.
        Put(RecordType::BinaryLibrary, _libraries[library] = ++_lastId);
        PutText(library);
    }

    void DeclareLibraryOf(const Type& type) {
        if (type.kind == Type::Kind::Class)
            DeclareLibrary(type.library);
    }

    // Strings, objects and their arrays need no details. A library must have been declared by now,
    // or the lookup throws.
    void PutTypeDetails(const Type& type) {
        using enum Type::Kind;
        if (type.kind == Primitive || type.kind == PrimitiveArray)
            Put(type.primitive);
        if (type.kind == SystemClass || type.kind == Class)
            PutText(type.name);
        if (type.kind == Class)
            Put(_libraries.at(type.library));
    }

    void PutObject(int32_t id, const Value& object) {
        if (const auto* text = object.As<std::string>()) {
            Put(RecordType::BinaryObjectString, id);
            PutText(*text);
        } else if (const auto* instance = object.As<Instance>()) {
            PutClass(id, *instance->layout);
            // Recursion goes only as deep as in-place instances nest, since other instances and
            // arrays are queued.
            for (size_t i = 0; i < instance->members.size(); ++i)
                PutSlot(instance->layout->memberTypes[i], instance->members[i]);
        } else if (const auto* array = object.As<Array>()) {
            PutArrayShape(id, *array);
            for (const Value& item : array->items)
                PutSlot(array->itemType, item);
        }
    }

    void PutClass(int32_t id, const Layout& layout) {
        for (auto [known, end] = _classes.equal_range(layout.name); known != end; ++known) {
            // The whole layout is compared because one class can have several: an empty hash table
            // lacks the array member that a filled one has. Each new layout is written out in
            // full.
            if (const auto& [knownId, knownLayout] = known->second; *knownLayout == layout)
                return Put(RecordType::ClassWithId, id, knownId);
        }
        _classes.emplace(layout.name, std::pair(id, &layout));

        const bool isSystemClass = layout.library.empty();
        // Libraries are records of their own, so they have to come before the class record begins;
        // inside it they would corrupt it.
        if (!isSystemClass)
            DeclareLibrary(layout.library);
        for (const Type& type : layout.memberTypes)
            DeclareLibraryOf(type);

        Put(isSystemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(layout.name);
        Put(static_cast<int32_t>(layout.memberNames.size()));
        for (const std::string& name : layout.memberNames)
            PutText(name);
        // The kinds of all members come first and their details after them, so the two loops
        // cannot be merged.
        for (const Type& type : layout.memberTypes)
            Put(type.kind);
        for (const Type& type : layout.memberTypes)
            PutTypeDetails(type);
        if (!isSystemClass)
            Put(_libraries.at(layout.library));
    }

    void PutArrayShape(int32_t id, const Array& array) {
        const Type& item = array.itemType;
        const auto rank = static_cast<int32_t>(array.lengths.size());
        // These three shapes have compact records; other arrays spell out shape, rank, lengths and
        // item type.
        if (rank == 1 && item.kind == Type::Kind::Primitive)
            return Put(RecordType::ArraySinglePrimitive, id, array.lengths[0], item.primitive);
        if (rank == 1 && item.kind == Type::Kind::String)
            return Put(RecordType::ArraySingleString, id, array.lengths[0]);
        if (rank == 1 && item.kind == Type::Kind::Object)
            return Put(RecordType::ArraySingleObject, id, array.lengths[0]);

        DeclareLibraryOf(item);
        // Relies on the array kinds being declared from ObjectArray on. Arrays of classes are
        // known by their name instead; a generic name ends in "]]" and does not match.
        const bool holdsArrays = item.kind >= Type::Kind::ObjectArray || item.name.ends_with("[]");
        const ArrayShape shape = rank > 1      ? ArrayShape::Rectangular
                                 : holdsArrays ? ArrayShape::Jagged
                                               : ArrayShape::Single;
        Put(RecordType::BinaryArray, id, shape, rank);
        for (const int32_t length : array.lengths)
            Put(length);
        Put(item.kind);
        PutTypeDetails(item);
    }

    void PutSlot(const Type& declared, const Value& value) {
        if (value.IsNull()) {
            Put(RecordType::ObjectNull);
        } else if (const auto* scalar = std::get_if<Scalar>(&value.data)) {
            // A slot declared as primitive holds bare bytes, since the class or array has already
            // given the type. In an object slot the type goes in front.
            if (declared.kind != Type::Kind::Primitive)
                Put(RecordType::MemberPrimitiveTyped, scalar->type);
            PutBytes(scalar->bytes);
        } else if (const auto* instance = value.As<Instance>(); instance && instance->inPlace) {
            // In-place instances take negated ids and are not entered in the table, so nothing
            // refers to them.
            PutObject(-++_lastId, value);
        } else if (const auto known = _ids.find(AddressOf(value)); known != _ids.end()) {
            Put(RecordType::MemberReference, known->second);
        } else if (value.As<std::string>()) {
            // A text is written right in the slot where it first occurs; later slots refer to its
            // id.
            PutObject(_ids[AddressOf(value)] = ++_lastId, value);
        } else {
            Put(RecordType::MemberReference, Enqueue(value));
        }
    }

    Engine::Bytes _stream;
    // Counts up from 1, leaving 0 for a null root.
    int32_t _lastId = 0;
    std::map<const void*, int32_t> _ids;
    std::map<std::string, int32_t> _libraries;
    // Keyed by class name; each layout goes with the id of the first object that was written with
    // it.
    std::multimap<std::string, std::pair<int32_t, const Layout*>> _classes;
    std::deque<std::pair<int32_t, const Value*>> _waiting;
};

} // namespace

// A writer serves one stream, as its stream is moved out and its tables are not reset.
Engine::Bytes Write(const Value& root) {
    return Writer().WriteStream(root);
}

} // namespace Platform::Nrbf
