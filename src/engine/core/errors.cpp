/*
 * Makes type names readable and throws `AbsentReference` with one in its message.
 */
#include "engine/core/errors.h"

#include "engine/core/object.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with malloc, hence `std::free`; on failure it returns null, and
    // the mangled name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowAbsentReference(const std::type_info& pointerType) {
    throw AbsentReference("Use of an absent " + TypeName(pointerType));
}

} // namespace Engine
