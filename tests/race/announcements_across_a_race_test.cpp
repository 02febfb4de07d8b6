#include "engine/ui/graphics.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "progression/announcements/announcements_manager.h"
#include "race/race_journey.h"
#include "sandbox/game_server/calls/announcement_calls.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"

namespace Testing {
namespace {

using enum ScreenEnums;

/// What the home screen announced is remembered through a race, when the front end is left and entered again.
class AnnouncementsAcrossARaceTest : public RaceTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        ScheduleAnnouncements();
        StartGame();
    }

    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }
    static AnnouncementsManager& Scheduler() { return *FrontendMetaStateContext::Current()->AnnouncementsManager(); }

    bool Shows(const std::string& text) const { return Join(VisibleTexts(), " ").find(text) != std::string::npos; }

    /// A targeted-missions event that runs for days, and an announcement of the server's with gems to claim.
    void ScheduleAnnouncements() {
        RunSkyHighWeek(std::chrono::hours(1), std::chrono::days(5));
        const int64_t now = ToUnixMilliseconds(clock->UtcNow());
        ServerAnnouncement gift;
        gift.id = "gift-1";
        gift.title = "A gift for you";
        gift.body = "Thanks for racing.";
        gift.keyArt = "gift";
        gift.startTime = now - 60'000;
        gift.endTime = now + 86'400'000;
        gift.rewards.Set("Hard", 25);
        Server().EditPlayer([gift](Sandbox::PlayerState& player) {
            player.Section<Sandbox::ServerAnnouncements>().waiting.push_back(gift);
        });
    }

    /// Races the first race of the campaign as the hub would start it, and goes back home through the rewards.
    void RaceAndComeBack() {
        RaceTheFirstCityRace(Racer);
        WaitForScreen(RACE_RESULT);
        Press("next", 60);
        WaitForScreen(GENERIC_REWARDS, 60);
        WaitFor("GenericRewardsScreen/next", 60);
        LeaveRewardsForTheMap();
        // The race map selects the next race; the top bar leads home.
        Press("home");
        WaitForScreen(HOME, 60);
    }
};

TEST_F(AnnouncementsAcrossARaceTest, WhatWasAnnouncedBeforeARaceIsNotAnnouncedAgainAfterIt) {
    StepUntil("the targeted missions", [&] { return Shows(Localise("MISSION_SkyHigh_Title")); });
    WaitUntilSettled();
    Press("continueButton");
    StepUntil("the gift", [&] { return Shows("A gift for you"); });
    WaitUntilSettled();
    Press("claim");
    WaitForScreen(GENERIC_REWARDS);
    WaitFor("GenericRewardsScreen/next", 30);
    Press("GenericRewardsScreen/next");
    WaitForScreen(HOME);
    WaitUntilSettled();
    const AnnouncementsManager::SaveData before = Scheduler().Record();
    EXPECT_EQ(before.TimesTargetedAnnouncementShown, 1);
    EXPECT_FALSE(Scheduler().HasAnnouncementsToShow());

    RaceAndComeBack();
    StepSeconds(3);
    EXPECT_FALSE(IsOnScreen(ANNOUNCEMENTS)) << "nothing new is due after the race";
    EXPECT_EQ(Scheduler().Record().TimesTargetedAnnouncementShown, before.TimesTargetedAnnouncementShown);
    EXPECT_EQ(Scheduler().Record().LastDayTargetedAnnouncementShown, before.LastDayTargetedAnnouncementShown);

    EXPECT_EQ(Server().Calls(BackendEvents::AnnouncementClaim).size(), 1u);
}

} // namespace
} // namespace Testing
