#pragma once

#include <exception>
#include <string_view>

/// The device SDK's own log, which can be switched off apart from the game's. Main loop only.
namespace Kolo::Log {

/// Also switches the Bluetooth plug-in's log.
void Enable(bool enabled);
bool IsEnabled();
void Print(std::string_view message);
void PrintException(const std::exception& exception);

} // namespace Kolo::Log
