/*
 * Keeps the cars of a lap race sorted in one vector, so that a car's index is its place. Cars join
 * at the end, and LapCompleted is the one method that moves them. Adding a car or completing a lap
 * can shift or reallocate entries, so references and pointers taken earlier must not be kept
 * across those calls.
 */
#include "minigames/raillex/raillex_race_mode_results.h"

namespace Nimbra {

RaillexRaceResult& RaillexRaceModeResults::AddCar(const std::string& id) {
    return _results.emplace_back(RaillexRaceResult{.CarId = id, .TargetLaps = _maximumLaps});
}

// Also updates cars that have already joined; later ones take the new target in AddCar.
void RaillexRaceModeResults::SetMaximumLaps(int laps) {
    _maximumLaps = laps;
    for (RaillexRaceResult& result : _results)
        result.TargetLaps = laps;
}

RaillexRaceResult* RaillexRaceModeResults::GetResultForId(const std::string& id) {
    const auto found = std::ranges::find(_results, id, &RaillexRaceResult::CarId);
    return found == _results.end() ? nullptr : &*found;
}

const RaillexRaceResult* RaillexRaceModeResults::GetResultForId(const std::string& id) const {
    return const_cast<RaillexRaceModeResults*>(this)->GetResultForId(id);
}

// Sets index to the car's place in the vector, which for a new car is the old size, since it joins
// at the end.
RaillexRaceResult& RaillexRaceModeResults::GetOrAddCar(const std::string& id, size_t& index) {
    const auto found = std::ranges::find(_results, id, &RaillexRaceResult::CarId);
    if (found != _results.end()) {
        index = static_cast<size_t>(found - _results.begin());
        return *found;
    }
    index = _results.size();
    return AddCar(id);
}

RaillexRaceModeResults::LapOutcome RaillexRaceModeResults::LapCompleted(const std::string& id) {
    size_t index = 0;
    RaillexRaceResult& entry = GetOrAddCar(id, index);
    // Also true for everyone while the maximum is 0, so no lap counts until SetMaximumLaps has
    // been called.
    if (entry.CompletedLaps >= _maximumLaps)
        return Lapped;
    ++entry.CompletedLaps;
    const LapOutcome outcome = entry.CompletedLaps == entry.TargetLaps ? Finished : Lapped;

    RaillexRaceResult moved = std::move(entry);
    _results.erase(_results.begin() + static_cast<ptrdiff_t>(index));
    // It passes every car with fewer laps and stays behind those that reached its count first.
    size_t place = index;
    // With laps 3, 2, 2, the third car's next lap makes it 3: it passes the 2, stops at the equal
    // 3 and is inserted at index 1.
    while (place > 0 && _results[place - 1].CompletedLaps < moved.CompletedLaps)
        --place;
    _results.insert(_results.begin() + static_cast<ptrdiff_t>(place), std::move(moved));
    return outcome;
}

int RaillexRaceModeResults::CompletedCarCount() const {
    return static_cast<int>(
        std::ranges::count_if(_results, [this](const auto& result) { return result.CompletedLaps >= _maximumLaps; }));
}

int RaillexRaceModeResults::RacingCarCount() const {
    return static_cast<int>(std::ranges::count_if(_results, &RaillexRaceResult::hasBegunToRace));
}

const RaillexRaceResult* RaillexRaceModeResults::GetResultInPosition(int position) const {
    return position >= 0 && position < static_cast<int>(_results.size()) ? &_results[static_cast<size_t>(position)]
                                                                         : nullptr;
}

int RaillexRaceModeResults::GetPositionForId(const std::string& id) const {
    const auto found = std::ranges::find(_results, id, &RaillexRaceResult::CarId);
    return found == _results.end() ? -1 : static_cast<int>(found - _results.begin()) + 1;
}

} // namespace Nimbra
