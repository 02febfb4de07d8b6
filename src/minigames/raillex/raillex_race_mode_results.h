#pragma once

#include "game.h"

#include <limits>
#include <span>

namespace Nimbra {

/// One car's standing in a lap race.
struct RaillexRaceResult {
    /// The largest float: no lap has been timed yet.
    static constexpr float NoLap = std::numeric_limits<float>::max();

    /// The tag UID as the portal reports it.
    std::string CarId;
    /// Displayed miles an hour.
    float TopSpeed = 0;
    /// Seconds.
    float BestLap = NoLap;
    int CompletedLaps = 0;
    int TargetLaps = 0;
    /// Has passed the portal since it joined.
    bool hasBegunToRace = false;
};

/// The standings of a lap race: the most laps first; of cars with as many, the one that got there first; cars
/// without a lap in the order they joined.
class RaillexRaceModeResults {
public:
    enum LapOutcome { Lapped = 1, Finished = 2 };

    /// Adds a car without looking for it first.
    RaillexRaceResult& AddCar(const std::string& id);
    void SetMaximumLaps(int laps);
    int MaximumLaps() const { return _maximumLaps; }
    bool IsCarAdded(const std::string& id) const { return GetResultForId(id) != nullptr; }
    /// Null when absent.
    RaillexRaceResult* GetResultForId(const std::string& id);
    const RaillexRaceResult* GetResultForId(const std::string& id) const;
    RaillexRaceResult& GetOrAddCar(const std::string& id, size_t& index);
    /// A car that has finished already counts no further lap, but is still reported as lapping.
    LapOutcome LapCompleted(const std::string& id);

    std::span<const RaillexRaceResult> GetRaceResultsInOrder() const { return _results; }
    int CompletedCarCount() const;
    int RacingCarCount() const;
    /// From 0; null outside the standings.
    const RaillexRaceResult* GetResultInPosition(int position) const;
    /// From 1; -1 when absent.
    int GetPositionForId(const std::string& id) const;

private:
    std::vector<RaillexRaceResult> _results;
    int _maximumLaps = 0;
};

} // namespace Nimbra
