/*
 * Checks the car stat card, the car detail screens and the saving of the card as a picture, by
 * stepping the front end and reading back texts, named objects, grabbed frames and written files.
 * The screens take their car from keys in the DataManager, so a test that needs a certain car sets
 * the key before it opens the screen. Most tests find the player already started by the fixture's
 * set-up; the milestone bars need the server's player edited first and so start the player
 * themselves. Saving runs on over many frames, so those tests wait for the file or the report
 * before they check it.
 */
#include "app/core/keys.h"
#include "engine/qt/qt_host.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/baseball_card.h"
#include "frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "platform/device.h"
#include "platform/files.h"
#include "progression/cardetail/metadata_milestone_card.h"
#include "sandbox/game_server/game_server.h"

#include <QImage>

namespace Testing {
namespace {
using enum ScreenEnums;

/// The width and height that a PNG file's header gives.
std::pair<uint32_t, uint32_t> PngSize(const Bytes& png) {
    // PNG stores its numbers with the highest byte first. Each byte is widened to 32 bits before
    // the shift, so the top one cannot run into an int's sign bit.
    const auto word = [&](size_t at) {
        return uint32_t(png.at(at)) << 24 | uint32_t(png.at(at + 1)) << 16 | uint32_t(png.at(at + 2)) << 8 |
               uint32_t(png.at(at + 3));
    };
    // The width follows the 8 bytes of signature and the first chunk's 4 bytes of length and 4 of
    // type, hence offset 16; the height is the next word.
    return {word(16), word(20)};
}

// The player is started in SetUp, so edits to the server's player made in a test's body come after
// the start. A test that needs them earlier has to derive from FrontendTest, as the milestone bars
// do.
class CarDetailTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        StartAsReturningPlayer();
    }

    /// The player's first car, with what it has done.
    static CarData RecordedCar(std::map<CarStats, float> stats) {
        // Works on a copy, so the replaced stats reach the returned car and not the inventory.
        // Needs a player who owns at least one car.
        CarInstanceData car = PlayerInventory::GetAllCarData({.IsInstance = true}).front().Instance();
        car.Stats = std::move(stats);
        return CarData(car);
    }

    // Reads the folder anew on each call, so it can be polled while a save runs. A folder that
    // does not exist yet counts as empty, where the iterator would throw.
    static std::vector<std::filesystem::path> SavedPictures() {
        std::vector<std::filesystem::path> pictures;
        const std::filesystem::path folder = Service<Platform::Device>().PicturesFolder();
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                pictures.push_back(entry.path());
        return pictures;
    }
};

/// Metres a second and metres that show as these miles an hour and miles.
constexpr float MetresPerSecond(double mph) {
    return static_cast<float>(mph / 2.23694);
}
constexpr float Metres(double miles) {
    return static_cast<float>(miles / 0.000621371);
}

TEST_F(CarDetailTest, TheStatCardShowsTheRecordWithRoundedSpeedsAndTheLastDigitsOfTheMiles) {
    struct Case {
        float topSpeedDigital;
        float topSpeedToy;
        float digitalMetres;
        float toyMetres;
        std::string mph;
        std::string odometer;
    };
    const Ref<BaseballCard> card = Show("UI/ViewPrefabs/BaseballCard")->GetComponent<BaseballCard>();
    // The rows pin the rounding. A half goes to the even number: 20.5 shows as 20 and 21.5 as 22.
    // The second row's toy speed of 3 is not added, which would give 24.5. Digital and toy miles
    // are added: 1000 + 234.5 is 1234.5, shown as 001234 with the fraction dropped, and 1234567.2
    // keeps its last six digits, 234567. In the third, 44.704 metres a second are 100 miles an
    // hour.
    for (const Case& row : {Case{MetresPerSecond(20.5), 0, Metres(1000), Metres(234.5), "20", "001234"},
                            Case{MetresPerSecond(21.5), MetresPerSecond(3), 0, Metres(1234567.2), "22", "234567"},
                            Case{44.704f, 0, 0, 0, "100", "000000"}}) {
        SCOPED_TRACE(row.mph);
        card->SetData(RecordedCar({{CarStats::TopSpeedD, row.topSpeedDigital},
                                   {CarStats::TopSpeedP, row.topSpeedToy},
                                   {CarStats::DistanceDrivenD, row.digitalMetres},
                                   {CarStats::DistanceDrivenP, row.toyMetres},
                                   {CarStats::RacesWonD, 3},
                                   {CarStats::TotalRacesD, 7}}));
        Step();
        EXPECT_EQ(TextOf("speed/value"), row.mph);
        // The odometer has one text for each digit, so the one-digit texts are joined in the order
        // they are listed. The race counts are single digits too and may land in front, which is
        // why just the end of the string is compared.
        std::string odometer;
        for (const std::string& digit : VisibleTexts())
            if (digit.size() == 1 && std::isdigit(digit[0]))
                odometer += digit;
        EXPECT_THAT(odometer, testing::EndsWith(row.odometer));
        EXPECT_EQ(TextOf("races/value"), "7");
        // The next value is one more than the record: 7 races lead to 8, and 3 wins to 4.
        EXPECT_EQ(TextOf("races/next"), "8");
        EXPECT_EQ(TextOf("wins/next"), "4");
    }
    Shot("stat_card");
}

TEST_F(CarDetailTest, TheStatCardTakesTheBackgroundOfTheRarity) {
    const Ref<BaseballCard> card = Show("UI/ViewPrefabs/BaseballCard")->GetComponent<BaseballCard>();
    for (const auto& [rarity, background] : {std::pair{CarRarities::Uncommon, "uncommon"},
                                             {CarRarities::Epic, "rare"},
                                             {CarRarities::Legendary, "qelvo"},
                                             {CarRarities::Classified, "special"}}) {
        const auto model =
            std::ranges::find(Catalogue().Cars, rarity, [](const auto& entry) { return entry.second.Rarity; });
        // A rarity without a model in the catalogue is passed over, so it goes unchecked rather
        // than failing.
        if (model == Catalogue().Cars.end())
            continue;
        card->SetData(CarData(model->first, CarInstanceType::Digital));
        Step();
        // Looks for all four backgrounds, since the same card is filled again in each pass and one
        // left over from the pass before would show here.
        for (const char* name : {"uncommon", "rare", "qelvo", "special"})
            EXPECT_EQ(static_cast<bool>(FindVisible(name)), std::string_view(name) == background) << name;
    }
}

TEST_F(CarDetailTest, TheGarageCarsStatCardIsSavedAsASquarePicture) {
    const std::string carId = PlayerInventory::GetAllCarData({.IsInstance = true}).front().InstanceID();
    // Set before the screen opens, so that the picture and the reports can be matched to this car.
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, carId);
    OpenScreen(METADATA);
    Shot("car_detail");
    Press("share");
    Press("share");
    StepUntil("the save", [] { return !SavedPictures().empty(); });
    // The wait ends at the first file. Another second gives a second picture the time to turn up
    // before the files are counted.
    StepSeconds(1);
    const std::vector<std::filesystem::path> pictures = SavedPictures();
    ASSERT_EQ(pictures.size(), 1u) << "the second press came while the first was on show";
    const std::optional<Bytes> png = Platform::Files::ReadBytes(pictures.front());
    ASSERT_TRUE(png);
    EXPECT_EQ(PngSize(*png), std::pair(1080u, 1080u));
    // The car's card in it shows the car's picture, as on screen: pixels of the car's paint in the card's picture.
    const QImage saved = QImage::fromData(png->data(), static_cast<int>(png->size()), "PNG");
    const Color paint = Catalogue().Cars.at(PlayerInventory::TryGetCarInstanceById(carId)->APN).CarColour1;
    int painted = 0;
    // Samples every second pixel both ways over 480 by 370 pixels, which makes 240 × 185 = 44,400
    // samples, of which more than 500 must have the paint's colour.
    for (int y = 200; y < 570; y += 2)
        for (int x = 70; x < 550; x += 2) {
            const QColor seen = saved.pixelColor(x, y);
            // Adds up the differences of the three channels, each from 0 to 1, so slightly shaded
            // paint still counts.
            painted +=
                std::abs(seen.redF() - paint.r) + std::abs(seen.greenF() - paint.g) + std::abs(seen.blueF() - paint.b) <
                0.15f;
        }
    EXPECT_GT(painted, 500) << "the card's picture is empty";
    // A match on one element also checks that there was a single report, although share was
    // pressed twice.
    EXPECT_THAT(Reported("sharestats", "savesuccess"), testing::ElementsAre("true"));
    EXPECT_THAT(Reported("sharestats", "qelvo"), testing::ElementsAre(carId));
}

TEST_F(CarDetailTest, TheSavedCardsPreviewNeverShowsAsABlankCard) {
    OpenScreen(METADATA);
    WaitUntilSettled();
    // Takes the place as a fraction of the frame, so it holds for any window size; both fractions
    // must stay below 1 to hit a pixel.
    const auto white = [](const QImage& frame, double x, double y) {
        const QColor seen = frame.pixelColor(static_cast<int>(x * frame.width()), static_cast<int>(y * frame.height()));
        return seen.redF() > 0.95 && seen.greenF() > 0.95 && seen.blueF() > 0.95;
    };
    Press("share");
    int blank = 0;
    int previewed = 0;
    // An upper limit on frames; the loop normally ends earlier, once a preview has been seen and
    // has gone.
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        const QImage shown = Service<QtHost>().Grab();
        // Once the flash has faded, the middle of the window is the preview: the card, or a blank card.
        if (white(shown, 0.05, 0.5))
            continue;
        // Counted before the preview is looked up, so a white middle counts even in a frame where
        // no preview is found. The bool adds 0 or 1.
        blank += white(shown, 0.5, 0.5);
        const bool previewing = static_cast<bool>(FindVisible("preview"));
        // Before the first preview frame its absence means nothing yet, so the loop goes on.
        if (previewed > 0 && !previewing)
            break;
        previewed += previewing;
    }
    EXPECT_EQ(blank, 0) << "frames with the preview's white frame and no picture in it";
    // Without this, a run in which no preview ever came up could pass with no blank frames.
    EXPECT_GT(previewed, 0);
}

TEST_F(CarDetailTest, ASaveGoesOnAndIsReportedWhenTheScreenIsLeft) {
    // No car has this id, so the screen must fall back to the first owned car and write its id to
    // the key.
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, "a car that is gone");
    OpenScreen(METADATA);
    EXPECT_EQ(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA),
              PlayerInventory::GetAllCarData({.IsInstance = true}).front().InstanceID())
        << "an owned car takes the place of one that is gone";
    Press("share");
    // Back follows the share press directly, so the screen is left while the save is still under
    // way.
    PressBack();
    StepUntil("the report", [] { return !Reported("sharestats", "savesuccess").empty(); });
    EXPECT_EQ(SavedPictures().size(), 1u);
    // Runs on after the report, so that anything the finished save still sets off without its
    // screen happens inside this test.
    StepSeconds(2);
}

TEST_F(CarDetailTest, TheDetailsPanelClosesByBackBeforeTheScreenDoes) {
    OpenScreen(METADATA);
    EXPECT_FALSE(FindVisible("closeDetails"));
    Press("details");
    Shot("car_detail_panel");
    PressBack();
    Step(2);
    EXPECT_FALSE(FindVisible("closeDetails"));
    // Back was used up by the panel; the screen under it must still be there.
    EXPECT_TRUE(IsOnScreen(METADATA));
    // Opens the panel again, both to show that closing it by Back leaves it usable and to try its
    // own button.
    Press("details");
    Press("closeDetails");
    EXPECT_FALSE(FindVisible("closeDetails"));
}

TEST_F(CarDetailTest, TheDetailsPanelTellsTheCarsSeasonColourReleasesAndDesigners) {
    const int64_t unowned = PlayerInventory::GetAllCarData({.IsInstance = false}).front().APN();
    // This key feeds the unowned screen; the owned one is opened without a car being chosen for it
    // here.
    DataManager::global().Set(Keys::METADATA_UNOWNED_CARDATA, CarData(unowned, CarInstanceType::Digital));
    const struct {
        ScreenEnums screen;
        std::vector<std::string> facts;
    } cases[] = {
        {METADATA, {"Ignition", "Lagoon Teal", "03/15/2026", "1994", "Ines Marlowick", "Priya Vandersel"}},
        {UNOWNED_METADATA, {"Ignition", "Bubblegum Pink", "03/15/2026", "2001", "Tobin Achterby", "Kenji Oakhollow"}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(EnumName(each.screen));
        OpenScreen(each.screen);
        Press("details");
        Shot(std::string("details_") + EnumName(each.screen));
        // Each fact may stand anywhere among the visible texts; its place in the panel is not
        // checked.
        for (const std::string& fact : each.facts)
            EXPECT_THAT(VisibleTexts(), testing::Contains(fact));
        Press("closeDetails");
    }
}

TEST_F(CarDetailTest, TheMilestonesFillTheCardsInTheOrderOfTheirNames) {
    OpenScreen(METADATA);
    Press("details");
    std::vector<std::string> shown;
    // The panel may have more cards than the car has milestones, so cards without data are
    // skipped.
    for (const Ref<MetaDataMilestoneCard>& card :
         WaitFor("milestones")->GetComponentsInChildren<MetaDataMilestoneCard>(true))
        if (card->HasData())
            shown.push_back(card->Data().ID());
    std::vector<std::string> ids;
    const CarData car = PlayerInventory::GetAllCarData({.IsInstance = true}).front();
    for (const auto& [id, milestone] : car.Milestones())
        ids.push_back(id);
    std::ranges::sort(ids);
    // Compares whole lists, so a missing, doubled or misplaced milestone fails alike.
    EXPECT_EQ(shown, ids);
}

TEST_F(CarDetailTest, ComingBackTheCarsCardShowsWholeFromTheScreensFirstFrame) {
    OpenScreen(METADATA);
    OpenScreen(CREDITS);
    WaitUntilSettled();
    // Asks for the change directly and steps by hand, so that the loop below can look at each
    // frame in which the screen comes in.
    Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::SetScreen,
                                                     METADATA, nullptr);
    int seen = 0;
    // Stops when the screen has arrived or after 120 frames, which is why the arrival is checked
    // again after the loop.
    for (int frame = 0; frame < 120 && !IsOnScreen(METADATA); ++frame) {
        Step();
        const Ref<IUIScreenController> top = Screens().GetCurrentTopScreen();
        // Passes over frames in which another screen is on top or this one has no visible view.
        // The order matters: each test relies on the pointer checked before it.
        if (!top || top->ScreenID() != EnumName(METADATA) || !top->BaseView() || !top->BaseView()->Visible())
            continue;
        // Fainter than this is the screen readying out of sight.
        if (ValueAs<float>(top->BaseView()->GetObject().GetPeer()->Get("opacity")) < 0.01f)
            continue;
        ++seen;
        const Ref<SceneObject> plate = FindVisible("namePlate");
        const Ref<SceneObject> picture = FindVisible("thumbnail");
        // Stops the test here, as the lines below read through both references.
        ASSERT_TRUE(plate && picture) << DescribeScreen();
        EXPECT_GT(plate->GetRect().Size().x, 0) << "the name without its plate, frame " << frame;
        EXPECT_TRUE(ValueAs<bool>(picture->GetPeer()->Get("ready"))) << "no car picture, frame " << frame;
    }
    EXPECT_TRUE(IsOnScreen(METADATA));
    // If every frame had been skipped, the checks in the loop would have passed without running.
    EXPECT_GT(seen, 0) << "the screen never faded in";
}

/// A player whose cars have raced a while.
class CarMilestoneBarsTest : public FrontendTest {};

TEST_F(CarMilestoneBarsTest, TheDetailsPanelShowsEachBarUpToItsNextThreshold) {
    // The record is written on the server before the player starts, so the cars arrive with it.
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        for (auto& car : player.ownedCars) {
            car.stats.Set("TotalRacesD", 12);
            car.stats.Set("DistanceDrivenD", Metres(7.6));
            car.stats.Set("PerfectCornersD", 5);
            car.stats.Set("BoostsUsedD", 520);
        }
    });
    StartAsReturningPlayer();
    OpenScreen(METADATA);
    Press("details");
    Shot("car_detail_milestone_bars");
    // 7.6 miles read as "7 / 20" while the bar stands at 0.38: the text drops the fraction, the
    // bar keeps it, and the tolerance of 0.01 tells that from 7 / 20 = 0.35. 520 boosts stop at
    // "400 / 400" and a full bar. No stunts were set, which counts as 0.
    for (const auto& [bar, shown, fill] : {std::tuple("races", "12 / 30", 12.f / 30),
                                           {"driven", "7 / 20", 7.6f / 20},
                                           {"corners", "5 / 25", 5.f / 25},
                                           {"boosts", "400 / 400", 1.f},
                                           {"stunts", "0 / 5", 0.f}}) {
        EXPECT_EQ(TextOf(fmt::format("milestoneBars/{}/total", bar)), shown) << bar;
        EXPECT_NEAR(FindVisible(fmt::format("milestoneBars/{}/bar", bar))->GetComponent<Image>()->Fill(), fill, 0.01)
            << bar;
    }
}

TEST_F(CarDetailTest, AnUnownedCarShowsItsDetailsAndLeadsToTheShop) {
    StandInFor(SHOP);
    const int64_t apn = PlayerInventory::GetAllCarData({.IsInstance = false}).front().APN();
    DataManager::global().Set(Keys::METADATA_UNOWNED_CARDATA, CarData(apn, CarInstanceType::Digital));
    OpenScreen(UNOWNED_METADATA);
    Shot("unowned_car");
    EXPECT_TRUE(FindVisible("earnBlueprints"));
    Press("store");
    WaitForScreen(SHOP);
    // The shop button hands the wanted section on through this key.
    EXPECT_EQ(DataManager::global().Get(Keys::SHOP_SELECTED_SECTION), 3);

    // The same model once more, now as a toy, so that just the kind of car differs from the first
    // half.
    DataManager::global().Set(Keys::METADATA_UNOWNED_CARDATA, CarData(apn, CarInstanceType::Physical));
    OpenScreen(UNOWNED_METADATA);
    EXPECT_FALSE(FindVisible("earnBlueprints")) << "a toy car is gained by scanning it";
    EXPECT_FALSE(FindVisible("store"));
}

} // namespace
} // namespace Testing
