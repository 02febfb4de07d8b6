/*
 * Checks when the rating prompt may appear and what the player's answer leaves behind. The state
 * sits in two integer preferences: the time of the first ask, in seconds, and a flag that ends all
 * asking. One test feeds stored states to ShouldPrompt directly, while the other two bring up the
 * real prompt through PromptAfter, press a button and read the preferences back.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/store/rate_it_handler.h"
#include "platform/preferences.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/phone/phone.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

constexpr int64_t Day = 24 * 60 * 60;

class RateItTest : public JourneyTest {
protected:
    static Platform::Preferences& Preferences() { return Service<Platform::Preferences>(); }
    static int64_t Now() { return ToUnixMilliseconds(Time::UtcNow()) / 1000; }

    // Without a firstAsk the stored time is left as it was, so a caller that means "not asked yet"
    // has to delete ASK_1_PREFS first.
    void Asked(std::optional<int64_t> firstAsk, bool neverAgain) {
        if (firstAsk)
            Preferences().SetInt(RateItHandler::ASK_1_PREFS, static_cast<int>(*firstAsk));
        Preferences().SetInt(RateItHandler::ASK_2_PREFS, neverAgain ? 1 : 0);
    }

    /// Finishes a race of the event and goes on to a screen, as the return from a race does.
    void PromptAfter(const std::string& eventId) {
        DataManager::global().Set(Keys::SELECTED_EVENT, eventId);
        RateItHandler::Instance()->CheckReviewPrompt();
        OpenScreen(ScreenEnums::SETTINGS);
    }
};

TEST_F(RateItTest, AsksFromTheSecondEventOnAndAtMostOnceMoreAWeekLater) {
    struct Case {
        std::string event;
        std::optional<int64_t> firstAskDaysAgo;
        bool neverAgain;
        bool asks;
    };
    const Case cases[] = {
        {"D_C1_E1", std::nullopt, false, false},
        {"D_C1_E2", std::nullopt, false, true},
        {"D_C1_E2", 8, false, true},
        {"D_C1_E2", 6, false, false},
        {"D_C1_E2", 8, true, false},
    };
    StartAsReturningPlayer();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.event + " " + std::to_string(row.firstAskDaysAgo.value_or(-1)));
        Preferences().DeleteKey(RateItHandler::ASK_1_PREFS);
        // With Day at 86400, a row of 8 stores a time 691200 seconds back, beyond the week, and a
        // row of 6 stores 518400, still within it.
        Asked(row.firstAskDaysAgo ? std::optional(Now() - *row.firstAskDaysAgo * Day) : std::nullopt, row.neverAgain);
        EXPECT_EQ(RateItHandler::ShouldPrompt(EventData(row.event)), row.asks);
    }
}

TEST_F(RateItTest, RatingOpensTheStorePageAndNeverAsksAgain) {
    StartAsReturningPlayer();
    PromptAfter("D_C1_E2");
    WaitForScreen(ScreenEnums::APP_RATEIT);
    StepSeconds(0.4);
    Shot("rate_it");
    // The default of -1 makes a missing key fail the check too.
    EXPECT_GT(Preferences().GetInt(RateItHandler::ASK_1_PREFS, -1), 0);

    Press("rate");
    StepUntil("the prompt to close", [this] { return !IsOnScreen(ScreenEnums::APP_RATEIT); });
    EXPECT_EQ(Service<Sandbox::Phone>().pagesOpened, std::vector{Sandbox::Phone::Page::PlayStore});
    EXPECT_EQ(Preferences().GetInt(RateItHandler::ASK_2_PREFS), 1);
    EXPECT_FALSE(RateItHandler::ShouldPrompt(EventData("D_C1_E2")));
}

TEST_F(RateItTest, NotNowAsksAgainOnlyAfterAWeek) {
    StartAsReturningPlayer();
    PromptAfter("D_C1_E2");
    WaitForScreen(ScreenEnums::APP_RATEIT);
    Press("notNow");
    StepUntil("the prompt to close", [this] { return !IsOnScreen(ScreenEnums::APP_RATEIT); });
    WaitUntilSettled();
    EXPECT_TRUE(IsOnScreen(ScreenEnums::SETTINGS)) << Screens().CurrentSetScreen();
    EXPECT_EQ(Preferences().GetInt(RateItHandler::ASK_2_PREFS), 0);
    // The flag is still 0 here, so it is the fresh time of the first ask that holds the prompt
    // back.
    EXPECT_FALSE(RateItHandler::ShouldPrompt(EventData("D_C1_E2")));
}

} // namespace
} // namespace Testing
