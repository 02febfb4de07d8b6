/*
 * Puts hand-built data into the career and chapter cards of the careers/Careers template and reads
 * back their names, timers, colours and layout. Start changes the server's player before the game
 * starts and then shows the template, from which Career and Chapter fetch the card to test.
 * Definitions are copied out of the catalogue and altered in the test, so a career can be made
 * seasonal or physical at will. A small event card component writes the events it is given into a
 * static list, which outlives a test and has to be cleared before a test relies on it.
 */
#include "app/metastate/ftue_manager.h"
#include "backend/backend_manager.h"
#include "engine/ui/graphics.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "progression/careers/career_card.h"
#include "progression/careers/chapter_card.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

/// Names its object after the event, so that a test can find it.
class EventStandInView : public EventCardBehaviour {
public:
    // The name text comes on top of the fields that the base class binds, so the base has to bind
    // as well.
    void Bind(Fields& fields) override {
        EventCardBehaviour::Bind(fields);
        fields.Required("_nameText", _nameText);
    }

    void SetData(EventData event) override {
        EventCardBehaviour::SetData(event);
        _nameText->SetText(event.ID());
        // All cards append to the one list, so it shows the sequence across cards, and a second
        // layout would add to it rather than start afresh.
        order.push_back(event.ID());
    }

    /// In the order in which the cards got their events.
    static inline std::vector<std::string> order;

private:
    Ref<Text> _nameText;
};
REGISTER_COMPONENT(EventStandInView);

class CareerCardsTest : public JourneyTest {
protected:
    /// A player who has won the races of the city onboarding, unless told otherwise.
    void Start(bool cityOnboardingDone = true) {
        // The edit replaces the whole set of won races, and has to come before the start so that
        // the game loads a player who already has them.
        if (cityOnboardingDone)
            Service<Sandbox::GameServer>().EditPlayer(
                [](Sandbox::PlayerState& player) { player.wonRaces = {"D_C1_E1_R1", "D_C1_E1_R2", "D_C1_E1_R3"}; });
        StartAsReturningPlayer();
        Show("careers/Careers");
    }

    // Returns a copy, so that a test can set Physical, Seasonal or Name without changing the
    // catalogue for the others.
    static DigitalCareerDefinition Definition(Careers career) {
        for (const DigitalCareerDefinition& definition : Catalogue().DigitalCareers)
            if (definition.Career == career)
                return definition;
        // A career missing from the catalogue ends the test here by name, instead of filling a
        // card with empty data.
        throw std::logic_error("no such career");
    }

    Ref<CareerRepresentationViewBehaviour> Career() {
        return WaitFor("career")->GetComponent<CareerRepresentationViewBehaviour>();
    }

    Ref<ChapterRepresentationViewBehaviour> Chapter() {
        return WaitFor("chapter")->GetComponent<ChapterRepresentationViewBehaviour>();
    }
};

// The runs of digits in the id fill the placeholders in order, read as numbers: mix7x0012y3 gives
// 7 and 12, so leading zeros go and the third number is left over. An id with fewer than two
// numbers leaves the whole pattern as it is: carmix_02 does not fill even the first placeholder.
TEST_F(CareerCardsTest, AToyCarCareerFillsItsNameWithTheNumbersOfItsId) {
    Start();
    DigitalCareerDefinition mix = Definition(Careers::Campaign);
    mix.Physical = true;
    mix.Name = "Mix {0} wave {1}";
    const DateTime now = ApplicationBehaviour::BackendManager()->ServerTime();
    struct Case {
        std::string id, name;
    };
    for (const auto& [id, name] : std::vector<Case>{{"carmix_02_05", "@Mix 2 wave 5"},
                                                    {"mix7x0012y3", "@Mix 7 wave 12"},
                                                    {"carmix_02", "@Mix {0} wave {1}"},
                                                    {"carmix", "@Mix {0} wave {1}"}}) {
        Career()->SetData(CareerData(mix, id, now, now));
        EXPECT_EQ(TextOf("career/name"), name) << id;
    }
    const Color outline = WaitFor("career/outline")->GetComponent<Image>()->GetColor();
    EXPECT_NEAR(outline.g, 0.76f, 0.005f);
    EXPECT_EQ(outline.r + outline.b, 1);
}

TEST_F(CareerCardsTest, ASeasonalCareerCountsDownAndIsGreyedOutOnceItHasEnded) {
    Start();
    DigitalCareerDefinition seasonal = Definition(Careers::NightShift);
    seasonal.Seasonal = true;
    const DateTime now = ApplicationBehaviour::BackendManager()->ServerTime();
    // 50 hours are 2 days and 2 hours. The 30 seconds on top keep the timer at 3 minutes while
    // frames pass; with 3 minutes exactly, the first moment gone would show 02m.
    Career()->SetData(CareerData(seasonal, "NightShift", now,
                                 now + std::chrono::hours(50) + std::chrono::minutes(3) + std::chrono::seconds(30)));
    Step(2);
    EXPECT_FALSE(Career()->IsGreyedOut());
    EXPECT_EQ(TextOf("career/timer"), "02d 02h 03m");
    EXPECT_EQ(TextOf("career/name"), Localise(seasonal.Name));
    Shot("career_card");

    // The season ended a second ago, so the time left is below zero and must show as zeros.
    // Without whole days left the timer also changes its form, from days, hours and minutes to
    // hours, minutes and seconds.
    Career()->SetData(CareerData(seasonal, "NightShift", now - std::chrono::hours(2), now - std::chrono::seconds(1)));
    Step(2);
    EXPECT_TRUE(Career()->IsGreyedOut());
    EXPECT_EQ(TextOf("career/timer"), "00h 00m 00s");
    EXPECT_EQ(TextOf("career/lockedReason"), "This season has ended") << "the card says why it is closed";
    Shot("career_card_ended");

    // The same card now gets a career without times, so the grey, the timer and the reason have to
    // be taken back and not merely left unset.
    Career()->SetData(CareerData(Definition(Careers::Campaign)));
    Step(2);
    EXPECT_FALSE(Career()->IsGreyedOut());
    EXPECT_FALSE(FindVisible("career/timer"));
    EXPECT_FALSE(FindVisible("career/lockedReason"));
}

TEST_F(CareerCardsTest, ASeasonalCareerIsGreyedOutUntilTheCityOnboardingIsDone) {
    Start(false);
    // Guards the premise. The season below still runs for five hours, so the unfinished onboarding
    // is the one reason left for the grey.
    ASSERT_FALSE(ApplicationBehaviour::FTUEManager()->CompletedCityFTUE());
    DigitalCareerDefinition seasonal = Definition(Careers::NightShift);
    seasonal.Seasonal = true;
    const DateTime now = ApplicationBehaviour::BackendManager()->ServerTime();
    Career()->SetData(CareerData(seasonal, "NightShift", now, now + std::chrono::hours(5)));
    EXPECT_TRUE(Career()->IsGreyedOut());
}

TEST_F(CareerCardsTest, AChapterLaysItsEventsOutInColumnsOfSlotsAndReportsTheOnePressed) {
    Start();
    CareerChapterDefinition definition = Catalogue().CareerChapters.front();
    definition.LayoutTemplate = Resources::Load<Template>("careers/ThreeEventLayout");
    const std::vector<std::string> events(definition.EventIds.begin(), definition.EventIds.end());
    // The three slots of the first column and the press on the second card need events to fill
    // them.
    ASSERT_GE(events.size(), 3u);
    EventStandInView::order.clear();
    // Filled beforehand, so that the empty list below proves that laying out a chapter clears it,
    // and not that it was empty all along.
    PlayerInventory::CareerManager()->carsUsedInEventPanels = {1, 2};
    Chapter()->SetData(ChapterData(definition));
    Step(2);

    EXPECT_EQ(TextOf("chapter/name"), Localise(definition.Name));
    EXPECT_EQ(TextOf("chapter/number"), std::to_string(ChapterData(definition).Index() + 1));
    EXPECT_TRUE(PlayerInventory::CareerManager()->carsUsedInEventPanels.empty());
    const std::vector<Ref<EventCardBehaviour>>& cards = Chapter()->EventViews();
    ASSERT_EQ(cards.size(), 4u);
    // Events without a card are not given out, and cards without an event get none. The range from
    // rend() - shown to rend() is the first events backwards: with five events and four cards it
    // is the fourth, third, second and first.
    const size_t shown = std::min<size_t>(events.size(), cards.size());
    EXPECT_THAT(EventStandInView::order, testing::ElementsAreArray(std::vector(events.rend() - shown, events.rend())))
        << "the last event is given out first";

    const float columnHeight = WaitFor("chapter/events")->GetRect().Size().y;
    // Positions run downwards from the top of the column as negative numbers. In a column 300 high
    // the slots start at 0, -100 and -200, and each is 100 high, to within the rounding of
    // 0.33333.
    for (int slot = 0; slot < 3; ++slot) {
        const RectTransform& rect = cards[slot]->GetRect();
        EXPECT_NEAR(rect.AnchoredPosition().y, -columnHeight * 0.33333f * slot, 0.01f) << slot;
        EXPECT_NEAR(rect.Size().y, columnHeight * 0.33333f, 0.01f) << slot;
        EXPECT_EQ(cards[slot]->GetObject().Parent()->Name(), "Column0");
    }
    EXPECT_EQ(cards[3]->GetObject().Parent()->Name(), "Column1");
    EXPECT_NEAR(cards[3]->GetRect().Size().y, columnHeight * 0.5f, 0.01f);
    Shot("chapter_card");

    std::vector<std::string> selected;
    Chapter()->OnEventSelected.Add(this, [&](const EventData& event) { selected.push_back(event.ID()); });
    // Although the events were given out from the last to the first, the second card has to report
    // the second event, and once only.
    Press(cards[1]->GetObject());
    EXPECT_THAT(selected, testing::ElementsAre(events[1]));

    // The same chapter is laid out a second time: four cards and not eight must be left under the
    // events.
    Chapter()->SetData(ChapterData(definition));
    Step(2);
    EXPECT_EQ(WaitFor("chapter/events")->GetComponentsInChildren<EventCardBehaviour>().size(), 4u)
        << "the earlier layout is gone";
}

} // namespace
} // namespace Testing
