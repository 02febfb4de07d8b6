#pragma once

#include "engine/scene/scene_object.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {
struct CarTag;
}

namespace Main {

/// Plays a script with real input events, one step at a time between frames: the way continuous integration plays
/// the game in a window. One step a line; "#" starts a comment. Waits time out after SECONDS, 60 by default.
///
///     screen NAME [SECONDS]   until that screen is on top and takes input; a screen of the garage play-set
///                             experience (PYLEX_...) on top of the experience's own
///     wait NAME ["TEXT"] [SECONDS]    until a control of that name is visible; with a text, one that shows it
///     press NAME ["TEXT"] [SECONDS]   until a press reaches that control, then clicks it
///     answer NAME ["TEXT"] [SECONDS]  presses that control if a press reaches it within SECONDS, 4 by default;
///                             for news and questions that come only at times
///     click NAME ["TEXT"] DX DY       clicks this far from that control's centre, in pixels of the 1920x1080 layout,
///                             y down
///     tap [DX DY]             taps this far from the middle of the window, as click does, whatever is there
///     back                    the back key
///     idle SECONDS            lets the game run
///     shot FILE               saves a picture of the window as it is drawn now, a PNG
///
/// The rest are the hands on the toy bench: they work the simulated toys, which the game hears only through the
/// portal's radio, as it would a child's.
///
///     car N [COPY]            takes the Nth car of the catalogue in hand, in the order of the bench's car arrows,
///                             and its COPYth copy (1 to 3; 1 by default)
///     put-on                  puts the car in hand on the portal
///     take-off                takes the car on the portal off
///     drive SPEED [TIMES [SECONDS]]   drives the car in hand through the portal at SPEED metres a second, TIMES
///                             times (1 by default), SECONDS apart (2 by default)
///     lay ahead|behind PIECE...   adds these pieces in order at that side of the portal, each further out:
///                             12-inch (the build guide's long straight), 6-inch (its short straight), curve,
///                             loop, jump-launch, jump-landing or finish-line, as the box names them
///     lift ahead|behind [COUNT]   takes the outermost piece, or COUNT of them, off that side
///     finish [TIMES [SECONDS]]    a car passes the finish gate
///     booster plug|unplug     plugs the booster into the track or pulls it out
///     pump [TIMES]            pumps the booster, as often as a held lever does
///     gate A|B block|free     holds a hand in one of the portal's infrared gates, or takes it away
///     portal on|off           the portal's power switch
///     old-firmware            puts older firmware on the portal, which restarts with it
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
    struct Step {
        int line = 0;
        std::string verb;
        /// The control, screen or file; for the toy steps, what follows the verb.
        std::string name;
        std::vector<std::string> words;
        /// The text that the control shows, where the step names one.
        std::optional<std::string> reading;
        double seconds = 60;
        double dx = 0, dy = 0;
        /// A step that is done again and again, this often and this many seconds apart.
        int times = 1;
        double every = 0;
    };

    /// Throws `std::invalid_argument` saying what the step lacks.
    static Step Read(int line, const std::vector<std::string>& words);
    static Step ReadWords(int line, const std::vector<std::string>& words);
    /// The visible controls that the step means.
    static std::vector<Engine::Ref<Engine::SceneObject>> Controls(const Step& step);
    static Engine::Vec2 LayoutOffset(const Step& step);
    /// Whether the step is done; throws when it cannot be.
    bool Take(const Step& step);
    bool TakeRepeated(const Step& step);
    void WorkToys(const Step& step);
    Sandbox::CarTag CarInHand() const;

    std::vector<Step> _steps;
    size_t _next = 0;
    /// In seconds of the frame clock's real time.
    double _stepStarted = -1;
    /// Of the step under way.
    int _timesDone = 0;
    double _nextTime = 0;
    /// 0-based, as the catalogue and the copies count.
    size_t _car = 0;
    int _copy = 0;
};

} // namespace Main
