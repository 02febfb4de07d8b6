#pragma once

#include "support/journey_fixture.h"

#include <deque>
#include <random>

namespace Testing {

/// The booted game played at random from a seed: it presses whatever can be pressed, now and then takes the next step
/// on the road to a race, sends the back key, scans cars on the toys, reloads and restarts, while the stand-ins drop
/// links and fail, cut or delay requests. A test fails on any fault, on a text that is missing, and on a screen that
/// the player cannot leave.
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

private:
    enum class Action {
        Press,
        GoRacing,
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
    };

    void Act(Action action);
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
};

} // namespace Testing
