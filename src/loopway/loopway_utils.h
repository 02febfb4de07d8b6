#pragma once

#include <cmath>

/// The units that track sets, the portal games and milestones are measured and shown in.
namespace Nimbra::LoopwayUtils {

inline constexpr float MetersPerSecondToMilesPerHour = 2.23694f;
inline constexpr float MilesPerHourToMetersPerSecond = 0.44704f;
inline constexpr float MetersToMiles = 0.000621371f;
/// A portal's speed reading, at toy scale, to the miles an hour that the game shows.
inline constexpr float SpeedConversion = 71.58208f;

/// Halves round to even.
inline int ConvertToDisplayed_Goal(float goal) {
    return static_cast<int>(std::lrint(goal));
}

/// Rounded like the goal, but never showing the goal's number before it is reached.
inline int ConvertToDisplayed_Progress(float progress, float goal) {
    const int shown = ConvertToDisplayed_Goal(progress);
    return progress < goal && shown == ConvertToDisplayed_Goal(goal) ? shown - 1 : shown;
}

} // namespace Nimbra::LoopwayUtils
