#pragma once

#include "backend/shared_enums.h"
#include "game.h"
#include "gamedata/careers/challenge_data.h"

#include <map>

namespace Nimbra {
struct CarLapEvent;
struct CarScannedEvent;
struct TrackChangeEvent;
} // namespace Nimbra

namespace Loopway {
using namespace Nimbra;

/// Why an attempt at a track-set challenge failed; the retry screen shows the reason's text.
NAMED_ENUM(FailedChallengeReasons, None, TimeOut, OverPump, EnergyOut, RedlineLaunch, MaxRPMLaunch, LowAvgSpeed,
           LowAvgTime, AvgRPMHigh, Debug);

/// The localised text that the retry screen shows for a reason; empty for `None`.
std::string FailedChallengeText(FailedChallengeReasons reason);

/// Judges one attempt at a campaign challenge on the track set. It follows the Loopway manager's laps and pumps once
/// started, counts only the player's own scanned cars and honest laps, keeps per-car figures for the end request,
/// stamps the challenge into the analytics records made while it lives and reports its outcome once.
class LoopwayChallengeTracker : public Object {
public:
    explicit LoopwayChallengeTracker(ChallengeData challenge);
    ~LoopwayChallengeTracker() override;

    /// Success and the reason of a failure.
    Event<bool, FailedChallengeReasons> OnChallengeCompleted;
    Event<> OnChallengeProgressed;
    bool HasCompletedChallenge = false;

    bool HasLapsProgress = false;
    bool HasEnergyProgress = false;
    bool HasCompletedProgress = false;
    bool HasTimerProgress = false;
    bool HasPumpProgress = false;

    const ChallengeData& Challenge() const { return _challenge; }
    void SetChallenge(ChallengeData challenge) { _challenge = std::move(challenge); }

    virtual void StartChallenge();
    /// Every frame from construction on.
    virtual void Update() {}
    virtual std::string Progress() const { return _progress; }
    virtual int GetTotalLaps() const { return 0; }
    virtual int GetLapsRemaining() const { return 0; }
    /// Laps, energy or launches of the car and their goal.
    virtual std::pair<int, int> GetCarLapProgress(const std::string&) const { return {0, 0}; }
    /// Seconds.
    virtual float GetTimeRemaining() const { return 0; }
    /// 0 to 1.
    virtual float GetTimeRemainingProgress() const { return 0; }
    virtual int GetLaunchedCars() const { return 0; }
    virtual int GetGoal() const { return 0; }
    virtual int GetGoalRPM() const { return 0; }
    virtual int GetRedLineRPM() const { return RedLineRPM; }
    virtual int GetPumps() const { return 0; }
    virtual float GetAverageProgress() const { return 0; }
    /// Seconds.
    virtual float GetLastMeasuredTime() const { return 0; }
    /// Miles an hour.
    virtual int GetLastMeasuredSpeed() const { return 0; }
    virtual bool GetFlashActive() const { return false; }

    /// Seconds, miles an hour (at most 999), the revolutions at the lap's start, and whether it was too fast to be
    /// true.
    virtual void OnLapCompleted(const std::string& carUid, float lapTime, float speed, int launchRpm, bool cheat);
    /// Revolutions a minute, the rolling start in miles an hour, and the cheat flag.
    virtual void OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat);
    virtual void OnPumpAction(int) {}

    /// Whether the UID is that of one of the player's scanned cars, exactly.
    static bool IsCarScanned(const std::string& uid);
    /// The per-car statistics of the attempt, by car instance id; ends the analytics stamping. Called once, at the end.
    std::map<std::string, OrderedMap<CarStats, float>> GetAndClearMetaData(bool completedChallenge,
                                                                           bool completedEvent);

    static constexpr int RedLineRPM = 3000;

protected:
    /// Whether a lap handler of a tracker should go on after the base's step.
    bool Counts(bool cheat) const { return !cheat && !HasCompletedChallenge && !_shouldIgnoreChallengeProgress; }
    void Succeed();
    void Fail(FailedChallengeReasons reason);

    bool _challengeStarted = false;
    bool _shouldIgnoreChallengeProgress = false;
    std::string _progress;

private:
    /// Step 1 and 2 of both lap handlers: false when the event is to be passed over.
    bool Admit(const std::string& carUid, bool cheat);
    void RecordTopSpeed(const std::string& carUid, float speed);
    void FireChallengeCompletedTelemetry(bool success, FailedChallengeReasons reason);
    void OnTrackChangeTelemetry(TrackChangeEvent& telemetry);
    void OnCarScanTelemetry(CarScannedEvent& telemetry);
    void OnCarLapTelemetry(CarLapEvent& telemetry);
    void StopStamping();

    ChallengeData _challenge;
    std::vector<std::string> _carsUidsOnTrack;
    std::map<std::string, float> _topSpeedsMPH;
    std::map<std::string, int> _totalLaps;
    std::map<std::string, int> _totalLaunchRPM;
};

} // namespace Loopway
