#pragma once

#include <functional>

namespace PylexBench {

struct PylexFigures {
    /// Paced as the game paces its frames.
    double fps = 0;
    /// The processor time that a frame took, of the main thread and of all the process's threads, the software
    /// renderer's among them: a loaded machine disturbs these far less than the frames a second.
    double mainThreadCpuMilliseconds = 0;
    double processCpuMilliseconds = 0;
};

/// Plays the garage play-set experience, booted with `--pylex`, from its first start: its boot flow as a player
/// passes it, a toy car put on the portal that drives into the garage, and the car wash with that car, its foam arm
/// held by the portal's gate so that foam builds on the car and is rinsed off in turn. Measures the car wash.
/// `frame` steps one paced frame; `until` steps paced frames until its condition holds.
PylexFigures MeasurePylex(const std::function<void()>& frame,
                          const std::function<void(const char*, const std::function<bool()>&)>& until);

} // namespace PylexBench
