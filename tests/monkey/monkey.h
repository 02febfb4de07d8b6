#pragma once

#include "support/journey_fixture.h"

#include <deque>
#include <random>
#include <set>

namespace Testing {

/// The booted game played at random from a seed: it presses whatever can be pressed, now and then takes the road to a
/// race or to one of the toy modes (the track-set modes, the arcade, the speed trap, the guided build, the lap race and
/// AR), sends the back key, works the toy bench (cars on and off and driven through at any speed, pieces added, taken
/// off and swapped, the booster plugged and pumped, the gates blocked, the portal lost and found), reloads and
/// restarts, while the stand-ins drop links and fail, cut or delay requests. With `pylex` set it plays the garage
/// play-set experience in the same way. A test fails on any fault, on a text that is missing, and on a screen that the
/// player cannot leave.
///
/// QELVO_MONKEY_SEEDS ("1,2,3") and QELVO_MONKEY_FRAMES set a longer run than the one that the tests make.
class MonkeyTest : public JourneyTest {
public:
    /// The seeds from QELVO_MONKEY_SEEDS, else these.
    static std::vector<uint64_t> SeedsToPlay(std::vector<uint64_t> seeds);
    /// The frames from QELVO_MONKEY_FRAMES, else these.
    static int FramesToPlay(int frames);

protected:
    /// Plays for this many frames. Throws, saying what it did last, once the game logs a fault or stays on one
    /// screen for too long.
    void Play(uint64_t seed, int frames);

    /// Called after each restart, once the game has settled again.
    std::function<void()> afterRestart;
    /// Whether the game runs the garage play-set experience, as `--pylex` starts it.
    bool pylex = false;
    /// Whether a restart may start the other experience.
    bool switchesExperience = true;

private:
    enum class Action {
        Press,
        GoPlaying,
        ClickAnywhere,
        Back,
        Drag,
        PutCarOnPortal,
        TakeCarOff,
        TapCar,
        DropPortalLink,
        SwitchPortal,
        FailCalls,
        DelayCalls,
        Pause,
        Reload,
        Restart,
        Kill,
        DriveThrough,
        ChangeTrack,
        CrossFinishLine,
        PumpBooster,
        PlugBooster,
        BlockGate,
        OpenBench,
        WrapPortalClock,
        OlderFirmware,
    };
    /// The controls on a road to somewhere, from the last step to the first, and how to tell that it has been reached.
    struct Road {
        std::string name;
        std::vector<std::string> steps;
        std::function<bool()> reached;
        /// Whether it leads to the toys, which a player then mostly has ready.
        bool toys = true;
    };

    void Act(Action action);
    /// Takes the furthest step that each screen offers, passes what stands between, and goes back where nothing
    /// leads on, until the road's end.
    void Travel(const Road& road);
    std::vector<Road> Roads();
    /// Stays a while where the road led, playing with the toys and the screen's controls.
    void PlayThere(const Road& road);
    /// Whether a control found on a road takes the player along it.
    static bool LeadsOn(const SceneObject& control);
    /// Waits, for ten seconds at most, until no context is changing and the screens take a new one.
    void WaitForScreens();
    bool OnScreen(std::string_view screen) const;
    void ChangeTrack();
    void Wait(int frames);
    void DelayCalls();
    void RestartGame(bool kill);
    void FailOnMissingTexts();
    /// What says that the player has moved on: the context, the top screen and whether a box is open.
    std::string Whereabouts() const;
    void Note(std::string what);
    void Fail(const std::string& why);

    std::mt19937_64 _random;
    int _frame = 0;
    int _sameSince = 0;
    /// Until then the clock runs while the servers keep their answers back.
    int _delayEnds = 0;
    std::string _whereabouts;
    std::deque<std::string> _lastActions;
    /// The frames spent in each place, for a long run's summary.
    std::map<std::string, int> _visits;
    /// The roads that have led somewhere, with the frame at which each first did; the others are taken first, so
    /// that a run goes everywhere.
    std::map<std::string, int> _roadsTaken;
    /// Whether it is staying where a road led.
    bool _playingThere = false;
};

} // namespace Testing
