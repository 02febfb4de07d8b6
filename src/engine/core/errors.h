#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

/// An absent `Ref`, component or service was used.
struct AbsentReference : std::logic_error {
    using std::logic_error::logic_error;
};

/// A template, scene or data asset is not what the code expects.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);

} // namespace Engine
