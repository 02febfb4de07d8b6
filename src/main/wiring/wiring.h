#pragma once

#include "main/game_instance.h"

/// Each of these provides one family of services: the real client or device, or its stand-in.
namespace Main {

void WirePhone(const LaunchConfig& config);
void WireSound(const LaunchConfig& config);
void WireBundles(const LaunchConfig& config);
void WireAccounts(const LaunchConfig& config);
void WireBilling(const LaunchConfig& config);
void WireToys(const LaunchConfig& config);

} // namespace Main
