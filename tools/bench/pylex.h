#pragma once

#include <functional>

namespace PylexBench {

/// Plays the garage play-set experience, booted with `--pylex`, from its first start: its boot flow as a player
/// passes it, a toy car put on the portal that drives into the garage, and the car wash with that car, its foam arm
/// held by the portal's gate so that foam builds on the car and is rinsed off in turn. Gives the frames a second
/// over the car wash, paced as the game paces them. `frame` steps one paced frame; `until` steps paced frames until
/// its condition holds.
double MeasurePylex(const std::function<void()>& frame,
                    const std::function<void(const char*, const std::function<bool()>&)>& until);

} // namespace PylexBench
