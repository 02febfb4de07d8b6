/*
 * Turns a challenge's definition into the text of its card: up to three goal rows with icons, the
 * dividers between them, and two layout hints for the template. SetChallengeData must come first,
 * because it fills the word table, samples whether the track is looped and stores the data that
 * Lines reads. SetGoalText then writes what Lines returns into the rows. FollowTrack repeats only
 * that last step when the track changes between looped and open, since some goals count laps on
 * one and launches on the other.
 */
#include "loopway/campaign/challenge_view_behaviour.h"

#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/careers/race_data.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/loopway_manager_behaviour.h"

namespace Nimbra {

REGISTER_COMPONENT(ChallengeViewBehaviour);

namespace {

// Lines looks words up with at(), so every key it asks for has to be listed here; a new goal
// wording needs its key added first.
constexpr std::string_view Words[] = {
    "LOOPWAY_CARS",  "LOOPWAY_CAR",  "LOOPWAY_LAUNCH",  "LOOPWAY_LAUNCHES", "LOOPWAY_LAPS",   "LOOPWAY_LAP",
    "LOOPWAY_LOOPS", "LOOPWAY_LOOP", "LOOPWAY_JUMPS",   "LOOPWAY_JUMP",     "LOOPWAY_WITHIN", "LOOPWAY_PUMPS",
    "LOOPWAY_PUMP",  "LOOPWAY_REVS", "LOOPWAY_SECS",    "LOOPWAY_SEC",      "LOOPWAY_FOR",    "LOOPWAY_IN",
    "LOOPWAY_UNDER", "LOOPWAY_OVER", "LOOPWAY_FUELRUN", "LOOPWAY_MPH"};

// The space goes in only once something has been joined, so "2" and "Cars" give "2 Cars" with no
// leading space.
std::string Join(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : " ") + part;
    return joined;
}

/// The float's shortest text, as the platform writes it: 2.5, 3.
std::string Number(float value) {
    return fmt::format("{}", value);
}

} // namespace

// The goal names count from 1 and the arrays from 0, so Goal1 and Goal1_Icon land in index 0, the
// first entry Lines returns.
void ChallengeViewBehaviour::Bind(Fields& fields) {
    fields.Optional("ChallengeID", ChallengeID);
    fields.Optional("EventName", EventName);
    fields.Optional("Goal1", _goals[0]);
    fields.Optional("Goal1_Icon", _goalIcons[0]);
    fields.Optional("Goal2", _goals[1]);
    fields.Optional("Goal2_Icon", _goalIcons[1]);
    fields.Optional("Goal3", _goals[2]);
    fields.Optional("Goal3_Icon", _goalIcons[2]);
    fields.Optional("Icon_Car", Icon_Car);
    fields.Optional("Icon_Energy", Icon_Energy);
    fields.Optional("Icon_Jump", Icon_Jump);
    fields.Optional("Icon_Lap", Icon_Lap);
    fields.Optional("Icon_Launch", Icon_Launch);
    fields.Optional("Icon_Loop", Icon_Loop);
    fields.Optional("Icon_Pump", Icon_Pump);
    fields.Optional("Icon_Revs", Icon_Revs);
    fields.Optional("Icon_Speed", Icon_Speed);
    fields.Optional("Icon_Timer", Icon_Timer);
    fields.Optional("Divider1", Divider1);
    fields.Optional("Divider2", Divider2);
    fields.Optional("ChallengeLayout", ChallengeLayout);
}

// Runs again for each challenge set, so the table holds the texts current at that moment.
void ChallengeViewBehaviour::SetupLocStrings() {
    for (const std::string_view key : Words)
        _words[key] = Localise(key);
}

// Leaves the card alone unless the looped state differs from the one last drawn. No manager counts
// as not looped. Before any challenge is set it returns without storing the state, which
// SetChallengeData samples for itself.
void ChallengeViewBehaviour::FollowTrack() {
    const Ref<Loopway::LoopwayManagerBehaviour> manager = Loopway::LoopwayManagerBehaviour::Instance();
    const bool looped = manager && manager->TrackIsLooped();
    if (looped == _isTrackLooped || !_data)
        return;
    _isTrackLooped = looped;
    SetGoalText();
}

void ChallengeViewBehaviour::SetChallengeData(const ChallengeData& challenge) {
    SetupLocStrings();
    const Ref<Loopway::LoopwayManagerBehaviour> manager = Loopway::LoopwayManagerBehaviour::Instance();
    _isTrackLooped = manager && manager->TrackIsLooped();
    _data = challenge;
    // Paging on past the hardest keeps its label.
    const size_t pass = std::min<size_t>(_challengeDataPasses, ChallengeStringNames.size() - 1);
    SetText(ChallengeID, Localise(ChallengeStringNames[pass]));
    SetText(EventName, challenge.Race().Event().Name());
    SetGoalText();
    // Raised after the label is chosen, so the first challenge set takes label 0, the second label
    // 1.
    ++_challengeDataPasses;
}

// Dereferences _data, so the caller must check it first. Position in the result is the row on the
// card, and an empty entry hides that row. The common lines are built up front whatever the goal
// type, and the switch picks among them.
std::array<std::optional<ChallengeViewBehaviour::Line>, 3> ChallengeViewBehaviour::Lines() const {
    using enum CareerRaceChallenges;
    const CareerRaceChallengeDefinition& goal = _data->Definition();
    const auto word = [this](std::string_view key) { return _words.at(key); };
    // Only exactly 1 takes the singular key; 0 takes the plural, like 2.
    const auto counted = [&](int count, std::string_view one, std::string_view many) {
        return Join({std::to_string(count), word(count == 1 ? one : many)});
    };
    const Line cars{counted(goal.CarCount, "LOOPWAY_CAR", "LOOPWAY_CARS"), Icon_Car};
    // The same Count is worded by track: 3 reads LOOPWAY_LAPS with the lap icon when looped,
    // LOOPWAY_LAUNCHES with the launch icon when not.
    const Line lapsOrLaunches = _isTrackLooped
                                    ? Line{counted(goal.Count, "LOOPWAY_LAP", "LOOPWAY_LAPS"), Icon_Lap}
                                    : Line{counted(goal.Count, "LOOPWAY_LAUNCH", "LOOPWAY_LAUNCHES"), Icon_Launch};
    const Line in{Join({word("LOOPWAY_IN"), Number(goal.Seconds), word("LOOPWAY_SECS")}), Icon_Timer};
    const Line forTime{
        Join({word("LOOPWAY_FOR"), Number(goal.Seconds), word(goal.Seconds == 1.0f ? "LOOPWAY_SEC" : "LOOPWAY_SECS")}),
        Icon_Timer};
    const Line revs{Join({std::to_string(goal.RPM), word("LOOPWAY_REVS")}), Icon_Revs};
    const Line underRevs{Join({word("LOOPWAY_UNDER"), std::to_string(goal.RPMHighThreshold), word("LOOPWAY_REVS")}),
                         Icon_Revs};
    switch (goal.Type) {
    case LapCount:
        return {cars, lapsOrLaunches, std::nullopt};
    case LoopCount:
        return {cars, Line{counted(goal.Count, "LOOPWAY_LOOP", "LOOPWAY_LOOPS"), Icon_Loop}, in};
    case JumpCount:
        return {cars, Line{counted(goal.Count, "LOOPWAY_JUMP", "LOOPWAY_JUMPS"), Icon_Jump}, in};
    case LapCountAverageTime:
        return {cars, lapsOrLaunches,
                Line{Join({word("LOOPWAY_UNDER"), Number(goal.Seconds), word("LOOPWAY_SECS")}), Icon_Timer}};
    case LapCountAverageSpeed:
        return {cars, lapsOrLaunches,
                Line{Join({word("LOOPWAY_OVER"), std::to_string(goal.MPH), word("LOOPWAY_MPH")}), Icon_Speed}};
    case CarCountLapCount:
        return {cars, lapsOrLaunches, in};
    case LapCountPumpCount:
        return {cars, lapsOrLaunches, Line{counted(goal.PumpCount, "LOOPWAY_PUMP", "LOOPWAY_PUMPS"), Icon_Pump}};
    case LaunchRPM:
        return {cars, lapsOrLaunches, revs};
    // The launch row carries no number here and comes before the cars.
    case FranticLaunchCountTime:
        return {Line{word("LOOPWAY_LAUNCH"), Icon_Launch}, cars, in};
    case FuelRace:
        return {cars, lapsOrLaunches, Line{word("LOOPWAY_FUELRUN"), Icon_Energy}};
    case DragAndBurn:
        return {cars, Line{Join({word("LOOPWAY_WITHIN"), Number(goal.Seconds), word("LOOPWAY_SECS")}), Icon_Timer},
                Line{Join({word("LOOPWAY_OVER"), std::to_string(goal.RPM), word("LOOPWAY_REVS")}), Icon_Revs}};
    case PumpCountSolo:
        return {Line{counted(goal.PumpCount, "LOOPWAY_PUMP", "LOOPWAY_PUMPS"), Icon_Pump}, std::nullopt, std::nullopt};
    case HighRPMSolo:
        return {revs, forTime, std::nullopt};
    // Shows two separate limits: with RPM 1000 and RPMHighThreshold 2000, the first row gives 1000
    // and the second "under" 2000.
    case LowRPMSolo:
        return {revs, underRevs, forTime};
    case LaunchSpeedRPMLow:
        return {cars, lapsOrLaunches, underRevs};
    // An unhandled type gives three empty entries, which hides all the rows and both dividers.
    default:
        return {};
    }
}

// Both dividers are switched on first because the previous challenge may have hidden them; the
// loop then hides the one before each missing row. Without data every row is cleared and hidden.
void ChallengeViewBehaviour::SetGoalText() {
    Show(Divider1, true);
    Show(Divider2, true);
    const auto lines = _data ? Lines() : std::array<std::optional<Line>, 3>{};
    size_t characters = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        SetText(_goals[i], lines[i] ? lines[i]->text : "");
        if (lines[i] && _goalIcons[i])
            _goalIcons[i]->SetSprite(lines[i]->icon);
        const bool shown = lines[i] && !lines[i]->text.empty();
        characters += shown ? lines[i]->text.size() : 0;
        // The goal text's parent is what gets switched, so the row goes as a whole. A missing row
        // keeps its old sprite, unseen until a later line replaces it.
        if (_goals[i] && _goals[i]->GetObject().Parent())
            _goals[i]->GetObject().Parent()->SetActive(shown);
        if (!shown && i == 1)
            Show(Divider1, false);
        if (!shown && i == 2)
            Show(Divider2, false);
    }
    // Read after the loop, once the dividers have their final state; a single-row goal leaves both
    // off and publishes false.
    const bool divided = (Divider1 && Divider1->ActiveSelf()) || (Divider2 && Divider2->ActiveSelf());
    // The card's template reads how to align and how far to shrink the lines from its authored sizes.
    Publish("centred", divided);
    // The total covers shown rows only: 35 gives 0, 36 to 44 give 5, and 45 or more give 10. Rows
    // of 6, 12 and 18 add up to 36, so they shrink by 5.
    Publish("shrink", characters < 36 ? 0 : characters <= 44 ? 5 : 10);
}

// Waits a frame before publishing, so "settled" never arrives in the same frame the routine
// starts.
Routine ChallengeViewBehaviour::FixLayoutGroups() {
    co_await NextFrame{};
    Publish("settled", true);
}

} // namespace Nimbra
