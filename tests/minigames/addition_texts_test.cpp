/*
 * Checks the short-lived texts that announce added score or time. One kind is shown in place and
 * takes over a new value, while others are cloned for each addition and reused once their time is
 * up. The handler has no clock loop of its own: Run calls its Update before each frame, and
 * without that nothing would expire. Visibility is read from the scene after a Step, so the tests
 * step once after adding or cleaning up.
 */
#include "minigames/shared/addition_text_handler.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using namespace Nimbra;

/// Holds the authored kinds of addition text of the fixture.
class AdditionTextsFixture : public Component {
public:
    // All four kinds are required, so the scene has to supply each of them. The tests hand the
    // handler the addresses of these members, which makes this component their owner.
    void Bind(Fields& fields) override {
        fields.Required("score", score);
        fields.Required("time", time);
        fields.Required("twice", twice);
        fields.Required("rising", rising);
    }

    AdditionTextHandler::AdditionText score;
    AdditionTextHandler::AdditionText time;
    AdditionTextHandler::AdditionText twice;
    AdditionTextHandler::AdditionText rising;
};
// Registration lets the loaded scene create this component, which SetUp then finds.
REGISTER_COMPONENT(AdditionTextsFixture);

class AdditionTextsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Show("minigames/AdditionTexts");
        texts = FindComponent<AdditionTextsFixture>();
    }

    /// Steps the game clock with the handler ticking, as its owner would.
    void Run(double seconds) {
        const double end = Time::Now() + seconds;
        while (Time::Now() < end) {
            handler.Update();
            Step();
        }
        // The loop's last step moves the clock to the end or past it after the handler last
        // looked. One more update and frame let a deadline at that moment take effect.
        handler.Update();
        Step();
    }

    AdditionTextHandler handler;
    Ref<AdditionTextsFixture> texts;
};

TEST_F(AdditionTextsTest, AShownTextReadsItsFormatAndHidesWhenItsLatestLifetimeHasPassed) {
    handler.Add(&texts->score, 25);
    Step();
    EXPECT_EQ(TextOf("score"), "+25");
    // The value 5 arrives one second in, and the text is checked at two seconds and at 2.6. It is
    // gone 1.6 seconds after that second Add, so the first deadline had already passed at the
    // two-second check and must have been replaced.
    Run(1);
    handler.Add(&texts->score, 5);
    Run(1);
    EXPECT_EQ(TextOf("score"), "+5") << "shown again, it keeps its new deadline";
    Run(0.6);
    EXPECT_FALSE(FindVisible("score"));
}

// Zero, negative values and a null kind are all ignored without an error, both for the text shown
// in place and for the cloned one.
TEST_F(AdditionTextsTest, NothingShowsForZeroOrLess) {
    for (const int value : {0, -3}) {
        handler.Add(&texts->score, value);
        handler.Add(&texts->time, value);
    }
    handler.Add(nullptr, 7);
    Step();
    EXPECT_FALSE(FindVisible("score"));
    EXPECT_TRUE(FindAllVisible("timeAdded").empty());
}

TEST_F(AdditionTextsTest, ClonesLiveTheirLifetimeOrTwoSecondsAndCleanupEndsEverythingAtOnce) {
    handler.Add(&texts->time, 3);
    handler.Add(&texts->twice, 4);
    Step();
    EXPECT_EQ(FindAllVisible("timeAdded").size(), 1u) << "a clone without a marker still shows";
    EXPECT_EQ(TextOf("twice"), "4 and 4");
    // The time clone carries no lifetime of its own and falls back to two seconds, while the other
    // kind has a longer one and is still visible.
    Run(2);
    EXPECT_TRUE(FindAllVisible("timeAdded").empty());
    EXPECT_TRUE(FindVisible("twice"));

    handler.Add(&texts->score, 1);
    Step();
    handler.Cleanup();
    Step();
    EXPECT_FALSE(FindVisible("twice"));
    EXPECT_FALSE(FindVisible("score"));
}

// An expired clone is only hidden, so the next text of its kind can take it over.
TEST_F(AdditionTextsTest, AClonePastItsLifetimeIsShownAgainForTheNextTextAsTheLastInPlace) {
    handler.Add(&texts->twice, 4);
    Step();
    const Ref<SceneObject> first = FindVisible("twice");
    ASSERT_TRUE(first);
    const Ref<SceneObject> clones = first->Parent();
    Run(5.5);
    EXPECT_FALSE(FindVisible("twice"));

    // The time text goes in first on purpose. If the reused clone kept its old place it would now
    // sit before that text, so the sibling check shows that it is moved to the end.
    handler.Add(&texts->time, 2);
    handler.Add(&texts->twice, 7);
    Step();
    EXPECT_EQ(FindVisible("twice"), first) << "kept rather than made again";
    EXPECT_EQ(TextOf("twice"), "7 and 7");
    EXPECT_EQ(first->SiblingIndex(), clones->ChildCount() - 1) << "after the time text, as a new clone would be";
    handler.Add(&texts->twice, 8);
    Step();
    EXPECT_EQ(FindAllVisible("twice").size(), 2u) << "one still shown is not taken";

    handler.Cleanup();
    Step();
    EXPECT_TRUE(FindAllVisible("twice").empty());
    EXPECT_EQ(clones->ChildCount(), 0) << "Cleanup destroys the kept clones too";
}

// The second pass shows the same object again, so it fails if height or opacity carries on from
// where the first pass ended.
TEST_F(AdditionTextsTest, AScorePopUpRisesAndFadesFromEachTimeItShows) {
    // How far up it has risen and how faded it is, each from 0 to 1.
    const auto progress = [](const Ref<SceneObject>& pop) {
        // Up is negative y, hence the sign. A rise of 72 units out of 90 reads as 0.8, and an
        // opacity of 0.25 reads as 0.75 faded.
        return std::pair(-ValueAs<double>(pop->GetPeer()->Get("y")) / 90,
                         1 - ValueAs<double>(pop->GetPeer()->Get("opacity")));
    };
    handler.Add(&texts->rising, 30);
    Step();
    const Ref<SceneObject> pop = FindVisible("rising");
    ASSERT_TRUE(pop);
    for (const int showing : {1, 2}) {
        SCOPED_TRACE(showing);
        EXPECT_EQ(TextOf("rising"), showing == 1 ? "+30" : "+40");
        const auto [risen, faded] = progress(pop);
        EXPECT_LT(risen, 0.1);
        EXPECT_LT(faded, 0.1);
        Run(0.8);
        const auto [risenLater, fadedLater] = progress(pop);
        EXPECT_GT(risenLater, 0.5);
        EXPECT_LT(risenLater, 0.9);
        EXPECT_GT(fadedLater, 0.4);
        EXPECT_LT(fadedLater, 0.7);
        Run(1.4);
        EXPECT_FALSE(FindVisible("rising"));
        EXPECT_GT(progress(pop).second, 0.99) << "gone from sight before it is hidden";

        handler.Add(&texts->rising, 40);
        Step();
        ASSERT_EQ(FindVisible("rising"), pop) << "kept and shown again";
    }
}

} // namespace
} // namespace Testing
