#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "carview/factory/car_factory.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_card.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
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
    KillAndRestart();
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    OpenEventList("Vastway City");
    const Rect chapters = ScreenRectOf(FindVisible("chapters"));
    EXPECT_GT(chapters.min.x, 200);
    EXPECT_NEAR(chapters.min.x, 2400 - chapters.Max().x, 2);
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
        float left = ScreenRectOf(cards.front()).min.x, right = ScreenRectOf(cards.front()).Max().x;
        for (const auto& card : cards) {
            left = std::min(left, ScreenRectOf(card).min.x);
            right = std::max(right, ScreenRectOf(card).Max().x);
        }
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
    EXPECT_EQ(TextOf("hubRivalRating"), "85");
}

TEST_F(RaceRoadTest, TheEventListsTipShowsOnTheFirstVisitAlone) {
    constexpr auto tip = tooltip::ToolTipId::ToolTip_EventSelectScreen_Event1;
    Restart();
    StartAsReturningPlayer([&] { ApplicationBehaviour::FTUEManager()->SetTooltipSeen(static_cast<int>(tip), false); });
    WaitForScreen(HOME);
    OpenEventList("Vastway City");
    ASSERT_TRUE(FindVisible(EnumName(tip))) << "the tip did not show on the first visit";
    Shot("event_select_tip");
    Press(FindVisible(EnumName(tip)));
    WaitUntilGone(EnumName(tip));

    PressBack();
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    OpenEventList("Vastway City");
    EXPECT_FALSE(FindVisible(EnumName(tip))) << "the tip came back on the next visit";
    EXPECT_TRUE(ApplicationBehaviour::FTUEManager()->HasTooltipBeenSeen(static_cast<int>(tip)));
}

/// A returning player who passed over the content download and owns a car whose model comes only with it.
class RaceRoadWithoutDownloadsTest : public JourneyTest {
protected:
    static constexpr int64_t DownloadedCar = 1101783079;

    RaceRoadWithoutDownloadsTest() { skipsContentDownload = true; }

    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        Service<Sandbox::GameServer>().GiveCar(DownloadedCar);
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
    const auto card = std::ranges::find_if(cards, [](const Ref<SceneObject>& shown) {
        return shown->GetComponent<CarRepresentationViewBehaviour>()->Data().APN() == DownloadedCar;
    });
    ASSERT_NE(card, cards.end());
    Press(*card);
    WaitForScreen(GARAGE_HUB, 60);
    Press("hubPlay");
    StepUntil("the race", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Gameplay); }, 60);
}

} // namespace
} // namespace Testing
