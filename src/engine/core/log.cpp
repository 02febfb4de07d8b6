/*
 * Sends each line to the installed sink or else to standard error, under one mutex that also
 * guards the settings.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

std::mutex mutex;
Sink currentSink;
bool outputEnabled = true;

} // namespace

void SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

void SetEnabled(bool enabled) {
    const std::scoped_lock lock(mutex);
    outputEnabled = enabled;
}

void Write(Level level, std::string_view message) {
    // In the order of `Level`, whose values index it.
    static constexpr std::array labels{"info", "warning", "error", "fault"};
    const std::scoped_lock lock(mutex);
    // The sink runs with the mutex held, so it must not log or replace itself.
    if (currentSink)
        currentSink(level, message);
    else if (outputEnabled || level == Level::Fault)
        fmt::print(stderr, "[{}] {}\n", labels[static_cast<size_t>(level)], message);
}

} // namespace Engine::Log
