/*
 * Scores cars that pass through hoops, and adds time, player stats, sound and effects for them.
 * StartGameMode connects the hoop, backboard, ramp and gorilla triggers and maps each hoop trigger
 * to its set and running index; OnHoop uses that map to find the points and counters. The sets of
 * triggers each car has already touched stop one car from scoring twice in a hoop, and are dropped
 * when the car is destroyed. The counters gathered during the play go into the report in
 * PostGameModeAnalytics.
 */
#include "minigames/slingshot/game_mode_basketball.h"

#include "app/analytics/event_dispatch.h"
#include "audio/audio_manager_sound.h"
#include "engine/ui/graphics.h"

#include "minigames/portal_arcade/mini_game_definitions.h"
#include <fmt/ranges.h>

namespace Nimbra {

REGISTER_COMPONENT(GameModeBasketballMarker);
REGISTER_COMPONENT(GameModeText);
REGISTER_COMPONENT(GameModeBasketball);

void GameModeBasketballMarker::Bind(Fields& fields) {
    fields.Optional("_hoopTrigger", _hoopTrigger);
    fields.Optional("_backboardTrigger", _backboardTrigger);
    fields.Optional("_score", _score);
}

void GameModeText::Bind(Fields& fields) {
    fields.Optional("_basketballScore", _basketballScore);
    fields.Optional("_basketballScoreTextMesh", _basketballScoreTextMesh);
}

// Either text, both or neither may be bound; the ones present get the same string.
void GameModeText::SetBasketballScore(const std::string& text) {
    if (_basketballScore)
        _basketballScore->SetText(text);
    if (_basketballScoreTextMesh)
        _basketballScoreTextMesh->SetText(text);
}

void GameModeBasketball::HoopSet::Bind(Fields& fields) {
    fields.Optional("_hoops", _hoops);
    fields.Optional("_score", _score);
    fields.Optional("_additionalTime", _additionalTime);
}

GameModeBasketball::GameModeBasketball() = default;
GameModeBasketball::~GameModeBasketball() = default;

void GameModeBasketball::Bind(Fields& fields) {
    GameMode::Bind(fields);
    fields.Optional("_scoreAudioEvent", _scoreAudioEvent);
    fields.Optional("_backboardAudioEvent", _backboardAudioEvent);
    fields.Optional("GorillaTrigger", GorillaTrigger);
    fields.Optional("_hoops", _hoops);
    fields.Optional("_ramps", _ramps);
}

// InitTimer reads the definition when a play starts, so it has to be set before Init to affect
// that play's clock.
void GameModeBasketball::SetGameDefinition(std::shared_ptr<const PortalArcadeHoopsGameDefinition> definition) {
    _gameDefinition = std::move(definition);
}

// Without a definition the time is zero, which makes the play untimed.
void GameModeBasketball::InitTimer(float& timer) {
    timer = _gameDefinition ? _gameDefinition->InitialTime : 0;
}

void GameModeBasketball::DisconnectTriggers() {
    for (const Ref<TriggerReporter>& trigger : _connected) {
        // A trigger may have been destroyed with its object since it was connected.
        if (trigger)
            trigger->OnTriggerEntered.RemoveAll(this);
    }
    _connected.clear();
    _hoopBindings.clear();
}

void GameModeBasketball::StartGameMode() {
    // The base goes first: it resets the clock, score and objective count that the hoops add to.
    GameMode::StartGameMode();
    using Category = AudioManagerSound::Category;
    if (!_scoreAudioEvent.empty())
        _scoreAudio = AudioManagerSound::Make(_scoreAudioEvent, Category::Gameplay);
    if (!_backboardAudioEvent.empty())
        _backboardAudio = AudioManagerSound::Make(_backboardAudioEvent, Category::Gameplay);
    // A reset connects everything afresh, so that no entry counts twice.
    DisconnectTriggers();
    _hoopsScoreArray.assign(_hoops.size(), 0);
    _rangeArray.assign(_hoops.size(), 0);
    _carScores.clear();
    // Each connection is recorded, so that DisconnectTriggers can take it back.
    const auto connect = [this](const Ref<TriggerReporter>& trigger, auto method) {
        trigger->OnTriggerEntered.Add(this, method);
        _connected.push_back(trigger);
    };
    _gorillaHits = 0;
    if (GorillaTrigger)
        connect(GorillaTrigger, &GameModeBasketball::OnGorilla);
    _rampArray.assign(_ramps.size(), 0);
    for (const Ref<TriggerReporter>& ramp : _ramps) {
        if (ramp)
            connect(ramp, &GameModeBasketball::OnRamp);
    }
    _lastHitHoop = nullptr;
    _hoopHitTimestamps.clear();
    _cleanHoopCount = _250HoopCount = 0;
    // The index runs on across the sets and counts just the hoops that have a trigger. Sets of 2
    // and 3 such hoops give indices 0 to 4, with 0 and 1 in set 0 and the others in set 1.
    int index = 0;
    for (int set = 0; set < static_cast<int>(_hoops.size()); ++set) {
        for (const Ref<SceneObject>& hoop : _hoops[set]._hoops) {
            if (!hoop)
                continue;
            const Ref<GameModeBasketballMarker> marker = hoop->GetComponent<GameModeBasketballMarker>();
            Ref<TriggerReporter> trigger = marker ? marker->HoopTrigger() : nullptr;
            if (marker && marker->BackboardTrigger() && _backboardAudio)
                connect(marker->BackboardTrigger(), &GameModeBasketball::OnBackboard);
            // A hoop whose marker names no trigger uses the first reporter found below it. A
            // reporter on the hoop object itself is passed over.
            if (!trigger) {
                for (const Ref<TriggerReporter>& child : hoop->GetComponentsInChildren<TriggerReporter>(true)) {
                    if (&child->GetObject() != hoop.Get()) {
                        trigger = child;
                        break;
                    }
                }
            }
            if (!trigger)
                continue;
            _hoopBindings[trigger.Get()] = {set, index, marker};
            connect(trigger, &GameModeBasketball::OnHoop);
            for (const Ref<GameModeText>& label : hoop->GetComponentsInChildren<GameModeText>(true))
                label->SetBasketballScore(std::to_string(_hoops[set]._score));
            index += 1;
        }
    }
    // Sized after the loop, when the number of connected hoops is known.
    _hoopsCountArray.assign(index, 0);
}

void GameModeBasketball::OnHoop(TriggerReporter& hoop, Collider& other) {
    const Ref<SlingshotCar> car = other.GetComponentInParent<SlingshotCar>();
    const auto binding = _hoopBindings.find(&hoop);
    // The order matters: a collider without a car or an unknown trigger must not add an entry to
    // _seenHoops. The insert fails when this car has been through this hoop before, so a second
    // pass earns nothing.
    if (!car || binding == _hoopBindings.end() || !_seenHoops[car.Get()].insert(&hoop).second)
        return;
    const HoopSet& set = _hoops[binding->second.set];
    _hoopsScoreArray[binding->second.set] += 1;
    _hoopsCountArray[binding->second.index] += 1;
    _carScores[GetQelvo(car->UID)] += set._score;
    AddScore(set._score, true);
    AddTime(set._additionalTime, true);
    _objectiveCount += 1;
    car->AddCarStat(CarStats::HoopsScoredP, 1);
    LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerHoopsScoredP, 1);
    LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerPointsScoredHoopsP, static_cast<float>(set._score));

    // A hoop is clean when no car still on record has touched a backboard, not just the car that
    // scored.
    const bool clean =
        std::ranges::all_of(_seenBackboardTriggers, [](const auto& seen) { return seen.second.empty(); });
    // A hoop that is not clean leaves the count where it is; the count returns to zero when the
    // stat is awarded.
    if (clean && ++_cleanHoopCount >= _targetCleanHoopCount) {
        _cleanHoopCount = 0;
        LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerCleanHoopP, 1);
    }
    const float now = static_cast<float>(Time::Now());
    // Looks for three hits in a row on one hoop within 20 seconds. Hits at 10, 18 and 31 span 21
    // and earn nothing, but a fourth at 35 pushes out the 10, and 35 - 18 = 17 earns the stat. The
    // list is then emptied, so the next award needs three new hits.
    if (_lastHitHoop == &hoop) {
        _hoopHitTimestamps.push_back(now);
        while (_hoopHitTimestamps.size() > 3)
            _hoopHitTimestamps.pop_front();
        if (_hoopHitTimestamps.size() == 3 && now - _hoopHitTimestamps.front() <= 20) {
            LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerTripleHoop5sP, 1);
            _hoopHitTimestamps.clear();
        }
    } else {
        // A different hoop breaks the row, and this hit is the first of a new one.
        _lastHitHoop = &hoop;
        _hoopHitTimestamps = {now};
    }
    if (set._score == 250 && ++_250HoopCount >= _target250HoopCount) {
        _250HoopCount = 0;
        LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::Player250HoopP, 1);
    }
    if (_scoreAudio)
        _scoreAudio->Play(GetObject().Position());
    if (const Ref<GameModeBasketballMarker>& marker = binding->second.marker; marker && marker->ScoreEffect()) {
        // Switched off first, so that an effect still active from the last hit is activated anew.
        marker->ScoreEffect()->SetActive(false);
        marker->ScoreEffect()->SetActive(true);
    }
}

void GameModeBasketball::OnBackboard(TriggerReporter& board, Collider& other) {
    const Ref<SlingshotCar> car = other.GetComponentInParent<SlingshotCar>();
    // A board sounds once for each car, however often that car bounces on it.
    if (car && _seenBackboardTriggers[car.Get()].insert(&board).second && _backboardAudio)
        _backboardAudio->Play(GetObject().Position());
}

// Counts each entry, whatever collider made it, so one car can add several.
void GameModeBasketball::OnRamp(TriggerReporter& ramp, Collider&) {
    for (size_t i = 0; i < _ramps.size(); ++i) {
        if (_ramps[i].Get() == &ramp)
            _rampArray[i] += 1;
    }
}

void GameModeBasketball::LaunchCarDestroyed(SlingshotCar& car, bool fromDestroyCar) {
    // The sets are keyed by the car's address. Left in place, they would make a later car at the
    // same address seem to have scored already, and an old backboard touch would go on spoiling
    // clean hoops.
    _seenHoops.erase(&car);
    _seenBackboardTriggers.erase(&car);
    GameMode::LaunchCarDestroyed(car, fromDestroyCar);
}

void GameModeBasketball::PostGameModeAnalytics() {
    auto* analytics = Analytics();
    if (!analytics)
        return;
    const auto join = [](const std::vector<int>& values) { return fmt::format("{}", fmt::join(values, ",")); };
    // The first three places hold the hits of the last three sets, last set first, and the fourth
    // the launches without a hit. Hits of 5, 3, 2 and 1 from 20 launches give 1, 2, 3 and 9, as
    // the fourth place counts all the sets: 20 - 11. With fewer than three sets the spare places
    // stay 0.
    std::vector<int> scores(4, 0);
    int scored = 0;
    const int sets = static_cast<int>(_hoopsScoreArray.size());
    for (int j = 0; j < std::min(sets, 3); ++j)
        scores[j] = _hoopsScoreArray[sets - 1 - j];
    for (const int hits : _hoopsScoreArray)
        scored += hits;
    scores[3] = GetAllLaunchCount() - scored;
    std::vector<std::string> cars;
    // Gives one "[id, points]" pair for each entry in _carScores, joined by commas below.
    for (const auto& [id, points] : _carScores)
        cars.push_back(fmt::format("[{}, {}]", id, points));
    analytics->PostHoopsGameEvent(UniqueId(), join(scores), join(_hoopsCountArray),
                                  fmt::format("{}", fmt::join(cars, ",")), "", _gorillaHits, join(_rampArray));
}

} // namespace Nimbra
