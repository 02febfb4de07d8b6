/*
 * Follows a returning player along the road to a digital race: the campaign, the event list, the
 * race, the car and, in the last test, the race itself. Several tests turn on the event list's
 * view, which the screen manager builds ahead and parks when the player leaves. They hold on to
 * the view's grid and compare it on the next visit, which tells a kept view from a fresh one, and
 * then check that the kept one shows the present state. Both fixtures end SetUp on the home
 * screen, and tests that need another window or an unseen tip restart from there.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/grid/grid_layout_view_behaviour.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/backend_manager.h"
#include "carview/factory/car_factory.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_card.h"
#include "frontend/race/challenge_interstitial.h"
#include "gamedata/careers/event_card_colours_definition.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/careers/chapter_card.h"
#include "sandbox/game_server/game_server.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;

class RaceRoadTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        WaitForScreen(HOME);
    }
};

TEST_F(RaceRoadTest, InAWideWindowChaptersThatFitStandInTheMiddle) {
    config.settings.window.width = 2400;
    // SetUp has already started the game at its usual width, so it has to come up again for the
    // new one.
    KillAndRestart();
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    OpenEventList("Vastway City");
    const Rect chapters = ScreenRectOf(FindVisible("chapters"));
    // The margin must be wide as well as even: chapters that filled the window would pass the
    // comparison below on their own.
    EXPECT_GT(chapters.min.x, 200);
    EXPECT_NEAR(chapters.min.x, 2400 - chapters.Max().x, 2);
}

TEST_F(RaceRoadTest, TheCarsToPickFromThatFitStandInTheMiddleOfAnyWindow) {
    for (const int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        config.settings.window.width = width;
        KillAndRestart();
        StartAsReturningPlayer();
        WaitForScreen(HOME);
        OpenEventList("Vastway City");
        Press(CardReading("eventCard", "Green Light"));
        WaitForScreen(RACE_SELECT);
        Press("play");
        WaitForScreen(PRE_RACE_CAR_SELECT);
        StepSeconds(0.5);
        Shot(Format("pre_race_car_select_{0}", width));
        const auto cards = FindAllVisible("carCard");
        // Without cards, left would stay at the window's width and right at 0, and both checks
        // below would pass with nothing shown.
        ASSERT_FALSE(cards.empty());
        // Each edge starts at the far side of the window, so the first card sets both and later
        // cards can only widen the span.
        float left = static_cast<float>(width), right = 0;
        for (const Ref<SceneObject>& card : cards) {
            left = std::min(left, ScreenRectOf(card).min.x);
            right = std::max(right, ScreenRectOf(card).Max().x);
        }
        // Being centred means something only for a row that leaves room: less than 1152 of 1920,
        // or 1440 of 2400.
        EXPECT_LT(right - left, 0.6f * static_cast<float>(width)) << "so few cards fill the row";
        // Cards from 710 to 1210 in a window of 1920 would leave 710 on either side, since 1920 -
        // 1210 = 710.
        EXPECT_NEAR(left, static_cast<float>(width) - right, 2) << "the cards stand aside";
    }
}

TEST_F(RaceRoadTest, TheEventListShowsTheChaptersWithOnlyTheFirstEventOpen) {
    Press("DigitalPlayButton");
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    StepSeconds(0.5);
    Shot("campaign_select");
    {
        // The careers' cards stand centred in the window together.
        const auto cards = FindAllVisible("careerCard");
        ASSERT_FALSE(cards.empty());
        // Both edges start from the first card, which is why the list must not be empty.
        float left = ScreenRectOf(cards.front()).min.x, right = ScreenRectOf(cards.front()).Max().x;
        for (const auto& card : cards) {
            left = std::min(left, ScreenRectOf(card).min.x);
            right = std::max(right, ScreenRectOf(card).Max().x);
        }
        // Takes the middle between the outermost edges, so cards from 400 to 1520 would have to
        // stand around 960.
        EXPECT_NEAR((left + right) * 0.5f, ScreenRectOf(FindVisible("careers")).Center().x, 2.f);
    }
    OpenEventList("Vastway City");
    Shot("event_select");
    EXPECT_EQ(TextOf("totalFlags"), "0/24");
    // Every picture the catalogue names has its art: each event's, which its card shows locked or not, each
    // career's thumbnail and pattern, and each car's brand.
    for (const auto& [id, event] : Catalogue().CareerEvents)
        EXPECT_TRUE(event.FeatureImage) << id;
    for (const auto& career : Catalogue().DigitalCareers) {
        // Compared both ways: a career that names a thumbnail must have the picture, and one that
        // names none must not. The background below follows the same rule.
        EXPECT_EQ(static_cast<bool>(career.CareerImage), !career.Thumbnail.empty()) << career.Thumbnail;
        EXPECT_EQ(static_cast<bool>(career.BackgroundImage), !career.Background.empty()) << career.Background;
    }
    for (const auto& [apn, car] : Catalogue().Cars)
        EXPECT_TRUE(car.BrandImage) << car.BrandImageName;
    EXPECT_EQ(FindAllVisible("eventFeature").size(), FindAllVisible("eventCard").size());
    EXPECT_GT(FindAllVisible("eventFeature").size(), 1u);

    Press(CardReading("eventCard", "Green Light"));
    WaitForScreen(RACE_SELECT);
    StepSeconds(1);
    Shot("race_select");
    // Pressing the card stores the event, and with no race won the first race is selected along
    // with it.
    EXPECT_EQ(DataManager::global().Get(Keys::SELECTED_EVENT), "D_C1_E1");
    EXPECT_EQ(DataManager::global().Get(Keys::SELECTED_RACE), "D_C1_E1_R1");

    Press("play");
    WaitForScreen(PRE_RACE_CAR_SELECT);
    StepSeconds(0.5);
    Shot("pre_race_car_select");
    EXPECT_EQ(TextOf("rivalRating"), "85");

    Press("carCard");
    WaitForScreen(GARAGE_HUB);
    StepSeconds(1);
    Shot("car_hub");
    // The same rival rating as on the car choice before it, so it was carried over to the hub.
    EXPECT_EQ(TextOf("hubRivalRating"), "85");
}

TEST_F(RaceRoadTest, TheEventListsTipShowsOnTheFirstVisitAloneAndThePressThatEndsItIsMadeToo) {
    constexpr auto tip = tooltip::ToolTipId::ToolTip_EventSelectScreen_Event1;
    Restart();
    // The restart drops the start made in SetUp. The callback marks the tip as unseen during the
    // new start, before the event list is opened.
    StartAsReturningPlayer([&] { ApplicationBehaviour::FTUEManager()->SetTooltipSeen(static_cast<int>(tip), false); });
    WaitForScreen(HOME);
    OpenEventList("Vastway City");
    ASSERT_TRUE(FindVisible(EnumName(tip))) << "the tip did not show on the first visit";
    Shot("event_select_tip");
    // Clicks a point of the window instead of pressing the card by its name, so that a tip lying
    // over the card and keeping the press would be noticed.
    Click(ScreenRectOf(CardReading("eventCard", "Green Light")).Center());
    StepSeconds(1);
    EXPECT_EQ(Screens().CurrentSetScreen(), "RACE_SELECT") << "the tip took the first press on the event";
    EXPECT_FALSE(FindVisible(EnumName(tip)));

    PressBack();
    WaitForScreen(EVENT_SELECT);
    // Goes right back to the campaign's choice, so that the list is opened a second time and not
    // merely returned to from the race.
    PressBack();
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    OpenEventList("Vastway City");
    EXPECT_FALSE(FindVisible(EnumName(tip))) << "the tip came back on the next visit";
    EXPECT_TRUE(ApplicationBehaviour::FTUEManager()->HasTooltipBeenSeen(static_cast<int>(tip)));
}

TEST_F(RaceRoadTest, AKeptEventListOpensAsAFreshOneWouldWithTheEventsAsTheyAreNow) {
    constexpr auto tip = tooltip::ToolTipId::ToolTip_EventSelectScreen_Event1;
    Restart();
    StartAsReturningPlayer([&] { ApplicationBehaviour::FTUEManager()->SetTooltipSeen(static_cast<int>(tip), false); });
    WaitForScreen(HOME);
    // The view must be waiting before the list is opened, or the test would be looking at a list
    // built on the spot.
    StepUntil("the event list built ahead", [this] { return Screens().HasParkedView(EVENT_SELECT); });
    // A finished event's banner is still playing, and the first visit's tip is up, when the player leaves.
    DataManager::global().Set(Keys::LAST_RACE_OF_EVENT_WON, std::string("Green Light"));
    OpenEventList("Vastway City");
    EXPECT_FALSE(Screens().HasParkedView(EVENT_SELECT)) << "the opening took it";
    // Serves as the view's identity: if the same object is found on the next visit, the view was
    // kept.
    const Ref<GridLayoutViewBehaviour> grid = FindVisible("chapters")->GetComponent<GridLayoutViewBehaviour>();
    const Ref<ChallengeAcceptScreenViewBehaviour> banner = FindComponent<ChallengeAcceptScreenViewBehaviour>();
    // Being found is not enough, because the banner's object can exist while it is switched off;
    // it has to be active.
    ASSERT_TRUE(banner && banner->GetObject().ActiveInHierarchy());
    ASSERT_TRUE(FindVisible(EnumName(tip)));
    EXPECT_EQ(TextOf("totalFlags"), "0/24");
    // Looks the card up by its name at each call, since a kept view may have filled its cards anew
    // in between.
    const auto secondOpen = [&] {
        return CardReading("eventCard", Nimbra::EventData("D_C1_E2").Name())
            ->GetComponent<GridLayoutItemBehaviour>()
            ->GetSelectable()
            ->Interactable();
    };
    EXPECT_FALSE(secondOpen());
    OpenScreen(HOME);
    // Leaving the list parks its view again, which is what the rest of the test depends on.
    EXPECT_TRUE(Screens().HasParkedView(EVENT_SELECT));

    // Meanwhile the first event is won.
    const std::vector<std::string> won = {"D_C1_E1_R1", "D_C1_E1_R2", "D_C1_E1_R3"};
    // The win goes to the server's player and, through the state update below, into the running
    // game, because no restart follows that would fetch it.
    Service<Sandbox::GameServer>().EditPlayer([&](Sandbox::PlayerState& player) { player.wonRaces = won; });
    ServerStateUpdate update;
    update.campaignUpdate.values = won;
    BackendManager::Instance()->OnStateUpdate(update);
    // While it waits, event cards are made ahead, unfilled, for a chapter card that is to show another chapter.
    const auto eventCards = [&] { return grid->GetObject().GetComponentsInChildren<EventCardBehaviour>(true); };
    // Cards made ahead have no data yet, which is how they are told from those that show an event.
    const auto filledCards = [&] {
        std::vector<Ref<EventCardBehaviour>> filled;
        std::ranges::copy_if(eventCards(), std::back_inserter(filled),
                             [](const auto& card) { return card->HasData(); });
        return filled;
    };
    const std::vector<Ref<EventCardBehaviour>> shownBefore = filledCards();
    // Eight events with three flags each make up the 24 in the header.
    ASSERT_EQ(shownBefore.size(), 8u);
    // The cards made ahead are counted on top of the eight already shown, hence 16.
    StepUntil("the event cards made ahead", [&] { return eventCards().size() == 16; });

    OpenEventList("Vastway City");
    ASSERT_EQ(FindVisible("chapters")->GetComponent<GridLayoutViewBehaviour>(), grid) << "the view was kept";
    // Compares the card objects themselves and leaves their order open: the same eight must be the
    // filled ones, so a card that was made ahead and is now in use would fail.
    EXPECT_TRUE(std::ranges::is_permutation(filledCards(), shownBefore))
        << "the chapters shown again filled their event cards anew";
    Shot("event_select_kept");
    EXPECT_FALSE(banner->GetObject().ActiveInHierarchy()) << "the banner played on the last visit";
    EXPECT_FALSE(FindVisible(EnumName(tip))) << "the tip was seen on the last visit";
    // The three races won bring the header from 0 to 3 of 24, and the first event's own card to
    // 3/3, by which it is found from here on.
    EXPECT_EQ(TextOf("totalFlags"), "3/24");
    EXPECT_TRUE(CardReading("eventCard", "3/3"));
    EXPECT_TRUE(secondOpen()) << "the next event is open";

    // Only an open event without flags glimmers and plays its attract, as on a fresh card, also on one that was
    // waiting for its attract when the view was parked.
    const auto glimmers = [&](const std::string& name) {
        // Inactive images are searched too, because a glimmer that is switched off must still be
        // found to be reported as off.
        for (const Ref<Image>& image : CardReading("eventCard", name)->GetComponentsInChildren<Image>(true))
            if (image->GetObject().Name() == "eventGlimmer")
                return image->GetObject().ActiveInHierarchy();
        // Throwing keeps a card without a glimmer from passing as one whose glimmer is dark.
        throw std::runtime_error("the event card has no glimmer");
    };
    const std::string second = Nimbra::EventData("D_C1_E2").Name();
    EXPECT_FALSE(glimmers("3/3")) << "the won event glimmered on the last visit";
    EXPECT_TRUE(glimmers(second));
    // Finds the animator again on each poll and reads its current state by name.
    const auto attracts = [&] {
        const Ref<Animator> animator = CardReading("eventCard", second)->GetComponent<Animator>();
        return animator->CurrentState().name == "Event_Attract";
    };
    StepUntil("the newly opened event's attract", attracts, 8);
    // Lets the attract pass, so that the list is left while the card waits for the next one. A
    // kept card must take up that wait again and not stay still.
    StepSeconds(0.9);
    OpenScreen(HOME);
    OpenEventList("Vastway City");
    StepUntil("its attract, once the list was left before it played again", attracts, 8);

    Press(CardReading("eventCard", second));
    WaitForScreen(RACE_SELECT);
    EXPECT_EQ(DataManager::global().Get(Keys::SELECTED_EVENT), "D_C1_E2");
}

TEST_F(RaceRoadTest, ARefilledEventCardShowsTheTemplatesColoursOnceAPatchTookItsEventsOwnAway) {
    // The first two events come with colours of their own for every part of both looks, finished and not.
    const auto own = std::make_shared<EventCardColoursDefinition>();
    for (Color* colour :
         {&own->CompletedGradientColor, &own->CompletedRestrictionColor, &own->CompletedFlagCounterColor,
          &own->CompletedGlimmerBackground, &own->CompletedGlimmerForeground, &own->CompletedPanel,
          &own->IncompleteGradientColor, &own->IncompleteRestrictionColor, &own->IncompleteFlagCounterColor,
          &own->IncompleteGlimmerBackground, &own->IncompleteGlimmerForeground, &own->IncompletePanel})
        *colour = Color{0.9f, 0.1f, 0.6f, 1};
    // P_C1 plays no part here; the first of these two events is won later and the second is not,
    // so between them they show the finished look and the unfinished one.
    const std::vector<std::string> events = {"D_C1_E1", "D_C1_E2"};
    for (const std::string& id : events)
        Catalogue().CareerEvents.at(id).EventCardColoursDef = own;
    StepUntil("the event list built ahead", [this] { return Screens().HasParkedView(EVENT_SELECT); });
    // Every colour of the two events' cards, hidden parts too.
    const auto looks = [&] {
        // Event, part and colour are joined in one string, so a failed comparison names the part
        // that differs.
        std::vector<std::string> seen;
        for (const std::string& id : events)
            for (const Ref<Graphic>& graphic :
                 CardReading("eventCard", Nimbra::EventData(id).Name())->GetComponentsInChildren<Graphic>(true))
                seen.push_back(id + " " + graphic->GetObject().Name() + " " + graphic->GetColor().ToHex());
        return seen;
    };
    OpenEventList("Vastway City");
    const Ref<GridLayoutViewBehaviour> grid = FindVisible("chapters")->GetComponent<GridLayoutViewBehaviour>();
    // Makes sure that the events' own colour reached the cards; without that, its absence later
    // would prove nothing.
    ASSERT_THAT(looks(), testing::Contains(testing::HasSubstr(own->IncompletePanel.ToHex())));
    OpenScreen(HOME);

    // Meanwhile a patch takes the events' colours away, and the first is won, so both looks show.
    auto patched = std::make_shared<Definitions>(Catalogue());
    for (const std::string& id : events)
        patched->CareerEvents.at(id).EventCardColoursDef = nullptr;
    // The changed copy takes the catalogue's place as a whole, while the parked view still holds
    // cards filled from the old one.
    SetCatalogue(patched);
    const std::vector<std::string> won = {"D_C1_E1_R1", "D_C1_E1_R2", "D_C1_E1_R3"};
    // The server's player and the running game are told of the win separately, as the game is not
    // restarted in between.
    Service<Sandbox::GameServer>().EditPlayer([&](Sandbox::PlayerState& player) { player.wonRaces = won; });
    ServerStateUpdate update;
    update.campaignUpdate.values = won;
    BackendManager::Instance()->OnStateUpdate(update);

    OpenEventList("Vastway City");
    ASSERT_EQ(FindVisible("chapters")->GetComponent<GridLayoutViewBehaviour>(), grid) << "the view was kept";
    Shot("event_select_kept_colours_taken");
    // Taken from the kept view before it is dropped, to be held against a fresh list below.
    const std::vector<std::string> kept = looks();
    // With no screens to keep, leaving the list lets its view go. This has to come before the way
    // home, which would otherwise park it.
    Screens().KeepViews({});
    OpenScreen(HOME);
    OpenEventList("Vastway City");
    // Another grid shows that the list was built anew, so the comparison is between two different
    // views.
    ASSERT_NE(FindVisible("chapters")->GetComponent<GridLayoutViewBehaviour>(), grid);
    EXPECT_EQ(kept, looks()) << "a fresh list shows otherwise";
}

TEST_F(RaceRoadTest, AKeptEventListsTipThatMayShowAgainStartsAtItsFirstStepAsOnAFreshList) {
    constexpr auto tip = tooltip::ToolTipId::ToolTip_EventSelectScreen_Event1;
    const auto setSeen = [&](bool seen) {
        ApplicationBehaviour::FTUEManager()->SetTooltipSeen(static_cast<int>(tip), seen);
    };
    Restart();
    StartAsReturningPlayer([&] { setSeen(false); });
    WaitForScreen(HOME);
    StepUntil("the event list built ahead", [this] { return Screens().HasParkedView(EVENT_SELECT); });
    OpenEventList("Vastway City");
    const Ref<GridLayoutViewBehaviour> grid = FindVisible("chapters")->GetComponent<GridLayoutViewBehaviour>();
    // A press where the bubble stands, over nothing that leads anywhere, ends the tip.
    Click(ScreenRectOf(WaitFor(std::string(EnumName(tip)) + "/bubble")).Center());
    // The click must have ended the tip before the list is left, so that the kept view is parked
    // with its tip walked through.
    WaitUntilGone(EnumName(tip));

    // The tip, walked through, may show again, as when the remembered tips are set back.
    PressBack();
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    // Set back only once the list is closed, so that the kept view meets the unseen tip when it
    // opens next.
    setSeen(false);
    OpenEventList("Vastway City");
    ASSERT_EQ(FindVisible("chapters")->GetComponent<GridLayoutViewBehaviour>(), grid) << "the view was kept";
    Shot("event_select_kept_tip");
    // The bubble was ended on the last visit, so a view that kept the tip's progress would open
    // without it.
    EXPECT_TRUE(FindVisible(std::string(EnumName(tip)) + "/bubble")) << "the tip shows its first step";
    EXPECT_TRUE(ApplicationBehaviour::FTUEManager()->HasTooltipBeenSeen(static_cast<int>(tip)))
        << "it is remembered as it shows";
}

/// A returning player who passed over the content download and owns a car whose model comes only with it.
class RaceRoadWithoutDownloadsTest : public JourneyTest {
protected:
    // Has to be a model that does not ship with the game; the test asserts this before it goes on.
    static constexpr int64_t DownloadedCar = 1101783082;

    RaceRoadWithoutDownloadsTest() { skipsContentDownload = true; }

    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        Service<Sandbox::GameServer>().GiveCar(DownloadedCar);
        // The car is given after a first start, and the game starts over so that it comes up with
        // the car in the player's garage.
        Restart();
        StartAsReturningPlayer();
        WaitForScreen(HOME);
    }
};

TEST_F(RaceRoadWithoutDownloadsTest, TheWayToARaceOffersTheDownloadAndThenRacesTheCarItBrings) {
    ASSERT_FALSE(ApplicationBehaviour::CarFactory()->AreAllCarAssetsAvailable(DownloadedCar));
    Press("DigitalPlayButton");
    WaitForScreen(CMS_POSTBOOT_SCREEN);
    Shot("race_road_download_offer");
    Press("download");
    // The download runs before the campaign's choice opens, which is why this wait has a longer
    // limit.
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION, 60);
    EXPECT_TRUE(ApplicationBehaviour::CarFactory()->AreAllCarAssetsAvailable(DownloadedCar));

    OpenEventList("Vastway City");
    Press(CardReading("eventCard", "Green Light"));
    WaitForScreen(RACE_SELECT);
    Press("play");
    WaitForScreen(PRE_RACE_CAR_SELECT);
    Step(2);
    Shot("pre_race_car_select_two_cars");
    const std::vector<Ref<SceneObject>> cards = FindAllVisible("carCard");
    // More than one car is on offer, so the card is found by its model and not by its place in the
    // row.
    const auto card = std::ranges::find_if(cards, [](const Ref<SceneObject>& shown) {
        return shown->GetComponent<CarRepresentationViewBehaviour>()->Data().APN() == DownloadedCar;
    });
    // Ends the test if the car is missing, because the iterator is dereferenced by the press
    // below.
    ASSERT_NE(card, cards.end());
    Press(*card);
    WaitForScreen(GARAGE_HUB, 60);
    Press("hubPlay");
    // Waits for the change of context and not for a screen, since that is what shows the race has
    // been entered with the downloaded car.
    StepUntil("the race", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Gameplay); }, 60);
}

} // namespace
} // namespace Testing
