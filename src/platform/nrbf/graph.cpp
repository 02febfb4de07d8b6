/*
 * Wraps primitives into class instances with a single member and unwraps them again, guided by one
 * table of class names and encoded sizes. Both directions ask the same function for the member's
 * name and type, so they agree on the shape. The scalar's bytes pass through unchanged; only the
 * type attached to them differs.
 */
#include "platform/nrbf/wire.h"

#include <algorithm>

namespace Platform::Nrbf {

namespace {

/// The one member that holds a boxed primitive.
struct BoxMember {
    const char* name;
    Primitive type;
};

// Two types are held as another primitive: a boxed DateTime keeps its 8 bytes as a UInt64.
BoxMember BoxMemberOf(Primitive type) {
    if (type == Primitive::DateTime)
        return {"dateData", Primitive::UInt64};
    if (type == Primitive::TimeSpan)
        return {"_ticks", Primitive::Int64};
    return {"m_value", type};
}

// A size of 0 marks an encoding of variable length, which a reader has to measure itself.
constexpr std::pair<Primitive, PrimitiveInfo> Primitives[] = {
    {Primitive::Boolean, {"System.Boolean", 1}},   {Primitive::Byte, {"System.Byte", 1}},
    {Primitive::Char, {"System.Char", 0}},         {Primitive::Decimal, {"System.Decimal", 0}},
    {Primitive::Double, {"System.Double", 8}},     {Primitive::Int16, {"System.Int16", 2}},
    {Primitive::Int32, {"System.Int32", 4}},       {Primitive::Int64, {"System.Int64", 8}},
    {Primitive::SByte, {"System.SByte", 1}},       {Primitive::Single, {"System.Single", 4}},
    {Primitive::TimeSpan, {"System.TimeSpan", 8}}, {Primitive::DateTime, {"System.DateTime", 8}},
    {Primitive::UInt16, {"System.UInt16", 2}},     {Primitive::UInt32, {"System.UInt32", 4}},
    {Primitive::UInt64, {"System.UInt64", 8}},
};

} // namespace

const Value* Instance::Find(std::string_view memberName) const {
    // Names and members run in parallel, so the position of the name is the index of the value.
    const auto found = std::ranges::find(layout->memberNames, memberName);
    return found == layout->memberNames.end() ? nullptr : &members[found - layout->memberNames.begin()];
}

PrimitiveInfo InfoOf(Primitive type) {
    for (const auto& [candidate, info] : Primitives) {
        if (candidate == type)
            return info;
    }
    throw ReadError("Unknown primitive type");
}

Value Box(const Scalar& scalar) {
    const BoxMember member = BoxMemberOf(scalar.type);
    auto layout = std::make_shared<const Layout>(
        Layout{InfoOf(scalar.type).className, {}, {member.name}, {{Type::Kind::Primitive, member.type}}});
    return {std::make_shared<const Instance>(Instance{layout, {{Scalar{member.type, scalar.bytes}}}})};
}

// Needs the class name, the member's name and its type to match; any other value, null included,
// comes back as it was.
Value Unbox(const Value& value) {
    const Instance* instance = value.As<Instance>();
    for (const auto& [type, info] : Primitives) {
        if (!instance || instance->layout->name != info.className)
            continue;
        const BoxMember member = BoxMemberOf(type);
        const Value* held = instance->Find(member.name);
        if (const Scalar* scalar = held ? std::get_if<Scalar>(&held->data) : nullptr;
            scalar && scalar->type == member.type)
            return {Scalar{type, scalar->bytes}};
    }
    return value;
}

} // namespace Platform::Nrbf
