/*
 * Both strings format one shared timestamp, so a time and a date read together cannot straddle
 * midnight.
 */
#include "app/core/build_info.h"

#include "game.h"

namespace Nimbra::BuildInfo {
namespace {

struct FirstUse {
    DateTime time = Time::LocalNow();
};

} // namespace

std::string BuildTime() {
    return FormatDate(Global<FirstUse>().time, "HH:mm:ss");
}

std::string BuildDate() {
    return FormatDate(Global<FirstUse>().time, "yyyy-MM-dd");
}

} // namespace Nimbra::BuildInfo
