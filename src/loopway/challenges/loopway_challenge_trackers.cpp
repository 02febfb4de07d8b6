/*
 * Turns lap starts, lap ends, pumps and frames into the verdict on a campaign challenge, with one
 * tracker class for each kind of rule, picked by `MakeChallengeTracker`. The lap handlers run the
 * base's step first and then ask `Counts`, so a cheated or ignored event goes no further here.
 * What passes raises a per-car count, a sum or a set of cars, which is tested against the goal at
 * once and may end in `Succeed` or `Fail`. Clocks and rpm windows advance in `Update`, which
 * therefore has to run once a frame, and mostly stand still until `StartChallenge`.
 */
#include "loopway/challenges/loopway_challenge_trackers.h"

#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_portal_output.h"

#include <cmath>

namespace Loopway {
namespace {

using enum CareerRaceChallenges;

template <class Tracker, class... Extra>
std::shared_ptr<LoopwayChallengeTracker> Make(const ChallengeData& challenge, Extra... extra) {
    return std::make_shared<Tracker>(challenge, extra...);
}

// Calls the given getter on the manager, or yields 0 when there is no manager instance.
int ManagerFigure(int (LoopwayManagerBehaviour::*figure)() const) {
    const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance();
    return manager ? (manager.Get()->*figure)() : 0;
}

} // namespace

// The caller must be ready for null, which is the answer for any kind without a case here.
std::shared_ptr<LoopwayChallengeTracker> MakeChallengeTracker(const ChallengeData& challenge,
                                                              Ref<SceneObject> rpmWarning) {
    switch (challenge.Type()) {
    case LapCount:
        return Make<LoopwayCountChallengeTracker>(challenge);
    case LoopCount:
        // The step is read once, when the tracker is made, so a track rebuilt later keeps the old
        // step. With 3 loops on the track and a goal of 10, a car's count goes 3, 6, 9 and then 10
        // on its fourth lap.
        return Make<LoopwayCarCountLapCountChallengeTracker>(
            challenge, ManagerFigure(&LoopwayManagerBehaviour::TrackNumLoopsTotal));
    case JumpCount:
        return Make<LoopwayCarCountLapCountChallengeTracker>(
            challenge, ManagerFigure(&LoopwayManagerBehaviour::TrackNumJumpsTotal));
    case CarCountLapCount:
        return Make<LoopwayCarCountLapCountChallengeTracker>(challenge, 1);
    case DoubleCarSplitTime:
        return Make<LoopwaySplitTimeChallengeTracker>(challenge);
    // Both averages share a class, which asks the challenge's type whether to sum times or speeds.
    case LapCountAverageTime:
    case LapCountAverageSpeed:
        return Make<LoopwayAverageChallengeTracker>(challenge);
    case LapCountPumpCount:
        return Make<LoopwayLapCountPumpCountChallengeTracker>(challenge);
    case LaunchSpeed:
        return Make<LoopwayLaunchChallengeTracker>(challenge);
    case LaunchRPM:
        return Make<LoopwayRPMLapChallengeTracker>(challenge);
    case FranticLaunchCountTime:
        return Make<LoopwayFranticLaunchChallengeTracker>(challenge);
    case FuelRace:
        return Make<LoopwayFuelChallengeTracker>(challenge);
    case DragAndBurn:
        return Make<LoopwayDragAndBurnChallengeTracker>(challenge);
    case PumpCountSolo:
        return Make<LoopwayPumpCountChallengeTracker>(challenge);
    case HighRPMSolo:
        return Make<LoopwayHighRPMChallengeTracker>(challenge, rpmWarning);
    case LowRPMSolo:
        return Make<LoopwayLowRPMChallengeTracker>(challenge, rpmWarning);
    case LaunchSpeedRPMLow:
        return Make<LoopwayLaunchSpeedRPMLowTracker>(challenge);
    default:
        return nullptr;
    }
}

// Dropping the oldest sample before adding one keeps the window at 60 entries at most. A missing
// portal is recorded as 0, which pulls the average down rather than leaving a gap.
void RpmWindow::Sample() {
    if (_samples.size() >= Samples)
        _samples.pop_front();
    const Ref<LoopwayPortalOutput> portal = LoopwayPortalOutput::Instance();
    _samples.push_back(portal ? portal->RPM : 0);
}

// Both floors are 1, so an empty window gives 1 / 1 = 1 instead of dividing by zero. A full window
// of zeros gives 1 / 60, which `TruncatedAverage` turns into 0. Until 60 frames have been sampled,
// the average covers just the frames so far.
float RpmWindow::Average() const {
    int sum = 0;
    for (const int sample : _samples)
        sum += sample;
    return static_cast<float>(std::max(1, sum)) / static_cast<float>(std::max<size_t>(1, _samples.size()));
}

// Counting.

std::pair<int, int> LoopwayCountingTracker::GetCarLapProgress(const std::string& carUid) const {
    const auto count = _currentCarCounts.find(carUid);
    return {count == _currentCarCounts.end() ? 0 : count->second, Challenge().CountGoal()};
}

// A car without an entry starts from 0 here, which the launch trackers rely on because they don't
// enrol cars beforehand. The cap keeps a car that goes on driving from showing more than its goal,
// and from adding more than that to `TotalCount`.
void LoopwayCountingTracker::Advance(const std::string& carUid, int step) {
    int& count = _currentCarCounts[carUid];
    count = std::min(count + step, Challenge().CountGoal());
}

// Holds when enough cars have each reached the count goal. With a count goal of 3 and a car goal
// of 2, counts of 3, 3 and 1 pass, while 3, 2 and 2 don't, although their total is the same. The
// test for more than zero demands at least one finished car even if the car goal is 0.
bool LoopwayCountingTracker::CarCountRuleHolds() const {
    const auto done = std::ranges::count_if(_currentCarCounts,
                                            [&](const auto& entry) { return entry.second >= Challenge().CountGoal(); });
    return done > 0 && done >= Challenge().CarCountGoal();
}

int LoopwayCountingTracker::TotalCount() const {
    int total = 0;
    for (const auto& [uid, count] : _currentCarCounts)
        total += count;
    return total;
}

LoopwayCountChallengeTracker::LoopwayCountChallengeTracker(ChallengeData challenge)
    : LoopwayCountingTracker(std::move(challenge)) {
    HasLapsProgress = true;
}

std::string LoopwayCountChallengeTracker::Progress() const {
    return fmt::format("{} out of {}", GetCarLapProgress(_currentCarUID).first, Challenge().CountGoal());
}

// Enrols the car with a count of 0, and leaves the count alone if it already has one.
// `OnLapCompleted` counts laps of enrolled cars only, so a lap whose start was not admitted earns
// nothing.
void LoopwayCountChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    if (!Counts(cheat))
        return;
    _currentCarCounts.try_emplace(carUid, 0);
    _currentCarUID = carUid;
}

void LoopwayCountChallengeTracker::OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm,
                                                  bool cheat) {
    LoopwayChallengeTracker::OnLapCompleted(carUid, lapTime, speed, launchRpm, cheat);
    if (!Counts(cheat))
        return;
    if (_currentCarCounts.contains(carUid)) {
        Advance(carUid, 1);
        // Listeners hear of the progress before the verdict, so the last lap is already in the
        // figures they read when the challenge ends.
        OnChallengeProgressed();
        if (CarCountRuleHolds())
            Succeed();
    }
    // `Progress` shows the car that last started or finished a counted lap, so the read-out moves
    // from car to car.
    _currentCarUID = carUid;
}

LoopwayCarCountLapCountChallengeTracker::LoopwayCarCountLapCountChallengeTracker(ChallengeData challenge, int step)
    : LoopwayCountingTracker(std::move(challenge)), _incrementStep(step) {
    HasLapsProgress = true;
}

// Starting again rewinds the clock and lifts an earlier time-out, but the cars' counts stay as
// they are.
void LoopwayCarCountLapCountChallengeTracker::StartChallenge() {
    LoopwayCountingTracker::StartChallenge();
    _hasFailed = false;
    _hasStarted = true;
    _timeSinceStart = 0;
}

void LoopwayCarCountLapCountChallengeTracker::Update() {
    // After a time-out the clock is pinned to the goal, so the time remaining reads exactly 0 and
    // not the small negative left by the last frame's overshoot.
    if (_hasFailed) {
        _timeSinceStart = Challenge().TimeGoal();
        return;
    }
    if (!_hasStarted || HasCompletedChallenge)
        return;
    _timeSinceStart += Time::Delta();
    if (_timeSinceStart >= Challenge().TimeGoal()) {
        _hasFailed = true;
        Fail(FailedChallengeReasons::TimeOut);
    }
}

float LoopwayCarCountLapCountChallengeTracker::GetTimeRemaining() const {
    return _hasStarted ? Challenge().TimeGoal() - _timeSinceStart : Challenge().TimeGoal();
}

// The test of the goal avoids a division by zero when the challenge has no time limit, and the
// clamp hides any overshoot from the bar.
float LoopwayCarCountLapCountChallengeTracker::GetTimeRemainingProgress() const {
    const float goal = Challenge().TimeGoal();
    return goal > 0 ? std::clamp(GetTimeRemaining() / goal, 0.f, 1.f) : 0;
}

void LoopwayCarCountLapCountChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed,
                                                           bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    if (Counts(cheat))
        _currentCarCounts.try_emplace(carUid, 0);
}

void LoopwayCarCountLapCountChallengeTracker::OnLapCompleted(const std::string& carUid, float lapTime, float speed,
                                                             int launchRpm, bool cheat) {
    LoopwayChallengeTracker::OnLapCompleted(carUid, lapTime, speed, launchRpm, cheat);
    if (!Counts(cheat) || !_currentCarCounts.contains(carUid))
        return;
    // The step is 1 for plain laps, or the number of loops or jumps that one lap of the track
    // contains.
    Advance(carUid, _incrementStep);
    OnChallengeProgressed();
    if (CarCountRuleHolds())
        Succeed();
}

LoopwayLapCountPumpCountChallengeTracker::LoopwayLapCountPumpCountChallengeTracker(ChallengeData challenge)
    : LoopwayCountingTracker(std::move(challenge)) {
    HasLapsProgress = true;
    // Read through `Challenge()` because the parameter has already been moved into the base and no
    // longer holds the goals.
    _pumpsRemaining = Challenge().PumpGoal();
}

void LoopwayLapCountPumpCountChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed,
                                                            bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    // A car that sets off before the challenge starts is not enrolled, so it has to start another
    // lap before its laps count.
    if (Counts(cheat) && _challengeStarted)
        _currentCarCounts.try_emplace(carUid, 0);
}

void LoopwayLapCountPumpCountChallengeTracker::OnLapCompleted(const std::string& carUid, float lapTime, float speed,
                                                              int launchRpm, bool cheat) {
    LoopwayChallengeTracker::OnLapCompleted(carUid, lapTime, speed, launchRpm, cheat);
    if (!Counts(cheat) || !_currentCarCounts.contains(carUid))
        return;
    Advance(carUid, 1);
    OnChallengeProgressed();
    if (!CarCountRuleHolds())
        return;
    if (_pumpsRemaining >= 0)
        Succeed();
    else
        Fail(FailedChallengeReasons::OverPump);
}

void LoopwayLapCountPumpCountChallengeTracker::OnPumpAction(int) {
    if (!_challengeStarted)
        return;
    if (--_pumpsRemaining <= 0)
        Fail(FailedChallengeReasons::OverPump);
}

// Averages.

LoopwayAverageChallengeTracker::LoopwayAverageChallengeTracker(ChallengeData challenge)
    : LoopwayChallengeTracker(std::move(challenge)) {
    HasLapsProgress = true;
}

std::pair<int, int> LoopwayAverageChallengeTracker::GetCarLapProgress(const std::string& carUid) const {
    const auto count = _carLapCounts.find(carUid);
    return {count == _carLapCounts.end() ? 0 : count->second, Challenge().CountGoal()};
}

float LoopwayAverageChallengeTracker::GetLastMeasuredTime() const {
    return Challenge().Type() == LapCountAverageTime ? _lastTime : 0;
}

int LoopwayAverageChallengeTracker::GetLastMeasuredSpeed() const {
    return IsSpeed() ? _lastSpeed : 0;
}

// Judges each car once, on the lap that brings it to the count goal. For a time goal of 5.0 over 3
// laps, times of 4.8, 5.2 and 4.7 sum to 14.7 and average 4.9, which passes. A single car that
// misses the average fails the whole attempt, while success waits for as many passing cars as the
// car goal asks.
void LoopwayAverageChallengeTracker::OnLapCompleted(const std::string& carUid, float lapTime, float speed,
                                                    int launchRpm, bool cheat) {
    LoopwayChallengeTracker::OnLapCompleted(carUid, lapTime, speed, launchRpm, cheat);
    if (!Counts(cheat) || _completedCars.contains(carUid))
        return;
    // The first lap on a ring began somewhere on the way, so it is not a whole lap.
    if (_carAverageSum.try_emplace(carUid, 0.f).second) {
        // The entry just made, with its sum of 0, marks the first lap as seen, so the next lap of
        // this car is measured. On a track that is not a ring, or without a manager, the first lap
        // counts as well.
        const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance();
        if (manager && manager->TrackIsLooped())
            return;
    }
    _lastTime = lapTime;
    _lastSpeed = static_cast<int>(speed);
    float& sum = _carAverageSum[carUid];
    sum += IsSpeed() ? speed : lapTime;
    const int laps = ++_carLapCounts[carUid];
    _currentAverage = sum / static_cast<float>(laps);
    if (laps == Challenge().CountGoal()) {
        // A higher speed is better but a lower time is better, so the comparison flips. Meeting
        // the goal exactly passes in both cases.
        const bool passes =
            IsSpeed() ? _currentAverage >= Challenge().AverageGoal() : _currentAverage <= Challenge().AverageGoal();
        if (!passes) {
            Fail(IsSpeed() ? FailedChallengeReasons::LowAvgSpeed : FailedChallengeReasons::LowAvgTime);
        } else {
            // Cars in this set are turned away at the top of the handler, so later laps can't
            // change a passed average.
            _completedCars.insert(carUid);
            if (std::ssize(_completedCars) >= Challenge().CarCountGoal())
                Succeed();
        }
    }
    OnChallengeProgressed();
}

// Two cars.

LoopwaySplitTimeChallengeTracker::LoopwaySplitTimeChallengeTracker(ChallengeData challenge)
    : LoopwayChallengeTracker(std::move(challenge)) {}

std::string LoopwaySplitTimeChallengeTracker::Progress() const {
    return _lastAttempt < 0 ? "Start racing with two cars!" : fmt::format("Last attempt: {:04.1f}", _lastAttempt);
}

// The first two different cars to start become the pair and keep their places for the life of the
// tracker. Crossings by a third car are ignored.
void LoopwaySplitTimeChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    if (!Counts(cheat))
        return;
    if (_firstCarUID.empty())
        _firstCarUID = carUid;
    else if (_secondCarUID.empty() && carUid != _firstCarUID)
        _secondCarUID = carUid;
}

// Times the gap between the two cars' crossings. With a goal of 0.5 seconds, crossings at 12.0 and
// 12.3 succeed, while 12.0 and 13.1 leave a last attempt of 1.1, shown as 01.1.
void LoopwaySplitTimeChallengeTracker::OnLapCompleted(const std::string& carUid, float lapTime, float speed,
                                                      int launchRpm, bool cheat) {
    LoopwayChallengeTracker::OnLapCompleted(carUid, lapTime, speed, launchRpm, cheat);
    if (!Counts(cheat) || (carUid != _firstCarUID && carUid != _secondCarUID))
        return;
    auto& [recorded, at] = _firstThroughData;
    if (recorded.empty()) {
        _firstThroughData = {carUid, Time::Now()};
        return;
    }
    // The same car coming round again does not renew the recorded time, so the gap runs from its
    // first crossing.
    if (recorded == carUid)
        return;
    // The subtraction is done in double and only the small result is narrowed, since a float would
    // lose fractions of a second once the clock is large.
    const auto gap = static_cast<float>(Time::Now() - at);
    if (gap <= Challenge().TimeGoal()) {
        Succeed();
        return;
    }
    _lastAttempt = gap;
    // Both crossings are spent after a miss: the late car does not open the next attempt, which
    // begins with the next crossing of either car.
    _firstThroughData = {{}, -1};
    OnChallengeProgressed();
}

// Launches.

LoopwayLaunchChallengeTracker::LoopwayLaunchChallengeTracker(ChallengeData challenge)
    : LoopwayCountingTracker(std::move(challenge)) {
    HasCompletedProgress = true;
}

void LoopwayLaunchChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    // The launch must be strictly faster than the goal. Negative speeds are treated as 0, so they
    // can't pass a goal of 0 either.
    if (!Counts(cheat) || std::max(0.f, speed) <= static_cast<float>(Challenge().SpeedGoal()))
        return;
    Advance(carUid, 1);
    OnChallengeProgressed();
    if (CarCountRuleHolds())
        Succeed();
}

LoopwayRPMLapChallengeTracker::LoopwayRPMLapChallengeTracker(ChallengeData challenge)
    : LoopwayCountingTracker(std::move(challenge)) {
    HasLapsProgress = true;
}

void LoopwayRPMLapChallengeTracker::Update() {
    if (_challengeStarted && !HasCompletedChallenge && !_shouldIgnoreChallengeProgress)
        _rpmHistory.Sample();
}

// Judges the window's average instead of the `rpm` it is handed, so a short burst at the moment of
// launch is not enough. The average must be strictly above the goal.
void LoopwayRPMLapChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    if (!Counts(cheat) || _rpmHistory.Average() <= static_cast<float>(Challenge().RPMGoal()))
        return;
    Advance(carUid, 1);
    OnChallengeProgressed();
    if (CarCountRuleHolds())
        Succeed();
}

LoopwayLaunchSpeedRPMLowTracker::LoopwayLaunchSpeedRPMLowTracker(ChallengeData challenge)
    : LoopwayCountingTracker(std::move(challenge)) {
    HasLapsProgress = true;
}

void LoopwayLaunchSpeedRPMLowTracker::Update() {
    if (_challengeStarted && !HasCompletedChallenge && !_shouldIgnoreChallengeProgress)
        _rpmHistory.Sample();
}

void LoopwayLaunchSpeedRPMLowTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    if (!Counts(cheat) || !_challengeStarted)
        return;
    const int average = _rpmHistory.TruncatedAverage();
    // The band leaves out its lower end and includes its upper one. With a band from 1000 to 2000,
    // averages of 1001 to 2000 count and 3000 or more fails the attempt, while anything else is
    // simply a launch that earns nothing.
    if (Challenge().RPMGoal() < average && average <= Challenge().RPMHighThresholdGoal()) {
        Advance(carUid, 1);
        OnChallengeProgressed();
        if (CarCountRuleHolds())
            Succeed();
    } else if (average >= GetRedLineRPM()) {
        Fail(FailedChallengeReasons::RedlineLaunch);
    }
}

LoopwayFranticLaunchChallengeTracker::LoopwayFranticLaunchChallengeTracker(ChallengeData challenge)
    : LoopwayChallengeTracker(std::move(challenge)) {
    HasCompletedProgress = true;
}

void LoopwayFranticLaunchChallengeTracker::StartChallenge() {
    LoopwayChallengeTracker::StartChallenge();
    _timeSinceStart = 0;
}

// Time runs only between the start and the verdict, and reaching the goal exactly is already a
// time-out.
void LoopwayFranticLaunchChallengeTracker::Update() {
    if (!_challengeStarted || HasCompletedChallenge)
        return;
    _timeSinceStart += Time::Delta();
    if (_timeSinceStart >= Challenge().TimeGoal())
        Fail(FailedChallengeReasons::TimeOut);
}

std::pair<int, int> LoopwayFranticLaunchChallengeTracker::GetCarLapProgress(const std::string& carUid) const {
    return {_launchedCars.contains(carUid) ? 1 : 0, 1};
}

float LoopwayFranticLaunchChallengeTracker::GetTimeRemaining() const {
    const float goal = Challenge().TimeGoal();
    // The upper bound is kept at 0 or more because `std::clamp` is undefined when its bounds are
    // crossed, as a negative goal would make them.
    return _challengeStarted ? std::clamp(goal - _timeSinceStart, 0.f, std::max(goal, 0.f)) : goal;
}

float LoopwayFranticLaunchChallengeTracker::GetTimeRemainingProgress() const {
    const float goal = Challenge().TimeGoal();
    return goal > 0 ? std::clamp(GetTimeRemaining() / goal, 0.f, 1.f) : 0;
}

void LoopwayFranticLaunchChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    // A car counts once however often it launches. Here the `rpm` of the launch itself is tested,
    // not an average, and a launch at exactly the minimum is accepted.
    if (!Counts(cheat) || !_challengeStarted || _launchedCars.contains(carUid) || rpm < _minRPMForLaunch)
        return;
    _launchedCars.insert(carUid);
    // The launch that reaches the car goal goes straight to the verdict without a progress event.
    if (++_currentLaunchCount < Challenge().CarCountGoal())
        OnChallengeProgressed();
    else
        Succeed();
}

LoopwayFuelChallengeTracker::LoopwayFuelChallengeTracker(ChallengeData challenge)
    : LoopwayCountingTracker(std::move(challenge)) {
    HasEnergyProgress = true;
}

// Shows what is left, not what is used: a car with 2 laps done reads 3 of 5, and a car not yet
// seen reads 5 of 5.
std::pair<int, int> LoopwayFuelChallengeTracker::GetCarLapProgress(const std::string& carUid) const {
    const auto count = _currentCarCounts.find(carUid);
    return {std::clamp(Energy - (count == _currentCarCounts.end() ? 0 : count->second), 0, Energy), Energy};
}

void LoopwayFuelChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    if (Counts(cheat))
        _currentCarCounts.try_emplace(carUid, 0);
}

// Each lap costs its car one unit of energy, and all cars' laps add up to the shared goal. A goal
// of 12 can be met by three cars with 5, 5 and 2 laps. A sixth lap by any one car fails the
// attempt, even if other cars still have energy.
void LoopwayFuelChallengeTracker::OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm,
                                                 bool cheat) {
    LoopwayChallengeTracker::OnLapCompleted(carUid, lapTime, speed, launchRpm, cheat);
    if (!Counts(cheat) || !_currentCarCounts.contains(carUid))
        return;
    // The count is raised directly because `Advance` would cap it at the count goal, which here
    // belongs to all cars together.
    int& count = _currentCarCounts[carUid];
    if (count + 1 > Energy) {
        Fail(FailedChallengeReasons::EnergyOut);
        return;
    }
    ++count;
    OnChallengeProgressed();
    if (TotalCount() >= Challenge().CountGoal())
        Succeed();
}

LoopwayDragAndBurnChallengeTracker::LoopwayDragAndBurnChallengeTracker(ChallengeData challenge)
    : LoopwayChallengeTracker(std::move(challenge)) {
    ArmLaunchWindow();
}

// The window opens one time goal from now and closes after two. With a goal of 10 seconds, armed
// at 100, it runs from 110 to 120.
void LoopwayDragAndBurnChallengeTracker::ArmLaunchWindow() {
    _timeToLaunch = Time::Now() + Challenge().TimeGoal();
    _timeToEndLaunch = Time::Now() + 2.0 * Challenge().TimeGoal();
}

void LoopwayDragAndBurnChallengeTracker::StartChallenge() {
    LoopwayChallengeTracker::StartChallenge();
    // The constructor's window was measured from creation, so it is armed again to give the player
    // the full wait from the actual start.
    ArmLaunchWindow();
}

void LoopwayDragAndBurnChallengeTracker::Update() {
    if (!_challengeStarted || HasCompletedChallenge)
        return;
    // Not launching at all ends here, once the window has closed. Until then each frame feeds the
    // average that the launch is judged by.
    if (Time::Now() > _timeToEndLaunch)
        Fail(FailedChallengeReasons::TimeOut);
    else
        _rpmHistory.Sample();
}

bool LoopwayDragAndBurnChallengeTracker::GetFlashActive() const {
    return _timeToLaunch <= Time::Now() && Time::Now() <= _timeToEndLaunch;
}

void LoopwayDragAndBurnChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    LoopwayChallengeTracker::OnLapStarted(carUid, rpm, speed, cheat);
    if (!Counts(cheat))
        return;
    // The first counted launch decides the attempt: it succeeds with the average at or above the
    // goal and the window open, and anything else fails. The closing time is not tested here, as
    // `Update` watches it.
    const bool enough = _rpmHistory.TruncatedAverage() >= Challenge().RPMGoal();
    if (enough && Time::Now() >= _timeToLaunch)
        Succeed();
    else
        Fail(enough ? FailedChallengeReasons::AvgRPMHigh : FailedChallengeReasons::TimeOut);
}

// Booster work.

LoopwayPumpCountChallengeTracker::LoopwayPumpCountChallengeTracker(ChallengeData challenge)
    : LoopwayChallengeTracker(std::move(challenge)) {
    HasPumpProgress = true;
    _pumpsRemaining = Challenge().PumpGoal();
}

// Each call is one pump, whatever its argument. With a goal of 3 the remainder goes 2, 1, 0, and
// the third pump succeeds.
void LoopwayPumpCountChallengeTracker::OnPumpAction(int) {
    if (!_challengeStarted)
        return;
    --_pumpsRemaining;
    OnChallengeProgressed();
    if (_pumpsRemaining <= 0)
        Succeed();
}

LoopwayRPMBandTracker::LoopwayRPMBandTracker(ChallengeData challenge, Ref<SceneObject> warningObject)
    : LoopwayChallengeTracker(std::move(challenge)), _warningObject(std::move(warningObject)) {
    HasTimerProgress = true;
}

float LoopwayRPMBandTracker::GetTimeRemaining() const {
    return std::max(0.f, Challenge().TimeGoal() - _timeGoalHasBeenMet);
}

void LoopwayRPMBandTracker::ShowWarning(bool shown) const {
    if (_warningObject)
        _warningObject->SetActive(shown);
}

// Must be called at most once a frame, as each call adds that frame's time. Progress is announced
// on the first frame of a hold, not on every one, so listeners are not called 60 times a second.
void LoopwayRPMBandTracker::Hold() {
    if (!_hasChallengeProgressed) {
        _hasChallengeProgressed = true;
        OnChallengeProgressed();
    }
    _timeGoalHasBeenMet += Time::Delta();
    if (_timeGoalHasBeenMet >= Challenge().TimeGoal())
        Succeed();
}

// Drops all the time held so far, so the goal has to be met in one unbroken stretch, and lets the
// next hold announce itself again.
void LoopwayRPMBandTracker::Clear() {
    _timeGoalHasBeenMet = 0;
    _hasChallengeProgressed = false;
}

void LoopwayHighRPMChallengeTracker::Update() {
    if (!_challengeStarted || HasCompletedChallenge)
        return;
    _rpmHistory.Sample();
    const int average = _rpmHistory.TruncatedAverage();
    if (average < Challenge().RPMGoal()) {
        Clear();
    } else if (average < GetRedLineRPM()) {
        // The warning is hidden before `Hold`, because a success there stops later updates and
        // would leave it showing.
        ShowWarning(false);
        Hold();
    } else {
        ShowWarning(true);
        // The time is lost at the red line, but the progress flag stays set, so dropping straight
        // back into the band starts a new count without another announcement.
        _timeGoalHasBeenMet = 0;
    }
}

void LoopwayLowRPMChallengeTracker::Update() {
    if (!_challengeStarted || HasCompletedChallenge)
        return;
    _rpmHistory.Sample();
    const int average = _rpmHistory.TruncatedAverage();
    // As with the launch band, the lower end is excluded and the upper end included.
    if (Challenge().RPMGoal() < average && average <= Challenge().RPMHighThresholdGoal()) {
        Hold();
    } else {
        Clear();
        // Leaving the band always costs the held time, but the warning shows only from the red
        // line up. An average that is too low, or between the band and the red line, hides it.
        ShowWarning(average >= GetRedLineRPM());
    }
}

} // namespace Loopway
