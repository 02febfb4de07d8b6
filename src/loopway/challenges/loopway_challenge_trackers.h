#pragma once

#include "loopway/challenges/loopway_challenge_tracker.h"

#include <deque>
#include <set>

namespace Loopway {

/// The tracker that judges a challenge of this kind, or null for a kind that has none (`Win`). `rpmWarning` is the
/// view's warning that the two rpm-band trackers show and hide.
std::shared_ptr<LoopwayChallengeTracker> MakeChallengeTracker(const ChallengeData& challenge,
                                                              Ref<SceneObject> rpmWarning = {});

/// The booster's revolutions over about the last second, one sample a frame.
class RpmWindow {
public:
    void Sample();
    float Average() const;
    int TruncatedAverage() const { return static_cast<int>(Average()); }

    static constexpr size_t Samples = 60;

private:
    std::deque<int> _samples;
};

/// Cars that reach their count of laps, loops, jumps or launches: the base of the counting trackers.
class LoopwayCountingTracker : public LoopwayChallengeTracker {
public:
    using LoopwayChallengeTracker::LoopwayChallengeTracker;

    std::pair<int, int> GetCarLapProgress(const std::string& carUid) const override;
    /// What the cars have counted so far together, for the challenge's read-out.
    int GetTotalLaps() const override { return TotalCount(); }

protected:
    /// Raises the car's count by the step, up to the goal.
    void Advance(const std::string& carUid, int step);
    bool CarCountRuleHolds() const;
    int TotalCount() const;

    std::map<std::string, int> _currentCarCounts;
};

/// Laps per car.
class LoopwayCountChallengeTracker : public LoopwayCountingTracker {
public:
    explicit LoopwayCountChallengeTracker(ChallengeData challenge);
    std::string Progress() const override;
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;
    void OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm, bool cheat) override;

private:
    std::string _currentCarUID;
};

/// Laps, loops or jumps per car against the clock.
class LoopwayCarCountLapCountChallengeTracker : public LoopwayCountingTracker {
public:
    LoopwayCarCountLapCountChallengeTracker(ChallengeData challenge, int step);
    void StartChallenge() override;
    void Update() override;
    float GetTimeRemaining() const override;
    float GetTimeRemainingProgress() const override;
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;
    void OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm, bool cheat) override;

private:
    float _timeSinceStart = 0;
    bool _hasStarted = false;
    int _incrementStep = 1;
    bool _hasFailed = false;
};

/// Laps per car on a budget of pumps.
class LoopwayLapCountPumpCountChallengeTracker : public LoopwayCountingTracker {
public:
    explicit LoopwayLapCountPumpCountChallengeTracker(ChallengeData challenge);
    int GetPumps() const override { return _pumpsRemaining; }
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;
    void OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm, bool cheat) override;
    void OnPumpAction(int rise) override;

private:
    int _pumpsRemaining = 0;
};

/// Laps per car whose average time or speed meets the goal.
class LoopwayAverageChallengeTracker : public LoopwayChallengeTracker {
public:
    explicit LoopwayAverageChallengeTracker(ChallengeData challenge);
    std::pair<int, int> GetCarLapProgress(const std::string& carUid) const override;
    float GetAverageProgress() const override { return _currentAverage; }
    float GetLastMeasuredTime() const override;
    int GetLastMeasuredSpeed() const override;
    void OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm, bool cheat) override;

private:
    bool IsSpeed() const { return Challenge().Type() == CareerRaceChallenges::LapCountAverageSpeed; }

    std::map<std::string, int> _carLapCounts;
    std::map<std::string, float> _carAverageSum;
    std::set<std::string> _completedCars;
    float _currentAverage = 0;
    float _lastTime = 0;
    int _lastSpeed = 0;
};

/// Two cars past the portal close together.
class LoopwaySplitTimeChallengeTracker : public LoopwayChallengeTracker {
public:
    explicit LoopwaySplitTimeChallengeTracker(ChallengeData challenge);
    std::string Progress() const override;
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;
    void OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm, bool cheat) override;

private:
    std::string _firstCarUID;
    std::string _secondCarUID;
    std::pair<std::string, double> _firstThroughData{{}, -1};
    float _lastAttempt = -1;
};

/// Launches faster than the goal.
class LoopwayLaunchChallengeTracker : public LoopwayCountingTracker {
public:
    explicit LoopwayLaunchChallengeTracker(ChallengeData challenge);
    int GetGoalRPM() const override { return Challenge().RPMGoal(); }
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;
};

/// Launches with the booster above the goal.
class LoopwayRPMLapChallengeTracker : public LoopwayCountingTracker {
public:
    explicit LoopwayRPMLapChallengeTracker(ChallengeData challenge);
    int GetGoalRPM() const override { return Challenge().RPMGoal(); }
    void Update() override;
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;

private:
    RpmWindow _rpmHistory;
};

/// Launches with the booster in a band, failing at the red line.
class LoopwayLaunchSpeedRPMLowTracker : public LoopwayCountingTracker {
public:
    explicit LoopwayLaunchSpeedRPMLowTracker(ChallengeData challenge);
    int GetGoalRPM() const override { return Challenge().RPMGoal(); }
    void Update() override;
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;

private:
    RpmWindow _rpmHistory;
};

/// Several different cars launched against the clock.
class LoopwayFranticLaunchChallengeTracker : public LoopwayChallengeTracker {
public:
    explicit LoopwayFranticLaunchChallengeTracker(ChallengeData challenge);
    void StartChallenge() override;
    void Update() override;
    std::pair<int, int> GetCarLapProgress(const std::string& carUid) const override;
    float GetTimeRemaining() const override;
    float GetTimeRemainingProgress() const override;
    int GetLaunchedCars() const override { return _currentLaunchCount; }
    int GetGoal() const override { return Challenge().CarCountGoal(); }
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;

private:
    float _timeSinceStart = 0;
    int _currentLaunchCount = 0;
    int _minRPMForLaunch = 300;
    std::set<std::string> _launchedCars;
};

/// Laps shared among cars that have five laps of energy each.
class LoopwayFuelChallengeTracker : public LoopwayCountingTracker {
public:
    explicit LoopwayFuelChallengeTracker(ChallengeData challenge);
    int GetLapsRemaining() const override { return Challenge().CountGoal() - TotalCount(); }
    std::pair<int, int> GetCarLapProgress(const std::string& carUid) const override;
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;
    void OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm, bool cheat) override;

    static constexpr int Energy = 5;
};

/// One launch with the booster high, inside the window of the flash.
class LoopwayDragAndBurnChallengeTracker : public LoopwayChallengeTracker {
public:
    explicit LoopwayDragAndBurnChallengeTracker(ChallengeData challenge);
    void StartChallenge() override;
    void Update() override;
    int GetGoalRPM() const override { return Challenge().RPMGoal(); }
    bool GetFlashActive() const override;
    void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) override;

private:
    void ArmLaunchWindow();

    double _timeToLaunch = 0;
    double _timeToEndLaunch = 0;
    RpmWindow _rpmHistory;
};

/// A number of pumps.
class LoopwayPumpCountChallengeTracker : public LoopwayChallengeTracker {
public:
    explicit LoopwayPumpCountChallengeTracker(ChallengeData challenge);
    int GetPumps() const override { return _pumpsRemaining; }
    void OnPumpAction(int rise) override;

private:
    int _pumpsRemaining = 0;
};

/// The booster held in a band of revolutions for a time: the base of the two rpm-band trackers.
class LoopwayRPMBandTracker : public LoopwayChallengeTracker {
public:
    LoopwayRPMBandTracker(ChallengeData challenge, Ref<SceneObject> warningObject);
    float GetTimeRemaining() const override;
    int GetGoalRPM() const override { return Challenge().RPMGoal(); }

protected:
    void ShowWarning(bool shown) const;
    /// A frame in the band; succeeds once the goal's time is held.
    void Hold();
    void Clear();

    float _timeGoalHasBeenMet = 0;
    bool _hasChallengeProgressed = false;
    RpmWindow _rpmHistory;
    Ref<SceneObject> _warningObject;
};

/// The booster held high, below the red line.
class LoopwayHighRPMChallengeTracker : public LoopwayRPMBandTracker {
public:
    using LoopwayRPMBandTracker::LoopwayRPMBandTracker;
    void Update() override;
};

/// The booster held in a low band.
class LoopwayLowRPMChallengeTracker : public LoopwayRPMBandTracker {
public:
    using LoopwayRPMBandTracker::LoopwayRPMBandTracker;
    void Update() override;
};

} // namespace Loopway
