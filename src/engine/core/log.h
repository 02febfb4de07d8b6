#pragma once

#include "engine/core/errors.h"

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The process-wide log. Safe to use from any thread.
namespace Engine::Log {

/// `Error` is a failure that the game expects and handles. `Fault` is a defect of the program or its content; it is
/// never silenced, and it fails any test that meets it.
enum class Level { Info, Warning, Error, Fault };

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the output; an empty sink restores standard error.
void SetSink(Sink sink);
/// Switches the default output of everything but faults. A sink receives all lines regardless.
void SetEnabled(bool enabled);
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback of the game; an exception that escapes it is logged with its owner's type and goes no further.
template <class Callback>
void Guarded(const std::type_info& owner, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Fault("Exception in {}: {}", TypeName(owner), error.what());
    }
}

} // namespace Engine::Log
