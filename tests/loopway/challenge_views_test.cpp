/*
 * Shows single templates of the campaign screen and compares the texts they display with the data
 * handed to them. The card is filled through SetChallengeData and read back line by line; the
 * read-outs are driven by their setters and read by object name. Two tests reach further: one lays
 * a real ring on the simulated track set so that the card can follow it, and one compares the
 * catalogue's challenge descriptions with the shape of each race's track.
 */
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "gamedata/careers/challenge_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/campaign/challenge_view_behaviour.h"
#include "loopway/campaign/challenge_view_representation_behaviour.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/pieces/loopway_piece_behaviour.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using enum CareerRaceChallenges;

/// The challenge card and the read-outs of the campaign screen, in their own templates.
class ChallengeViewsTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
    }

    static ChallengeData Challenge(CareerRaceChallenges kind, CareerRaceChallengeDefinition goals) {
        // The goals arrive by value, so stamping race and kind on them leaves the caller's table
        // row as it was.
        goals.RaceId = "P_C1_E2_R1";
        goals.Type = kind;
        return ChallengeData(std::make_shared<const CareerRaceChallengeDefinition>(goals));
    }

    /// The goal lines shown, empty for a hidden one.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // The fifth character of the name is its digit, so "line2" leads to the text at
        // "line2/goal2". A hidden line still adds an empty entry, which keeps the result at three
        // and makes Lines()[1] valid.
        for (const char* line : {"line1", "line2", "line3"})
            lines.push_back(FindVisible(line) ? TextOf(std::string(line) + "/goal" + line[4]) : "");
        return lines;
    }
};

TEST_F(ChallengeViewsTest, TheCardPhrasesEachKindsGoalsAndHidesTheLinesItLacks) {
    const Ref<ChallengeViewBehaviour> card = Show("UI/Loopway/ChallengeCard")->GetComponent<ChallengeViewBehaviour>();
    struct Case {
        CareerRaceChallenges kind;
        CareerRaceChallengeDefinition goals;
        std::vector<std::string> lines;
    };
    // The rows fix the wording at its edges: "1 car" but "2 cars", "for 1 sec" but "for 2.5 secs",
    // while a loop goal says "in 1 secs" even for one. No ring is laid, so LapCount speaks of
    // launches.
    for (const Case& row : {
             Case{LapCount, {.Count = 3, .CarCount = 1}, {"1 car", "3 launches", ""}},
             Case{HighRPMSolo, {.RPM = 2000, .Seconds = 1}, {"2000 rpm", "for 1 sec", ""}},
             Case{HighRPMSolo, {.RPM = 2000, .Seconds = 2.5f}, {"2000 rpm", "for 2.5 secs", ""}},
             Case{LoopCount, {.Count = 1, .CarCount = 2, .Seconds = 1}, {"2 cars", "1 loop", "in 1 secs"}},
             Case{LowRPMSolo,
                  {.RPM = 800, .RPMHighThreshold = 1500, .Seconds = 3},
                  {"800 rpm", "under 1500 rpm", "for 3 secs"}},
             Case{Win, {}, {"", "", ""}},
         }) {
        card->SetChallengeData(Challenge(row.kind, row.goals));
        Step(2);
        EXPECT_EQ(Lines(), row.lines) << EnumName(row.kind);
    }
    // Relies on the Win row being the last one in the table, since the card still shows it.
    EXPECT_FALSE(FindVisible("divider1")) << "a win has no goals to divide";
    EXPECT_FALSE(FindVisible("divider2"));
}

TEST_F(ChallengeViewsTest, ACardFilledBeforeTheRingWasBuiltSaysLapsOnceItIs) {
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepUntil("the portal", [] { return IsPortalConnected(); }, 10);
    Service<Sandbox::Toys>().trackSet.SetBoosterAttached(true);
    // Loaded on top of the running scenes; the track manager asked further down needs it. The card
    // is filled after this but before any piece is laid, so it first says launches.
    Engine::Scenes::Load("MetaState_LoopwayFreeWorld", Engine::LoadMode::Additive);
    Step(3);
    const Ref<ChallengeViewBehaviour> card = Show("UI/Loopway/ChallengeCard")->GetComponent<ChallengeViewBehaviour>();
    card->SetChallengeData(Challenge(LapCount, {.Count = 3, .CarCount = 1}));
    Step(2);
    EXPECT_EQ(Lines()[1], "3 launches") << "no ring yet";

    using Sandbox::TrackSet;
    // The two banks turn the track back on itself, with two straights between them on one side and
    // the portal and one straight on the other, which closes the ring.
    for (const auto piece :
         {TrackSet::PieceType::Track12Inch, TrackSet::PieceType::BankedCurve, TrackSet::PieceType::Track12Inch,
          TrackSet::PieceType::Track12Inch, TrackSet::PieceType::BankedCurve})
        Service<Sandbox::Toys>().trackSet.AddPiece(TrackSet::Side::Ahead, TrackSet::Piece{piece});
    StepSeconds(3);
    ASSERT_TRUE(Loopway::LoopwayManagerBehaviour::Instance()->TrackIsLooped());
    card->FollowTrack();
    Step(2);
    EXPECT_EQ(Lines()[1], "3 laps");
    // Filling the card again would have moved this label on to "Medium", as the paging test shows.
    // FollowTrack must change only the wording.
    EXPECT_EQ(TextOf("difficulty"), "Easy") << "following the track is no new filling";
}

// The challenges screen tells the goal in a sentence, the card in a word: both must count what the track counts.
TEST_F(ChallengeViewsTest, EveryTrackSetRaceDescribesLapsOnARingAndLaunchesAlongALine) {
    // The kinds whose card counts laps or launches by the track's shape.
    const std::set<CareerRaceChallenges> counted{
        LapCount,          LapCountAverageTime, LapCountAverageSpeed, CarCountLapCount,
        LapCountPumpCount, LaunchRPM,           LaunchSpeedRPMLow,    FuelRace};
    // Counts the races laid along a line. Without one, the launch wording would never be checked
    // and the test could still pass.
    int lines = 0;
    for (const auto& [id, race] : Catalogue().CareerRaces) {
        const auto layout =
            Engine::Resources::Load<Loopway::LoopwayConfiguration>("Definitions/LoopwayConfigurations/" + race.Track);
        // Races whose track has no layout to load are passed over, as there is no shape to compare
        // with.
        if (!layout)
            continue;
        lines += !layout->IsLooped;
        const std::string said = layout->IsLooped ? "lap" : "launch";
        const std::string other = layout->IsLooped ? "launch" : "lap";
        for (const auto& [kind, goals] : race.Challenges) {
            if (!counted.contains(kind))
                continue;
            std::string text = ChallengeData(id, kind).Description();
            // Lower case lets a word at the start of a sentence match too. The parameter is an
            // unsigned char because tolower is undefined for negative values, which a plain char
            // can hold in UTF-8 text.
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            // The right word has to be there and the other one absent, so a sentence that mentions
            // both fails as well.
            const bool agrees = text.find(said) != std::string::npos && text.find(other) == std::string::npos;
            EXPECT_TRUE(agrees) << id << " " << EnumName(kind) << ": " << text;
        }
    }
    EXPECT_GT(lines, 0) << "no race is laid along a line";
}

TEST_F(ChallengeViewsTest, TheLapDigitsAreNamedLapsOnARingAndLaunchesAlongALine) {
    const auto display = Show("UI/Loopway/ChallengeDisplay")->GetComponent<ChallengeViewRepresentationBehaviour>();
    const auto label = [] { return SceneObject::Find("lapsLabel")->GetComponent<Text>()->GetText(); };
    display->SetTrackIsLooped(false);
    Step();
    EXPECT_EQ(label(), "Launches");
    display->SetTrackIsLooped(true);
    Step();
    EXPECT_EQ(label(), "Laps");
}

// A fuel race's laps left roll down a lap at a time, the way they go, and jump when they go the other way.
TEST_F(ChallengeViewsTest, TheLapsLeftRollDownOneLapAtATime) {
    const auto display = Show("UI/Loopway/ChallengeDisplay")->GetComponent<ChallengeViewRepresentationBehaviour>();
    // Reads the five numbers from the highest to the lowest. One whose object is inactive or whose
    // text is disabled counts as blank, so either way of hiding it will do.
    const auto drum = [&] {
        std::vector<std::string> numbers;
        for (const char* name :
             {"lapsLeftTwoAbove", "lapsLeftOneAbove", "lapsLeft", "lapsLeftOneBelow", "lapsLeftTwoBelow"}) {
            const Ref<SceneObject> number = SceneObject::Find(name);
            numbers.push_back(number->ActiveSelf() && number->GetComponent<Text>()->Enabled()
                                  ? number->GetComponent<Text>()->GetText()
                                  : "");
        }
        return numbers;
    };
    display->SetLapsRemaining(8);
    Step(2);
    EXPECT_EQ(drum(), (std::vector<std::string>{"10", "9", "8", "7", "6"})) << "a rise jumps at once";
    // From 8 to 6 is two laps at a quarter of a second each. After 0.3 seconds the first has
    // rolled by and 7 is in the middle; after 0.6 both have.
    display->SetLapsRemaining(6);
    StepSeconds(0.3);
    EXPECT_EQ(drum()[2], "7") << "one lap rolls by in a quarter of a second";
    StepSeconds(0.3);
    EXPECT_EQ(drum(), (std::vector<std::string>{"8", "7", "6", "5", "4"}));
    // Below zero the drum stops at 0. Six laps take 1.5 seconds to roll, so 2 seconds are enough.
    display->SetLapsRemaining(-2);
    StepSeconds(2);
    EXPECT_EQ(drum(), (std::vector<std::string>{"2", "1", "0", "", ""})) << "no lap below none is shown";
}

TEST_F(ChallengeViewsTest, PagingOnPastTheHardestKeepsItsLabel) {
    const Ref<ChallengeViewBehaviour> card = Show("UI/Loopway/ChallengeCard")->GetComponent<ChallengeViewBehaviour>();
    std::vector<std::string> labels;
    // The data is the same each time: each filling moves the label one step on, and from the third
    // it stays at "Hard".
    for (int page = 0; page < 5; ++page) {
        card->SetChallengeData(Challenge(PumpCountSolo, {.PumpCount = 5}));
        Step();
        labels.push_back(TextOf("difficulty"));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Easy", "Medium", "Hard", "Hard", "Hard"}));
}

TEST_F(ChallengeViewsTest, TheReadOutsShowDigitsAndTimeLeftAndNothingBelowZero) {
    const Ref<SceneObject> object = Show("UI/Loopway/ChallengeDisplay");
    const auto display = object->GetComponent<ChallengeViewRepresentationBehaviour>();
    const auto texts = [&](std::initializer_list<const char*> names) {
        std::vector<std::string> shown;
        for (const char* name : names)
            shown.push_back(SceneObject::Find(name)->GetComponent<Text>()->GetText());
        return shown;
    };
    // The texts are read with no step in between, so the setters have to write them at once. Only
    // the last two digits of 123 fit the display.
    display->SetLaps(123);
    EXPECT_EQ(texts({"lapTens", "lapOnes"}), (std::vector<std::string>{"2", "3"}));
    display->SetLaps(-4);
    EXPECT_EQ(texts({"lapTens", "lapOnes"}), (std::vector<std::string>{"0", "0"}));
    // 12.25 has an exact binary form, so the hundredths are 25 without any rounding. The unused
    // hundreds place is left blank and not filled with a zero.
    display->SetTimeRemaining(12.25f, 0.5f);
    EXPECT_EQ(texts({"second1", "second2", "second3", "hundredth1", "hundredth2"}),
              (std::vector<std::string>{"", "1", "2", "2", "5"}));
    EXPECT_FLOAT_EQ(SceneObject::Find("timeBar")->GetComponent<Image>()->Fill(), 0.5f);
    // Both the time and the bar stop at zero. The tens of seconds still show a 0, so only the
    // first place is blank.
    display->SetTimeRemaining(-3, -1);
    EXPECT_EQ(texts({"second1", "second2", "second3", "hundredth1", "hundredth2"}),
              (std::vector<std::string>{"", "0", "0", "0", "0"}));
    EXPECT_FLOAT_EQ(SceneObject::Find("timeBar")->GetComponent<Image>()->Fill(), 0);
    display->SetLaunchedCars(2, 5);
    EXPECT_EQ(texts({"launchedCars"}), (std::vector<std::string>{"2/5"}));
}

} // namespace
} // namespace Testing
