#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Main {

/// Plays a script with real input events, one step at a time between frames: the way continuous integration plays
/// the game in a window. One step a line; "#" starts a comment. Waits time out after SECONDS, 60 by default.
///
///     screen NAME [SECONDS]   until that screen is on top and takes input
///     wait NAME [SECONDS]     until a control of that name is visible
///     press NAME [SECONDS]    until a press reaches that control, then clicks it
///     click NAME DX DY        clicks this far from that control's centre, in pixels of the 1920x1080 layout, y down
///     back                    the back key
///     idle SECONDS            lets the game run
///
/// Controls are named as `Engine::ScriptedInput` names them.
class ScriptPlayer {
public:
    /// Throws `std::invalid_argument` naming the line that is not a step.
    static ScriptPlayer Load(const std::filesystem::path& file);

    /// Takes the steps that can be taken now. False once the script has ended, by its last step or by a failure.
    bool Advance();

    /// Why the script could not go on; none while it runs and once it has run to its end.
    std::optional<std::string> failure;

private:
    using Clock = std::chrono::steady_clock;

    struct Step {
        int line = 0;
        std::string verb;
        std::string name;
        double seconds = 60;
        double dx = 0, dy = 0;
    };

    /// Whether the step is done; throws when it cannot be.
    bool Take(const Step& step);

    std::vector<Step> _steps;
    size_t _next = 0;
    Clock::time_point _stepStarted = Clock::now();
};

} // namespace Main
