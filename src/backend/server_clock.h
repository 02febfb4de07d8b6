#pragma once

#include "game.h"

namespace Nimbra {

/// The game server's time; the device's while there is no gateway.
DateTime ServerTime();

/// By the server's clock, and never below zero.
inline TimeSpan TimeUntil(DateTime moment) {
    const DateTime now = ServerTime();
    return moment > now ? moment - now : TimeSpan::zero();
}

} // namespace Nimbra
