/*
 * Plays the game against the sandbox server and checks which announcement pages come up over home,
 * in what order, how a player leaves them and what is remembered afterwards. Typically a test
 * arranges the sources first (the server's settings and player, or the scheduler's own queue) and
 * then starts the game or opens the screen. It steps frames and recognises a page by the texts on
 * screen. What was shown is read from the scheduler's record, what still waits from the server's
 * player. The last two tests show the new cars' pop-up and the many-car page without that queue.
 */
#include "backend/backend_fixture.h"
#include "engine/qt/scripted_input.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/announcements/generic_announcement_manager.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/announcements/announcement_definitions.h"
#include "progression/announcements/announcement_pages.h"
#include "progression/announcements/announcements_manager.h"
#include "progression/announcements/new_mix_cars.h"
#include "sandbox/game_server/calls/announcement_calls.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using Sandbox::PlayerState;

class AnnouncementsTest : public BackendTest {
protected:
    // On by default here; a test that wants another page first, or a quiet home, switches it off
    // before the start.
    AnnouncementsTest() { announcesSeason = true; }

    void ScheduleTargetedMissions() { RunSkyHighWeek(std::chrono::hours(1), std::chrono::days(5)); }

    /// An announcement of the server's, running for a day, with this id, title and picture.
    ServerAnnouncement News(std::string id, std::string title, std::string keyArt = "gift") const {
        ServerAnnouncement news;
        news.id = std::move(id);
        news.title = std::move(title);
        news.header = "Thanks for racing";
        // The & and the % have to reach the screen as written, which the test that claims the gift
        // checks.
        news.body = "Here are some gems & a word of thanks: 100% from us.";
        news.keyArt = std::move(keyArt);
        const int64_t now = ToUnixMilliseconds(clock->UtcNow());
        // Begun a minute ago by the game's clock, so that it is already due when the game starts.
        news.startTime = now - 60'000;
        news.endTime = now + 86'400'000;
        return news;
    }

    /// An owner of the Curlicue past the first event, whose holiday began two days ago and ends this far from now,
    /// starts the game and is shown the page of that title.
    void StartHolidayOfTheCurlicue(int64_t endsInMilliseconds, const char* titleKey) {
        const int64_t now = ToUnixMilliseconds(clock->UtcNow());
        // Two days are 172'800'000 ms. A negative distance puts the end below in the past,
        // -3'600'000 an hour back, which brings the page of thanks.
        Server().SetSetting(Settings::SchoolsOutStartTimeUTC, std::to_string(now - 2 * 86'400'000LL));
        Server().SetSetting(Settings::SchoolsOutEndTimeUTC, std::to_string(now + endsInMilliseconds));
        Server().GiveCar(1101783079);
        // Only a player past the first event hears of it.
        Server().EditPlayer([](PlayerState& player) {
            player.wonRaces.insert(player.wonRaces.end(), {"D_C1_E1_R1", "D_C1_E1_R2", "D_C1_E1_R3"});
        });
        announcesSeason = false;
        StartAsReturningPlayer();
        // The title is awaited as well as the screen, since other announcements use the same
        // screen too.
        StepUntil(titleKey, [&] {
            return IsOnScreen(ScreenEnums::ANNOUNCEMENTS) &&
                   Join(VisibleTexts(), " ").find(Localise(titleKey)) != std::string::npos;
        });
        WaitUntilSettled();
        StepSeconds(1);
    }

    void Post(const ServerAnnouncement& news) {
        // The capture copies the announcement itself, so the edit does not lean on the caller's
        // object.
        Server().EditPlayer(
            [=](PlayerState& player) { player.Section<Sandbox::ServerAnnouncements>().waiting.push_back(news); });
    }

    /// An announcement of the server's with 25 gems for the taking.
    void PostGift(std::string keyArt = "gift") {
        // The id is fixed because the test of dismissing and claiming names it in its requests.
        ServerAnnouncement gift = News("gift-1", "A gift for you", std::move(keyArt));
        gift.rewards.Set("Hard", 25);
        Post(gift);
    }

    // Looked up at each call, so that after a restart it is the manager of the context that is
    // then current.
    static AnnouncementsManager& Scheduler() { return *FrontendMetaStateContext::Current()->AnnouncementsManager(); }

    static void QueueAPageThatCannotBeMadeAndTheNext() {
        // The first definition names a template that does not exist, the second a real one.
        // Assigning the list drops whatever was queued before. The title must stay the text that
        // WaitForThePageAfterIt looks for.
        const auto broken = std::make_shared<GenericAnnouncementDefinition>();
        broken->templateAddress = "NoSuchPage";
        const auto news = std::make_shared<GenericAnnouncementDefinition>();
        news->templateAddress = "GenericAnnouncementScreen";
        news->Title = "After the page that could not be made";
        news->KeyArt = Resources::LoadSprite("ui/art/announcements/gift");
        Scheduler().AnnouncementDefinitions() = {broken, news};
    }

    void WaitForThePageAfterIt() {
        StepUntil("the next page", [&] {
            return Join(VisibleTexts(), " ").find("After the page that could not be made") != std::string::npos;
        });
    }

    // Settles first, so that the texts returned are those of a page that has come to rest. They
    // are joined with bars, so a phrase that is split over two labels is not found by a plain
    // search.
    std::string WaitForPage() {
        WaitForScreen(ScreenEnums::ANNOUNCEMENTS);
        WaitUntilSettled();
        return Join(VisibleTexts(), " | ");
    }
};

TEST_F(AnnouncementsTest, TheHomeScreenShowsEachDueAnnouncementOnceAndRemembersItAcrossARestart) {
    // The four sources are armed before the start. Their pages then come in a fixed order: season,
    // targeted missions, showdown, gift.
    announcesShowdown = true;
    ScheduleTargetedMissions();
    PostGift();
    StartAsReturningPlayer();

    EXPECT_THAT(WaitForPage(), testing::HasSubstr(Localise("MIX_Season2_Title")));
    Shot("announcement_mix");
    // The season is one announcement of two pages: this press slides on to the cars, the next one
    // leaves.
    Press("continueButton");
    StepUntil("the second page", [&] { return !FindVisible("pageOneInfo"); });
    StepSeconds(1);
    Shot("announcement_mix_cars");
    Press("continueButton");

    StepUntil("the targeted missions",
              [&] { return Join(VisibleTexts(), " ").find(Localise("MISSION_SkyHigh_Title")) != std::string::npos; });
    WaitUntilSettled();
    Shot("announcement_targeted");
    Press("continueButton");

    StepUntil("the showdown", [&] {
        return Join(VisibleTexts(), " ").find(Localise("SHOWDOWN_ANNOUNCEMENT_Title")) != std::string::npos;
    });
    WaitUntilSettled();
    Shot("announcement_showdown");
    EXPECT_THAT(VisibleTexts(), testing::Contains(Localise("SHOWDOWN_Card_PickSide"))) << "the player has no side yet";
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(Localise("SHOWDOWN_ANNOUNCEMENT_END_3"))));
    const ShowdownInstanceData& showdown = PlayerInventory::ShowdownManager()->ActiveShowdown();
    // With equal scores there would be no leader, and the choice below would fall on TeamB for no
    // reason.
    ASSERT_NE(showdown.TeamA.Score, showdown.TeamB.Score);
    const ShowdownTeamInstanceData& leader =
        showdown.TeamA.Score > showdown.TeamB.Score ? showdown.TeamA : showdown.TeamB;
    EXPECT_EQ(TextOf("leader/name"), ToUpper(EnumName(leader.Team))) << "the page shows the team in the lead";
    EXPECT_EQ(TextOf("leader/points"), std::to_string(static_cast<int>(leader.Score)));
    Press("continueButton");

    StepUntil("the gift", [&] { return Join(VisibleTexts(), " ").find("A gift for you") != std::string::npos; });
    WaitUntilSettled();
    EXPECT_THAT(VisibleTexts(), testing::Contains("Here are some gems & a word of thanks: 100% from us."));
    EXPECT_FALSE(FindVisible("continueButton")) << "a gift is claimed, not passed over";
    Shot("announcement_gift");
    const int gems = PlayerInventory::GetCurrencyOwned(Currencies::Hard);
    // The press is followed by a click on the same spot. The claim must still be sent once and pay
    // once, 25 gems and not 50.
    const Ref<SceneObject> claim = WaitFor("claim");
    Press(claim);
    Click(claim->GetRect().ScreenRect().Center());
    WaitForScreen(ScreenEnums::GENERIC_REWARDS);
    EXPECT_EQ(Server().Calls(BackendEvents::AnnouncementClaim).size(), 1);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Hard), gems + 25);
    Press("next");
    WaitForScreen(ScreenEnums::HOME);

    Restart();
    StartAsReturningPlayer();
    // Home comes up without a page this time, as the record of what was shown was kept across the
    // restart.
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    EXPECT_FALSE(Scheduler().HasAnnouncementsToShow()) << "everything was shown today";
    EXPECT_EQ(Scheduler().Record().TimesCurrentMixAnnouncementShown, 1);
    EXPECT_EQ(Scheduler().Record().TimesTargetedAnnouncementShown, 1);
    // A showdown is remembered by its end time, not by a count.
    EXPECT_EQ(Scheduler().Record().LastShowdownEndTime, PlayerInventory::ShowdownManager()->ActiveShowdown().EndTime);
}

TEST_F(AnnouncementsTest, ASecondContinueWhileTheNewCarsSlideInFinishesTheNewSeason) {
    StartAsReturningPlayer();
    EXPECT_THAT(WaitForPage(), testing::HasSubstr(Localise("MIX_Season2_Title")));
    const Ref<ScrollView> pages = WaitFor("pages")->GetComponent<ScrollView>();
    Press("continueButton");
    // Three frames bring the list into its slide. The two bounds make sure that the second press
    // falls within the slide; at rest it would be the ordinary way to leave.
    Step(3);
    ASSERT_GT(pages->NormalisedPosition().x, 0.01f);
    ASSERT_LT(pages->NormalisedPosition().x, 0.5f) << "the cars came halfway within three frames";
    Press("continueButton");
    WaitForScreen(ScreenEnums::HOME, 5);
}

/// A returning start on a phone under load: the download that the boot offers, then the loading screen, then the
/// showdown's news over home. The news comes once, after the loading screen has gone.
class AfterTheBootsDownloadTest : public AnnouncementsTest, public testing::WithParamInterface<float> {};

TEST_P(AfterTheBootsDownloadTest, TheNewsShowsOnceTheLoadingScreenHasGone) {
    announcesSeason = false;
    announcesShowdown = true;
    std::vector<std::string> seen;
    bool downloading = false;
    StartAsReturningPlayer([&] {
        Engine::Service<Engine::Runtime>().FrameStarted.Add(this, [&] {
            // The stand-in server hands out the download over frames, not seconds: once the download's screen has
            // gone, the frames slow down and the loads behind the screens take the time they take, as on a phone.
            const bool offered = Screens().CurrentSetScreen() == EnumName(ScreenEnums::CMS_BOOT_SCREEN);
            // Stays true once the download has been offered, so that the slowdown starts in the
            // first frame after its screen has gone.
            downloading = downloading || offered;
            if (downloading && !offered) {
                frameSeconds = GetParam();
                holdClock = false;
            }
            const std::vector<std::string> texts = VisibleTexts();
            const auto shows = [&](const std::string& text) { return std::ranges::count(texts, text) > 0; };
            std::string now = shows(Localise("LOADING_Loading")) ? "loading" : "";
            if (shows(Localise("SHOWDOWN_ANNOUNCEMENT_Title")))
                now += now.empty() ? "news" : "+news";
            // Frames that show neither are passed over and repeats are folded: loading, loading,
            // nothing, news gives two entries. News on top of the loading screen would add
            // "loading+news", and a loading screen that came back after the news would add a third
            // entry.
            if (!now.empty() && (seen.empty() || seen.back() != now))
                seen.push_back(now);
        });
    });
    WaitForPage();
    // Leaves time for a second showing to turn up in the list.
    StepSeconds(3);
    // The listener refers to locals of this test, so it has to go before they do.
    Engine::Service<Engine::Runtime>().FrameStarted.RemoveAll(this);
    EXPECT_THAT(seen, testing::ElementsAre("loading", "news"));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, AfterTheBootsDownloadTest, testing::Values(1.0f / 60, 0.5f));

class AfterAnAnnouncementTest : public AnnouncementsTest, public testing::WithParamInterface<double> {};

TEST_P(AfterAnAnnouncementTest, HomesBarTakesTheFirstPress) {
    announcesSeason = false;
    announcesShowdown = true;
    StartAsReturningPlayer();
    EXPECT_THAT(WaitForPage(), testing::HasSubstr(Localise("SHOWDOWN_ANNOUNCEMENT_Title")));
    Press("continueButton");
    StepUntil("home's bar", [this] { return FindVisible("TopBar/settings") && IsOnScreen(ScreenEnums::HOME); }, 30);
    // The parameter is the wait between the bar's appearance and the click, from none to four
    // seconds. One click has to be enough after each.
    StepSeconds(GetParam());
    Click(FindVisible("TopBar/settings")->GetRect().ScreenRect().Center());
    WaitForScreen(ScreenEnums::SETTINGS, 5);
}

INSTANTIATE_TEST_SUITE_P(Waits, AfterAnAnnouncementTest, testing::Values(0.0, 0.3, 1.0, 2.0, 4.0));

/// On a phone under load, whose frames take half a second, home's bar shows whole behind the news as the news goes, and
/// then while the screens still wait for it to have gone: a press on the bar in each of those frames is taken.
class WhileTheNewsGoesTest : public AnnouncementsTest, public testing::WithParamInterface<int> {};

TEST_P(WhileTheNewsGoesTest, APressOnHomesBarIsTaken) {
    announcesSeason = false;
    announcesShowdown = true;
    StartAsReturningPlayer();
    EXPECT_THAT(WaitForPage(), testing::HasSubstr(Localise("SHOWDOWN_ANNOUNCEMENT_Title")));
    // The page comes in at the usual speed; the half-second frames begin with the click that sends
    // it away.
    WaitUntilSettled();
    frameSeconds = 0.5f;
    const Ref<SceneObject> continueButton = FindVisible("continueButton");
    ASSERT_TRUE(continueButton);
    // Sent straight to the input, with the frames stepped by the test itself, so that one, two or
    // three of them lie between this click and the one on the bar.
    Engine::ScriptedInput::SendClick(continueButton->GetRect().ScreenRect().Center());
    Step(GetParam());
    const Ref<SceneObject> settings = FindVisible("TopBar/settings");
    ASSERT_TRUE(settings);
    // The case under test is a bar that is visible but takes no presses yet. A click made at this
    // moment must still lead to the settings.
    ASSERT_FALSE(CanPress(settings)) << "the bar took presses already: the press below tests nothing";
    Click(settings->GetRect().ScreenRect().Center());
    WaitForScreen(ScreenEnums::SETTINGS, 10);
}

INSTANTIATE_TEST_SUITE_P(Frames, WhileTheNewsGoesTest, testing::Values(1, 2, 3));

TEST_F(AnnouncementsTest, TheOwnersOfTheHolidayCarAreToldOfTheHolidayWithItsCardAndTimeLeft) {
    StartHolidayOfTheCurlicue(3 * 86'400'000LL, "ANNOUNCEMENT_SchoolsOut_Title");
    Shot("announcement_schools_out");
    const std::vector<std::string> texts = VisibleTexts();
    EXPECT_THAT(texts, testing::Contains(Localise("ANNOUNCEMENT_SchoolsOut_Bonus")));
    EXPECT_THAT(texts, testing::Contains("Curlicue"));
    EXPECT_TRUE(FindVisible("fuel") && !FindVisible("lock")) << "the card is the player's own car, not a model to win";
    EXPECT_FALSE(TextOf("timer").empty()) << "the time left";
    // Stars count from zero: star2 is the third, and there must be no star3.
    EXPECT_TRUE(FindVisible("star2"));
    EXPECT_FALSE(FindVisible("star3")) << "three stars";
    Press("continueButton");
    StepUntil("home", [&] { return IsOnScreen(ScreenEnums::HOME); });
    EXPECT_EQ(Scheduler().Record().TimesSchoolsOutAnnouncementShown, 1);
}

TEST_F(AnnouncementsTest, AnnouncementsSeenBeforeALoginAreNotShownAgainByTheRestartThatFollowsIt) {
    announcesShowdown = true;
    ScheduleTargetedMissions();
    StartAsReturningPlayer();
    // The season's two pages, the targeted missions and the showdown.
    int pages = 0;
    // Each turn leaves one page and waits until the texts change or home is back, so two pages in
    // a row must differ in their texts. The season counts for two: 2 + 1 + 1 = 4.
    for (WaitForPage(); IsOnScreen(ScreenEnums::ANNOUNCEMENTS); ++pages) {
        const std::string page = Join(VisibleTexts(), " | ");
        Press("continueButton");
        StepUntil("the next page or home",
                  [&] { return IsOnScreen(ScreenEnums::HOME) || Join(VisibleTexts(), " | ") != page; });
        WaitUntilSettled();
    }
    ASSERT_EQ(pages, 4);

    // The login ends in a restart of the game.
    OpenScreen(ScreenEnums::SETTINGS);
    Press("login");
    Press("link0");
    AnswerMessageBox();
    WaitForReload();
    StepUntil("the front end", [this] { return Contexts().IsCurrentContext(MetaStateContextType::Frontend); });
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    // Gives a late announcement time to show itself before its absence is checked.
    StepSeconds(2);
    EXPECT_FALSE(IsOnScreen(ScreenEnums::ANNOUNCEMENTS)) << Join(VisibleTexts(), " | ");
    EXPECT_FALSE(Scheduler().HasAnnouncementsToShow());
}

TEST_F(AnnouncementsTest, TheEndOfTheHolidayThanksItsOwnersWithNoTimeLeftToCount) {
    StartHolidayOfTheCurlicue(-3'600'000, "ANNOUNCEMENT_SchoolsOutEnd_Title");
    Shot("announcement_schools_out_end");
    EXPECT_THAT(VisibleTexts(), testing::Contains(Localise("ANNOUNCEMENT_SchoolsOutEnd_Bonus")));
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(Localise("ANNOUNCEMENT_EndsIn"))))
        << "nothing is left to count down";
    Press("continueButton");
    StepUntil("home", [&] { return IsOnScreen(ScreenEnums::HOME); });
}

TEST_F(AnnouncementsTest, ASeveralCarEventNamesItsCarsAndLeavesTheSpareNamesOut) {
    ScheduleTargetedMissions();
    StartAsReturningPlayer();
    WaitForPage();
    // The season's page is up by now. Emptying the queue leaves the event built here as the one
    // page for the screen opened below.
    Scheduler().AnnouncementDefinitions().clear();
    const auto event = std::make_shared<MultiCarTargetedMissionsDefinition>();
    event->templateAddress = "MultiCarTargetedMissionsAnnouncement";
    event->TitleLocKey = "MISSION_SkyHigh_Title";
    event->SubTitleLocKey = "MISSION_SkyHigh_Subtitle";
    event->LeftBackground = Resources::LoadSprite("ui/art/brand/night_city");
    event->RightBackground = Resources::LoadSprite("ui/art/brand/track_loop");
    // Three names for a page of four places, car0 to car3.
    event->CarNames = {"Zipwick", "Curlicue", "Skyvault"};
    Scheduler().AnnouncementDefinitions().push_back(event);
    // Swaps the announcements screen that is up for a new one, which takes its page from the
    // changed queue.
    Screens().TransitionScreen(UIActions::PopAndPushModal, ScreenEnums::ANNOUNCEMENTS);
    StepUntil("the several cars",
              [&] { return Join(VisibleTexts(), " | ").find("Zipwick | Curlicue | Skyvault") != std::string::npos; });
    WaitUntilSettled();
    StepSeconds(1);
    Shot("announcement_several_cars");
    EXPECT_EQ(FindAllVisible("car3").size(), 0u) << "a fourth place without a name stays out of sight";
    EXPECT_FALSE(TextOf("timer").empty()) << "the time left";
    Press("continueButton");
    StepUntil("home", [&] { return IsOnScreen(ScreenEnums::HOME); });
}

TEST_F(AnnouncementsTest, PassingOverAnAnnouncementThatPaysKeepsItsRewardForLater) {
    StartAsReturningPlayer();
    PostGift();
    RequestAnnouncementDismiss dismiss;
    dismiss.announcementId = "gift-1";
    // Leaving an announcement without a reward takes it off the server's waiting list; one that
    // pays has to stay there until it is claimed.
    Await(Backend().Send(dismiss));
    EXPECT_EQ(Server().Player().Section<Sandbox::ServerAnnouncements>().waiting.size(), 1);

    RequestAnnouncementClaim claim;
    claim.announcementId = "gift-1";
    const int gems = Server().Player().currencies[RewardKey(Currencies::Hard)];
    EXPECT_TRUE(Await(Backend().Send(claim))->Succeeded());
    EXPECT_EQ(Server().Player().currencies[RewardKey(Currencies::Hard)], gems + 25);
    EXPECT_TRUE(Server().Player().Section<Sandbox::ServerAnnouncements>().waiting.empty());
}

TEST_F(AnnouncementsTest, AGiftWhosePictureIsStillOnItsWayWaitsForItAndIsShownOnceItHasCome) {
    announcesSeason = false;
    // No picture goes by this name, so the announcement arrives with its art not loaded.
    PostGift("a picture still on its way");
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    EXPECT_FALSE(Scheduler().HasAnnouncementsToShow());
    EXPECT_FALSE(Scheduler().HasAnnouncementsToClaim()) << "no reward page was queued";
    const auto& waiting = PlayerInventory::GenericAnnouncementManager()->Announcements;
    ASSERT_EQ(waiting.size(), 1u) << "it stays for a later check";

    // The picture's arrival is played by hand: the sprite and the flag are set before the check
    // that may queue the page. The list is a live reference, so the edit reaches the manager's own
    // entry.
    waiting.front()->KeyArt = Resources::LoadSprite("ui/art/announcements/gift");
    waiting.front()->IsAssetLoaded = true;
    Scheduler().CheckForAnnouncements();
    EXPECT_TRUE(Scheduler().HasAnnouncementsToClaim());
    // The check has queued the page, and the test opens the screen for it.
    OpenModal(ScreenEnums::ANNOUNCEMENTS);
    EXPECT_THAT(WaitForPage(), testing::HasSubstr("A gift for you"));
    EXPECT_TRUE(FindVisible("claim"));
}

TEST_F(AnnouncementsTest, AServerAnnouncementLeadsOnlyToAScreenThatTheGameHas) {
    announcesSeason = false;
    ServerAnnouncement nowhere = News("news-1", "Somewhere new");
    // The button needs a screen that exists; its text alone does not bring it up.
    nowhere.deepLinkScreenId = "NO_SUCH_SCREEN";
    nowhere.deepLinkLoc = "Take me there";
    Post(nowhere);
    StartAsReturningPlayer();
    EXPECT_THAT(WaitForPage(), testing::HasSubstr("Somewhere new"));
    EXPECT_FALSE(FindVisible("gotoButton")) << "a link to no screen is no way on";
    Press("continueButton");
    StepUntil("home", [&] { return IsOnScreen(ScreenEnums::HOME); });
    EXPECT_TRUE(Server().Player().Section<Sandbox::ServerAnnouncements>().waiting.empty());

    ServerAnnouncement missions = News("news-2", "New missions");
    missions.deepLinkScreenId = "MISSIONS";
    missions.deepLinkLoc = "See the missions";
    // On the server before the restart, so that the next start finds it waiting.
    Post(missions);
    Restart();
    StartAsReturningPlayer();
    EXPECT_THAT(WaitForPage(), testing::HasSubstr("New missions"));
    EXPECT_THAT(VisibleTexts(), testing::Contains("See the missions"));
    Shot("announcement_link");
    Press("gotoButton");
    WaitForScreen(ScreenEnums::MISSIONS);
    // Following the link counts as having seen the announcement, just as continuing does.
    EXPECT_TRUE(Server().Player().Section<Sandbox::ServerAnnouncements>().waiting.empty());
}

TEST_F(AnnouncementsTest, AnAnnouncementsScreenWithoutAPageGivesWayToTheNextOneOrToHome) {
    announcesSeason = false;
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    ASSERT_FALSE(Scheduler().HasAnnouncementsToShow());
    // Nothing is queued, so the screen opens without a page and has to give way by itself; no
    // button is pressed here.
    Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::PushModal,
                                                     ScreenEnums::ANNOUNCEMENTS);
    StepSeconds(1);
    WaitUntilSettled();
    EXPECT_TRUE(IsOnScreen(ScreenEnums::HOME));
    EXPECT_FALSE(IsOnScreen(ScreenEnums::ANNOUNCEMENTS));

    // A page that cannot be made gives way to the next one.
    QueueAPageThatCannotBeMadeAndTheNext();
    OpenModal(ScreenEnums::ANNOUNCEMENTS);
    WaitForThePageAfterIt();
}

TEST_F(AnnouncementsTest, APageThatCannotBeMadeGivesWayEvenAsTheScreenUnderItChanges) {
    announcesSeason = false;
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    QueueAPageThatCannotBeMadeAndTheNext();

    // The empty page comes in as the screen under it changes.
    Screens().TransitionScreen(UIActions::SetScreen, ScreenEnums::SETTINGS, nullptr);
    // Asked for without a frame stepped in between, so that both transitions are under way
    // together.
    Screens().TransitionScreen(UIActions::PushModal, ScreenEnums::ANNOUNCEMENTS, nullptr);
    StepUntil("the empty page has come in", [&] {
        const Ref<IUIScreenController> top = Screens().GetCurrentTopScreen();
        return top && top->ScreenID() == "ANNOUNCEMENTS" && top->ViewState() == UIScreenViewState::Activated;
    });
    // The screen underneath must still be on its way when the empty page is already active;
    // otherwise this would be the plain case of the test before.
    const Ref<IUIScreenController> under = Screens().GetCurrentScreen();
    ASSERT_TRUE(under && under->ScreenID() == "SETTINGS" && under->ViewState() != UIScreenViewState::Activated)
        << "the screen under the page had already changed";
    WaitForThePageAfterIt();
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using NewMixPopupTest = JourneyTest;

TEST_F(NewMixPopupTest, TheNewCarsFillAGridWhoseLayoutFollowsTheirNumberAndLightTheirNames) {
    // Number of cars, size of a cell, columns. The size changes between 6 and 7 and again between
    // 9 and 10, the columns at 10, so both sides of each step are tried. No cars at all gets the
    // layout of the smallest group.
    const std::tuple<int, float, int> layouts[] = {{0, 350, 3}, {6, 350, 3}, {7, 290, 3}, {9, 290, 3}, {10, 260, 4}};
    for (const auto& [cars, cell, columns] : layouts) {
        const NewMixCars::GridLayout layout = NewMixCars::LayoutFor(cars);
        EXPECT_EQ(layout.cell, cell) << cars;
        EXPECT_EQ(layout.columns, columns) << cars;
    }

    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    OpenModal(ScreenEnums::NEWMIXPOPUP);
    WaitUntilSettled();
    EXPECT_THAT(VisibleTexts(), testing::Contains(Localise("MIX_Season2_Title")));
    // The last dot belongs to the cars' page.
    Press(FindAllVisible("pageDot").back());
    StepUntil("the cars' page", [&] { return FindVisible("pageTwoInfo") && !FindVisible("pageOneInfo"); });
    StepSeconds(1);
    Shot("new_mix_popup");
    // The cards of a row stand the grid's spacing apart: 50 at this number of cars.
    const std::vector<Ref<SceneObject>> cards = FindAllVisible("carCard");
    ASSERT_GE(cards.size(), 2u);
    const Rect first = ScreenRectOf(cards[0]), second = ScreenRectOf(cards[1]);
    // Turns layout units into screen pixels: a cell of 350 that is 175 pixels wide gives 0.5, so a
    // spacing of 50 becomes 25 pixels. The spacing on screen is the distance between two left
    // edges less the width of a card.
    const float scale = first.size.x / cards[0]->GetRect().Size().x;
    EXPECT_NEAR(std::abs(second.min.x - first.min.x) - first.size.x, 50 * scale, 2);

    const std::vector<Ref<SceneObject>> names = WaitFor("names")->Children();
    ASSERT_EQ(names.size(), 4);
    const auto colourOf = [](const Ref<SceneObject>& label) { return label->GetComponent<Text>()->GetColor(); };
    // Cards and names go by the same index: the card at 1 lights the second name.
    Press(FindAllVisible("carCard").at(1));
    EXPECT_NE(colourOf(names[1]), colourOf(names[0]));
    EXPECT_EQ(colourOf(names[0]), colourOf(names[2])) << "the other names are dimmed alike";
    // Pressing the chosen card again clears the choice. With nothing chosen the names look alike,
    // so the first one serves as the measure.
    Press(FindAllVisible("carCard").at(1));
    EXPECT_EQ(colourOf(names[1]), colourOf(names[0])) << "a second press lights none";

    Press("continueButton");
    WaitForScreen(ScreenEnums::HOME);
}

TEST_F(NewMixPopupTest, AManyCarEventNamesTheCarsThatItHasAndLeavesTheOtherNamesBlank) {
    StartAsReturningPlayer();
    // The page is shown by itself and filled through Initialize, so the scheduler's queue has no
    // part in its contents.
    const Ref<SceneObject> page = Show("announcements/ManyCarEvent");
    const auto event = std::make_shared<MultiCarTargetedMissionsDefinition>();
    event->TitleLocKey = "MISSION_SkyHigh_Title";
    event->CarNames = {"Skyvault Rally"};
    page->GetComponentInChildren<MultiCarTargetedMissionsTemplate>()->Initialize(event, {});
    const auto name = [&](const char* car) { return WaitFor(car)->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(name("car0"), "Skyvault Rally");
    // Places beyond the end of the list get an empty text, and the missing names are no error.
    EXPECT_EQ(name("car1"), "");
    EXPECT_EQ(name("car2"), "");
    EXPECT_EQ(TextOf("title"), Localise("MISSION_SkyHigh_Title"));
}

} // namespace
} // namespace Testing
