#pragma once

#include "platform/nrbf/graph.h"

#include <bit>

// What the reader and the writer agree on.
namespace Platform::Nrbf {

static_assert(std::endian::native == std::endian::little,
              "Numbers are copied to and from streams as they lie in memory");

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes,
    BinaryObjectString,
    BinaryArray,
    MemberPrimitiveTyped,
    MemberReference,
    ObjectNull,
    MessageEnd,
    BinaryLibrary,
    ObjectNullMultiple256,
    ObjectNullMultiple,
    ArraySinglePrimitive,
    ArraySingleObject,
    ArraySingleString,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular };

struct PrimitiveInfo {
    const char* className;
    /// Zero where the length varies.
    size_t size;
};

/// Throws `ReadError` for a value that is no primitive type.
PrimitiveInfo InfoOf(Primitive type);

/// A stream's root must be an object, so a primitive travels there inside an instance of its class.
Value Box(const Scalar& scalar);
/// Anything but such an instance is returned as it is.
Value Unbox(const Value& value);

} // namespace Platform::Nrbf
