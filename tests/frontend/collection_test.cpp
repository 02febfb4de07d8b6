/*
 * Opens the car collection against the sandbox game server and checks which cars its cards show,
 * how sorting, filters and scrolling change them, and how a view that was kept or built ahead
 * catches up with the player's cars. SetUp leaves the player with held cars, one scanned toy and
 * blueprints of a model not held; tests reach the last two through the members toy and unowned.
 * ShownCars and the helpers built on it see only visible cards, while ListedCount and FilledCards
 * reach further. Server edits arrive by a restart, or by SendCars when the running view must
 * survive.
 */
#include "app/core/keys.h"
#include "backend/save/general_save.h"
#include "carview/factory/car_factory.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "frontend/cards/car_card.h"
#include "frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"

namespace Testing {
namespace {
using enum ScreenEnums;
using State = CarData::CarState;

class CollectionTest : public FrontendTest {
protected:
    /// The player owns a digital car of every series and has scanned one toy car.
    void SetUp() override {
        FrontendTest::SetUp();
        StartAsReturningPlayer();
        std::map<CarSeries, int64_t> bySeries;
        // try_emplace keeps the first model met for a series and ignores later ones, so the map
        // ends with one model per series.
        for (const auto& [apn, car] : Catalogue().Cars)
            bySeries.try_emplace(car.Series, apn);
        // A model the returning player already has is passed over, so these gifts add no second
        // copy of it.
        for (const auto& [series, apn] : bySeries)
            if (PlayerInventory::GetAllCarData({.IsInstance = true, .Apn = apn}).empty())
                Service<Sandbox::GameServer>().GiveCar(apn);
        // The map is ordered by series, so this is the model of the lowest one. The player holds a
        // copy of it already, which makes the toy a second instance of the same model.
        toy = bySeries.begin()->second;
        Service<Sandbox::GameServer>().GiveCar(toy, "04A1B2C3D4E5F6");
        // There is no break, so the last model in the catalogue's order that was not picked for
        // its series is the one that stays. If all were picked, unowned would remain 0.
        for (const auto& [apn, car] : Catalogue().Cars)
            if (std::ranges::find(bySeries | std::views::values, apn) ==
                std::ranges::end(bySeries | std::views::values))
                unowned = apn;
        // Blueprints are kept among the currencies, under the number of the model they belong to.
        Service<Sandbox::GameServer>().EditPlayer(
            [this](Sandbox::PlayerState& player) { player.currencies[unowned] = 2; });
        // The gifts and the blueprints exist only on the server until the game starts again and
        // loads them.
        Restart();
        StartAsReturningPlayer();
        StandInFor(UNOWNED_METADATA);
        StandInFor(GARAGE_HUB);
    }

    // Copies the data of the visible cards in the order in which they are found, which need not be
    // the grid's; use CarsInOrder where the order matters.
    std::vector<CarData> ShownCars() const {
        std::vector<CarData> cars;
        for (const Ref<SceneObject>& card : FindAllVisible("carCard"))
            cars.push_back(card->GetComponent<CarRepresentationViewBehaviour>()->Data());
        return cars;
    }

    // A multiset leaves the order out of a comparison but keeps duplicates: a digital car and a
    // toy of model 7 give {7, 7}, so a missing copy is noticed.
    static std::multiset<int64_t> Models(const std::vector<CarData>& cars) {
        std::multiset<int64_t> models;
        for (const CarData& car : cars)
            models.insert(car.APN());
        return models;
    }
    std::multiset<int64_t> ShownModels() const { return Models(ShownCars()); }

    /// Also those of a view that waits out of sight.
    static std::vector<Ref<CarRepresentationViewBehaviour>> FilledCards() {
        std::vector<Ref<CarRepresentationViewBehaviour>> filled;
        // FindAllVisible finds no card in a view that is parked, so this walks down from the root
        // objects and passes true to take in inactive ones. Cards that have no car yet are left
        // out.
        for (const Ref<SceneObject>& root : AllRootObjects())
            for (const Ref<CarRepresentationViewBehaviour>& card :
                 root->GetComponentsInChildren<CarRepresentationViewBehaviour>(true))
                if (card->GetObject().Name() == "carCard" && card->HasData())
                    filled.push_back(card);
        return filled;
    }

    /// Also the cars out of view.
    int ListedCount() const { return FindComponent<GridLayoutViewBehaviour>()->ActiveItemCount(); }

    // A car counts as held in either of two states, Owned or Scanned. Leaving out Scanned would
    // lose the toys.
    static std::vector<CarData> Owned() {
        return PlayerInventory::GetAllCarData({.States = {State::Owned, State::Scanned}});
    }

    // The filter panel must be open. A press moves the filter on by one state and the states go
    // round: from "All", two presses on "series" reach "Series C" and four more lead back to
    // "All". Nothing is applied here.
    void PressFilter(std::string_view filter, int times) {
        for (int press = 0; press < times; ++press)
            Press(std::string(filter) + "/button");
    }

    /// The shown cards' cars, in the grid's order.
    std::vector<CarData> CarsInOrder() const {
        std::vector<CarData> cars = ShownCars();
        // Sorts by the index of the card that shows the car. The index is looked up among the
        // visible cards during the sort, so the grid must not change between reading the cars and
        // sorting them.
        std::ranges::sort(cars, {}, [this](const CarData& car) { return GridIndexOf(car); });
        return cars;
    }
    int GridIndexOf(const CarData& car) const {
        for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
            const Ref<CarRepresentationViewBehaviour> view = card->GetComponent<CarRepresentationViewBehaviour>();
            // Two copies of one model share the APN, so the instance id has to match as well;
            // otherwise the toy could be given the index of the digital car.
            if (view->Data().APN() == car.APN() && view->Data().InstanceID() == car.InstanceID())
                return view->GridIndex;
        }
        // Below any real index, so a car without a visible card sorts to the front.
        return -1;
    }

    /// Whether the card's shine, power line or milestone glimmer shows: only then does it follow the clock.
    bool FollowsClock(const Ref<SceneObject>& card) {
        // Compares the card's own time before and after three steps. The steps move the whole game
        // on, so a caller that loops over cards sees it a little later at each one.
        const double before = ValueAs<double>(card->GetPeer()->Get("time"));
        Step(3);
        return ValueAs<double>(card->GetPeer()->Get("time")) != before;
    }

    int64_t toy = 0;
    /// A car of which the player has blueprints only.
    int64_t unowned = 0;
};

TEST_F(CollectionTest, ListsTheCollectionAndNarrowsItOnlyWhenTheFiltersAreApplied) {
    OpenScreen(GARAGE_CAR_SELECT);
    Shot("collection");
    const size_t owned = Owned().size();
    ASSERT_GE(owned, 3u);
    // The label has the form "Toy cars 1/N". Cutting it at the slash keeps the size of the
    // catalogue out of the comparison.
    EXPECT_EQ(TextOf("toyCount").substr(0, TextOf("toyCount").find('/')), "Toy cars 1");
    EXPECT_GT(ListedCount(), owned) << "the cars still to collect show too";

    Press("showUnowned");
    Step(2);
    EXPECT_EQ(ListedCount(), owned);
    // ListedCount also includes cars out of view, while ShownCars counts visible cards. Both equal
    // the number of held cars, so none of them lacks a card.
    EXPECT_EQ(ShownCars().size(), owned);
    for (const CarData& car : ShownCars())
        EXPECT_TRUE(car.State() == State::Owned || car.State() == State::Scanned);

    Press("openFilters");
    PressFilter("series", 2);
    EXPECT_EQ(TextOf("series/button"), "Series C");
    Shot("collection_filters");
    Press("closeFilters");
    EXPECT_EQ(ShownCars().size(), owned) << "nothing changes before the filters are applied";

    Press("openFilters");
    // The series was chosen before the panel was closed and is not pressed again, so the single
    // car of Series C also shows that closing keeps a choice that was not applied.
    Press("applyFilters");
    EXPECT_FALSE(FindVisible("applyFilters")) << "applying closes the panel";
    const std::vector<CarData> shown = ShownCars();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().Series(), CarSeries::C);

    Press("openFilters");
    PressFilter("series", 4);
    EXPECT_EQ(TextOf("series/button"), "All") << "the states go round";
    // With the series back at "All", the source filter alone narrows the list, and only the
    // scanned toy may be left.
    PressFilter("source", 2);
    Press("applyFilters");
    ASSERT_EQ(ShownCars().size(), 1u);
    EXPECT_EQ(ShownCars().front().APN(), toy);
}

TEST_F(CollectionTest, ASecondCopyOfAToyAddsNoModelToTheToyCount) {
    OpenScreen(GARAGE_CAR_SELECT);
    const std::string oneCopy = TextOf("toyCount");
    EXPECT_EQ(oneCopy.substr(0, oneCopy.find('/')), "Toy cars 1");

    // The same model under another tag: a second instance, but not a second model. The inventory
    // then counts 2 toys while the label must stay as it was with one.
    Service<Sandbox::GameServer>().GiveCar(toy, "04A1B2C3D4E5F7");
    Restart();
    StartAsReturningPlayer();
    StandInFor(UNOWNED_METADATA);
    StandInFor(GARAGE_HUB);
    OpenScreen(GARAGE_CAR_SELECT);
    ASSERT_EQ(PlayerInventory::PhysicalCarCount(), 2);
    EXPECT_EQ(TextOf("toyCount"), oneCopy) << "both copies are cards of their own, but one model of the collection";
}

TEST_F(CollectionTest, OnlyTheCarsThatThePlayerHoldsShowARefuelCountdown) {
    OpenScreen(GARAGE_CAR_SELECT);
    StepSeconds(0.5);
    // Without listed cars that the player does not hold, the loop below could not show that those
    // have no countdown.
    ASSERT_GT(ListedCount(), Owned().size());
    for (const Ref<SceneObject>& countdown : FindAllVisible("countdown")) {
        const CarData car = countdown->GetComponentInParent<CarRepresentationViewBehaviour>()->Data();
        EXPECT_TRUE(car.State() == State::Owned || car.State() == State::Scanned) << car.APN();
    }
}

TEST_F(CollectionTest, ACarThePlayerDoesNotHoldShowsNoFuelRowAlsoInACollectionBuiltAhead) {
    WaitForScreen(HOME);
    StepUntil("the collection built ahead", [this] { return Screens().HasParkedView(GARAGE_CAR_SELECT); });
    // The parked view gets time to run before it opens, so that a fuel row left showing by the
    // filling out of sight would be caught.
    StepSeconds(3);
    OpenScreen(GARAGE_CAR_SELECT);
    StepSeconds(0.5);
    int unheld = 0;
    for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
        const CarData car = card->GetComponent<CarRepresentationViewBehaviour>()->Data();
        const bool held = car.State() == State::Owned || car.State() == State::Scanned;
        unheld += held ? 0 : 1;
        // The row is judged by its opacity: 1 for a held car and 0 for one that is not. The state
        // in the message tells which case failed.
        EXPECT_EQ(ValueAs<double>(card->FindChild("face/fuel")->GetPeer()->Get("opacity")), held ? 1 : 0)
            << car.APN() << " in state " << static_cast<int>(car.State());
    }
    // Fails if all visible cards were of held cars, as the case in question would then not have
    // been checked.
    EXPECT_GT(unheld, 0);
}

TEST_F(CollectionTest, OnlyACardWhoseShinePowerLineOrMilestoneGlimmerShowsFollowsTheClock) {
    OpenScreen(GARAGE_CAR_SELECT);
    // Compares, card by card, whether its time moves with what the given rule says for its car.
    // The count at the end makes sure that the rule held for at least one card; with none, a clock
    // that stands still everywhere would pass.
    const auto expectFollowing = [&](const char* when, const std::function<bool(const CarData&)>& follows) {
        int following = 0;
        for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
            const CarData car = card->GetComponent<CarRepresentationViewBehaviour>()->Data();
            EXPECT_EQ(FollowsClock(card), follows(car))
                << when << ": " << car.APN() << " in state " << static_cast<int>(car.State());
            following += follows(car) ? 1 : 0;
        }
        EXPECT_GT(following, 0) << when;
    };
    // Every car of the player's shines until the first press anywhere; a scanned toy's power line pulses always.
    expectFollowing("before a press", [](const CarData& car) {
        return car.State() == State::Owned || car.State() == State::Scanned || car.HasMilestoneToClaim();
    });
    // The press hits a corner of the window and needs no card. Afterwards an owned car without a
    // milestone must stand still, while a scanned toy still follows the clock.
    Click({5, 5});
    expectFollowing("after a press",
                    [](const CarData& car) { return car.State() == State::Scanned || car.HasMilestoneToClaim(); });
}

TEST_F(CollectionTest, EveryCardShowsTheBrandOfItsOwnCarAlsoWhenTheGridHandsItAnother) {
    OpenScreen(GARAGE_CAR_SELECT);
    const auto expectBrands = [this](const char* when) {
        for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
            const CarData car = card->GetComponent<CarRepresentationViewBehaviour>()->Data();
            // Checked first because the comparison of sprites below would also pass if the car had
            // no image and the card showed none.
            ASSERT_TRUE(car.BrandImage()) << car.APN();
            EXPECT_TRUE(card->FindChild("face/brandPlate")->ActiveSelf()) << when << car.APN();
            EXPECT_EQ(card->FindChild("face/brandPlate/brandLogo")->GetComponent<Image>()->GetSprite(),
                      car.BrandImage())
                << when << car.APN();
            EXPECT_EQ(card->FindChild("face/brandName")->GetComponent<Text>()->GetText(), car.ManufacturerName())
                << when;
        }
    };
    WaitFor("sortDropdown")->GetComponent<Dropdown>()->SetValue(0);
    Step(2);
    expectBrands("first sort ");
    // Lists the models as the cards are found, without sorting by grid index. A changed list
    // therefore tells that cards were handed other cars, which is the case that the second check
    // is about.
    const auto order = [this] {
        std::vector<int64_t> models;
        for (const CarData& car : ShownCars())
            models.push_back(car.APN());
        return models;
    };
    const std::vector<int64_t> before = order();
    WaitFor("sortDropdown")->GetComponent<Dropdown>()->SetValue(3);
    Step(2);
    // If the second sort left the cards as they were, the check after it would only repeat the
    // first, so the test stops here.
    ASSERT_NE(order(), before) << "the cards show other cars";
    expectBrands("second sort ");
}

// Runs its tests once for each window size, given as width and height.
class CollectionWindowTest : public CollectionTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size is set in the constructor because GoogleTest builds the fixture before it calls
    // SetUp, where the game is started. std::tie writes both halves of the pair straight into the
    // settings.
    CollectionWindowTest() { std::tie(config.settings.window.width, config.settings.window.height) = GetParam(); }
};

TEST_P(CollectionWindowTest, TheNamePlateEndsWhereTheNameEndsAlsoWhenTheGridHandsTheCardAnother) {
    OpenScreen(GARAGE_CAR_SELECT);
    const auto expectPlates = [this](const char* when) {
        std::set<float> widths;
        for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
            const Vec2 ink = card->FindChild("face/nameInk")->GetRect().Size();
            const Vec2 plate = card->FindChild("face/namePlateSpot/namePlate")->GetRect().Size();
            EXPECT_GT(ink.x, 0) << when;
            // Plate and text may differ by up to half a unit, which leaves room for rounding but
            // not for a plate that kept the width of the name before.
            EXPECT_NEAR(plate.x, ink.x, 0.5f) << when;
            EXPECT_NEAR(plate.y, ink.y, 0.5f) << when;
            // Rounding keeps tiny differences from counting as other lengths: 120.1 and 120.3 both
            // go in as 120. More than one entry is needed, or a plate of fixed width could pass.
            widths.insert(std::round(ink.x));
        }
        EXPECT_GT(widths.size(), 1u) << when << "names of other lengths take plates of other widths";
    };
    WaitFor("sortDropdown")->GetComponent<Dropdown>()->SetValue(0);
    Step(3);
    expectPlates("first sort ");
    WaitFor("sortDropdown")->GetComponent<Dropdown>()->SetValue(3);
    Step(3);
    expectPlates("second sort ");
    // The size is part of the picture's name, so the runs with different windows do not write to
    // the same one.
    Shot(fmt::format("collection_name_plates_{}x{}", GetParam().first, GetParam().second));
}

// The generator names the runs after their size, such as 1920x1080. GoogleTest accepts only
// letters, digits and underscores there, so the separator is an x.
INSTANTIATE_TEST_SUITE_P(, CollectionWindowTest, testing::Values(std::pair{1920, 1080}, std::pair{1280, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_F(CollectionTest, EveryCardDrawsTheStarsOfItsOwnRankAlsoWhenTheGridHandsItAnother) {
    OpenScreen(GARAGE_CAR_SELECT);
    const auto expectStars = [this](const char* when) {
        std::set<int> ranks;
        for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
            const CarData car = card->GetComponent<CarRepresentationViewBehaviour>()->Data();
            // There are five places, so a rank above that is drawn as five: rank 7 is compared as
            // 5.
            const int rank = std::min(car.Rank(), 5);
            ranks.insert(rank);
            // The grid's cards draw their stars as two lines, the five places and the lit ones over them.
            const Ref<SceneObject> stars = card->FindChild("face/rank");
            // The single star objects must be transparent, or they would show together with the
            // two lines of text.
            EXPECT_EQ(ValueAs<double>(stars->FindChild("places/place0")->GetPeer()->Get("opacity")), 0) << when;
            // Sizes are in bytes, not characters. The star takes three bytes in UTF-8, so the dark
            // line has 15, and the lit line of a car of rank 2 has 6.
            EXPECT_EQ(ValueAs<std::string>(stars->FindChild("darkStars")->GetPeer()->Get("text")).size(),
                      5 * std::string_view("\ue838").size())
                << when;
            const Ref<SceneObject> lit = stars->FindChild("litStars");
            // At rank 0 the lit line must be hidden as well as empty, also on a card that showed a
            // ranked car before.
            EXPECT_EQ(ValueAs<bool>(lit->GetPeer()->Get("visible")), rank > 0) << when << car.APN();
            EXPECT_EQ(ValueAs<std::string>(lit->GetPeer()->Get("text")).size(),
                      rank * std::string_view("\ue838").size())
                << when << car.APN() << " of rank " << rank;
        }
        EXPECT_GT(ranks.size(), 1u) << when << "cards of more than one rank show";
    };
    WaitFor("sortDropdown")->GetComponent<Dropdown>()->SetValue(0);
    Step(2);
    expectStars("first sort ");
    WaitFor("sortDropdown")->GetComponent<Dropdown>()->SetValue(3);
    Step(2);
    expectStars("second sort ");
}

TEST_F(CollectionTest, TheChosenSortIsKeptForTheNextVisit) {
    OpenScreen(GARAGE_CAR_SELECT);
    const Ref<Dropdown> sort = WaitFor("sortDropdown")->GetComponent<Dropdown>();
    // The dropdown starts from the saved order, so the test does not depend on what that order is.
    EXPECT_EQ(sort->GetValue(), ApplicationBehaviour::GeneralSave()->GarageCarSortOrder());
    sort->SetValue(4);
    Step();
    EXPECT_EQ(ApplicationBehaviour::GeneralSave()->GarageCarSortOrder(), 4);

    // Going to another screen and back makes the collection open a second time, where it has to
    // take up the saved value.
    OpenScreen(CREDITS);
    OpenScreen(GARAGE_CAR_SELECT);
    EXPECT_EQ(WaitFor("sortDropdown")->GetComponent<Dropdown>()->GetValue(), 4);
}

TEST_F(CollectionTest, TheChosenSortStandsOutInTheOpenListAndMovesWithTheNextChoice) {
    OpenScreen(GARAGE_CAR_SELECT);
    const Ref<Dropdown> sort = WaitFor("sortDropdown")->GetComponent<Dropdown>();
    // Parsed and written back to get the same form as the colours it is compared with, eight
    // digits as in FFFFFFFF.
    const std::string soft = Color::Parse("#B4C2F2")->ToHex();
    const auto expectChosen = [&](int chosen, const std::string& when) {
        const std::vector<Ref<SceneObject>>& rows = sort->Rows();
        // Guards the index into the options below. A failed ASSERT leaves only this lambda; the
        // test itself goes on.
        ASSERT_EQ(rows.size(), sort->Options().size()) << when;
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool on = static_cast<int>(i) == chosen;
            const Peer& look = *rows[i]->GetPeer();
            EXPECT_EQ(rows[i]->GetComponent<Toggle>()->IsOn(), on) << when << i;
            EXPECT_EQ(ValueAs<Color>(look.Get("textColor")).ToHex(), on ? "FFFFFFFF" : soft) << when << i;
            EXPECT_EQ(ValueAs<Color>(look.Get("color")).ToHex(), on ? "FFFFFFFF" : soft) << when << i;
            EXPECT_EQ(ValueAs<int>(look.Get("pixelSize")), on ? 29 : 27) << when << i;
            EXPECT_EQ(rows[i]->GetComponent<Text>()->GetText(), sort->Options()[i].text) << when << i;
        }
    };
    Press(sort->GetObject());
    ASSERT_TRUE(sort->IsOpen());
    Shot("sort_open");
    const int first = sort->GetValue();
    expectChosen(first, "as it opens ");

    // Picks a row that is not the current one, whichever that is: if 2 is chosen already the next
    // is 5, otherwise 2. The press then has to change the value.
    const int next = first == 2 ? 5 : 2;
    Press(sort->Rows()[static_cast<size_t>(next)]);
    EXPECT_FALSE(sort->IsOpen());
    EXPECT_EQ(sort->GetValue(), next);
    EXPECT_EQ(ApplicationBehaviour::GeneralSave()->GarageCarSortOrder(), next);
    Press(sort->GetObject());
    expectChosen(next, "after a choice ");

    // Pressing the chosen row again folds the list and keeps it lit.
    Press(sort->Rows()[static_cast<size_t>(next)]);
    EXPECT_FALSE(sort->IsOpen());
    // The list is folded at this point, but its rows can still be read, so their look is checked
    // without opening it again.
    expectChosen(next, "after pressing it again ");
}

TEST_F(CollectionTest, AnUnownedCarOpensItsDetailsAndTheGridIsAsItWasOnTheWayBack) {
    OpenScreen(GARAGE_CAR_SELECT);
    WaitFor("sortDropdown")->GetComponent<Dropdown>()->SetValue(0);
    Step(2);
    const std::vector<CarData> before = ShownCars();
    // In the grid's order, which need not be that of the cards among their siblings.
    std::vector<Ref<SceneObject>> cards = FindAllVisible("carCard");
    // Sorts the cards by the index the grid gave them, so that the search below meets the first
    // car not held as the player sees it.
    std::ranges::sort(cards, {}, [](const Ref<SceneObject>& card) {
        return card->GetComponent<CarRepresentationViewBehaviour>()->GridIndex;
    });
    const auto unowned = std::ranges::find_if(cards, [](const Ref<SceneObject>& card) {
        const State state = card->GetComponent<CarRepresentationViewBehaviour>()->Data().State();
        return state != State::Owned && state != State::Scanned;
    });
    ASSERT_NE(unowned, cards.end());
    const int64_t apn = (*unowned)->GetComponent<CarRepresentationViewBehaviour>()->Data().APN();
    // SetUp gave this model two blueprints, and sort 0 puts it ahead of the other cars not held.
    // The member needs this-> because the local iterator has the same name.
    EXPECT_EQ(apn, this->unowned) << "the most blueprints come first";
    Press(*unowned);
    WaitForScreen(UNOWNED_METADATA);
    // The pressed car is handed to the details screen through this key, so the key must hold the
    // very car of the card.
    EXPECT_EQ(DataManager::global().TryGet(Keys::METADATA_UNOWNED_CARDATA)->APN(), apn);

    PressBack();
    WaitForScreen(GARAGE_CAR_SELECT);
    // Compared as multisets of models, so the order in which the cards are found does not matter.
    EXPECT_EQ(ShownModels(), Models(before));
}

TEST_F(CollectionTest, TheCollectionIsBuiltWhileHomeIdlesKeptBetweenVisitsAndLeftWithTheFrontEnd) {
    WaitForScreen(HOME);
    // Nothing in the test opens the collection; waiting on the home screen has to be enough for a
    // parked view to appear.
    StepUntil("the collection built ahead", [this] { return Screens().HasParkedView(GARAGE_CAR_SELECT); });
    // Its cards are filled ahead too, and the pictures that they would show are decoded, though nothing shows yet.
    StepUntil("the cards filled ahead", [&] { return !FilledCards().empty(); });
    Step();
    EXPECT_TRUE(FindAllVisible("carCard").empty());
    for (const Ref<CarRepresentationViewBehaviour>& card : FilledCards())
        for (const char* picture : {"face/frame", "face/thumbnail"})
            EXPECT_TRUE(ValueAs<bool>(card->GetObject().FindChild(picture)->GetPeer()->Get("sized")))
                << picture << " of card " << card->GridIndex;
    // Then it is drawn for one frame, too faint to be seen, so that the renderer holds its pictures and shaders
    // before it opens, and is hidden again.
    Peer* screen = nullptr;
    // The parked view is inactive, so the search passes true and goes by the identifier of the
    // screen. The plain pointer found here is valid only as long as that view exists.
    for (const Ref<SceneObject>& root : AllRootObjects())
        for (const Ref<UIScreenViewBehaviour>& view : root->GetComponentsInChildren<UIScreenViewBehaviour>(true))
            if (view->Identifier() == EnumName(GARAGE_CAR_SELECT))
                screen = view->GetObject().GetPeer();
    ASSERT_TRUE(screen);
    StepUntil("the collection drawn ahead", [&] { return ValueAs<bool>(screen->Get("drawnAhead")); });
    EXPECT_TRUE(ValueAs<bool>(screen->Get("visible")));
    // The screen counts as visible while it is drawn ahead, so its faintness is what hides it: an
    // opacity of 0.002 is a fifth of one percent.
    EXPECT_LE(ValueAs<float>(screen->Get("opacity")), 0.002f);
    EXPECT_TRUE(FindAllVisible("carCard").empty()) << "it stays inactive";
    Step();
    EXPECT_FALSE(ValueAs<bool>(screen->Get("drawnAhead")));
    EXPECT_FALSE(ValueAs<bool>(screen->Get("visible")));
    // Three more steps would reveal a drawing that is repeated, which the single step above could
    // miss.
    Step(3);
    EXPECT_FALSE(ValueAs<bool>(screen->Get("visible"))) << "it is drawn once";
    OpenScreen(GARAGE_CAR_SELECT);
    EXPECT_FALSE(Screens().HasParkedView(GARAGE_CAR_SELECT)) << "the opening took it";
    // Kept to compare with the grid of the next visit: the same component means that the view was
    // reused and not built again.
    const Ref<GridLayoutViewBehaviour> grid = FindComponent<GridLayoutViewBehaviour>();
    EXPECT_FALSE(ShownCars().empty());

    OpenScreen(CREDITS);
    EXPECT_TRUE(Screens().HasParkedView(GARAGE_CAR_SELECT));
    OpenScreen(GARAGE_CAR_SELECT);
    EXPECT_EQ(FindComponent<GridLayoutViewBehaviour>(), grid) << "the same view";

    StandInFor(MetaStateContextType::RaillexLapMode);
    StandInFor(RAILLEX_LAPMODE_LAPSETUP);
    EnterContext(MetaStateContextType::RaillexLapMode);
    // A Ref tests as false once its object is destroyed, so this shows that the view is gone and
    // not merely hidden.
    EXPECT_FALSE(grid) << "the view goes with its context";
    EXPECT_FALSE(Screens().HasParkedView(GARAGE_CAR_SELECT));
}

TEST_F(CollectionTest, AKeptCollectionOpensAsAFreshOneWouldWithTheCarsAsTheyAreNow) {
    OpenScreen(GARAGE_CAR_SELECT);
    const Ref<GridLayoutViewBehaviour> grid = FindComponent<GridLayoutViewBehaviour>();
    // What a visit can change: the grid scrolled to its end, the cars still to collect hidden, a filter applied
    // with its panel left open, and an order of the player's.
    grid->GetComponent<ScrollView>()->SetHorizontalPosition(1);
    Step(2);
    // Proves that the grid did scroll; otherwise finding it at 0 after reopening would say
    // nothing.
    ASSERT_EQ(grid->GetComponent<ScrollView>()->NormalisedPosition().x, 1);
    Press("showUnowned");
    Press("openFilters");
    PressFilter("series", 2);
    Press("applyFilters");
    WaitFor("sortDropdown")->GetComponent<Dropdown>()->SetValue(5);
    Step(2);
    ASSERT_EQ(ShownCars().size(), 1u);
    OpenScreen(CREDITS);

    // Meanwhile another grid orders the cars by ownership, which puts toys first, a toy is scanned, a car is sold
    // and another raced up a level.
    ApplicationBehaviour::GeneralSave()->SetGarageCarSortOrder(2);
    // Until now the player had only blueprints of this model, so its card has to change from one
    // to collect to a scanned toy.
    const int64_t newToy = unowned;
    Service<Sandbox::GameServer>().GiveCar(newToy, "04FFEEDDCCBBAA");
    std::string sold, raised;
    // After the first car is erased, front() is the one that came second, so the sold and the
    // raised car differ. The player needs at least two cars for this.
    Service<Sandbox::GameServer>().EditPlayer([&](Sandbox::PlayerState& player) {
        sold = player.ownedCars.front().id;
        player.ownedCars.erase(player.ownedCars.begin());
        raised = player.ownedCars.front().id;
        ++player.ownedCars.front().level;
    });
    // Sends the edited cars to the running game. A restart would bring them too, but would not
    // leave the kept view that this test is about.
    SendCars();
    const int raisedLevel = PlayerInventory::TryGetCarInstanceById(raised)->Level;

    OpenScreen(GARAGE_CAR_SELECT);
    ASSERT_EQ(FindComponent<GridLayoutViewBehaviour>(), grid) << "the view was kept";
    EXPECT_TRUE(WaitFor("showUnowned")->GetComponent<Toggle>()->IsOn());
    EXPECT_GT(ListedCount(), static_cast<int>(Owned().size())) << "the cars still to collect show again";
    EXPECT_FALSE(FindVisible("applyFilters")) << "the filter panel is closed";
    // The visit left the dropdown at 5, and 2 was saved afterwards. Opening must follow the save
    // and not what the view still held.
    EXPECT_EQ(WaitFor("sortDropdown")->GetComponent<Dropdown>()->GetValue(), 2);
    EXPECT_EQ(grid->GetComponent<ScrollView>()->NormalisedPosition().x, 0) << "at the start";

    const std::vector<CarData> cars = CarsInOrder();
    ASSERT_FALSE(cars.empty());
    EXPECT_EQ(cars.front().State(), State::Scanned) << "in the saved order";
    EXPECT_TRUE(std::ranges::any_of(cars, [&](const CarData& car) {
        return car.APN() == newToy && car.State() == State::Scanned;
    })) << "the new toy shows";
    // Looks for the instance and not the model, as another copy of the sold car's model may
    // rightly be listed.
    EXPECT_TRUE(std::ranges::none_of(cars, [&](const CarData& car) { return car.InstanceID() == sold; }));
    const auto changed = std::ranges::find(cars, raised, &CarData::InstanceID);
    ASSERT_NE(changed, cars.end());
    EXPECT_EQ(changed->Level(), raisedLevel);

    Press("openFilters");
    EXPECT_EQ(TextOf("series/button"), "All") << "no filter is left";
}

TEST_F(CollectionTest, AKeptCollectionOpensWithItsCardsAsAFreshOneShowsThemAfterAVisitThatPressedOrScrolled) {
    OpenScreen(GARAGE_CAR_SELECT);
    const Ref<ScrollView> scroll = FindComponent<GridLayoutViewBehaviour>()->GetComponent<ScrollView>();
    // Each car of the player's shines in a fresh collection, until a press.
    const auto shining = [this] {
        // Collects the instance ids of the cards that follow the clock. That takes in toys and
        // cars with a milestone too, which does not disturb the comparison, as both sides are
        // gathered in the same way.
        std::set<std::string> cars;
        for (const Ref<SceneObject>& card : FindAllVisible("carCard"))
            if (FollowsClock(card))
                cars.insert(card->GetComponent<CarRepresentationViewBehaviour>()->Data().InstanceID());
        return cars;
    };
    const std::set<std::string> fresh = shining();
    ASSERT_FALSE(fresh.empty());

    struct Visit {
        const char* what;
        std::function<void()> act;
    };
    // The visits run in turn on one kept view, so each also relies on the reopening before it
    // having put things right. The first does nothing and shows that leaving and returning alone
    // changes nothing.
    const Visit visits[] = {
        {"a visit that only looked", [] {}},
        {"a press, which puts the shine out", [this] { Click({5, 5}); }},
        {"the grid scrolled to its end", [&] { scroll->SetHorizontalPosition(1); }},
    };
    for (const Visit& visit : visits) {
        visit.act();
        Step(2);
        OpenScreen(CREDITS);
        OpenScreen(GARAGE_CAR_SELECT);
        // The Ref was taken on the first visit and is still used here, which works because the
        // view is kept between visits.
        EXPECT_EQ(scroll->NormalisedPosition().x, 0) << "after " << visit.what;
        EXPECT_EQ(shining(), fresh) << "after " << visit.what;
    }
}

TEST_F(CollectionTest, AnUpdateOfTheCarsFillsTheOpenGridAgainOnlyWhenItChangesWhatACardShows) {
    OpenScreen(GARAGE_CAR_SELECT);
    const Ref<ScrollView> scroll = FindComponent<GridLayoutViewBehaviour>()->GetComponent<ScrollView>();
    const CarData digital =
        PlayerInventory::GetAllCarData({.IsInstance = true, .InstanceTypes = {CarInstanceType::Digital}}).front();
    const int level = digital.Level();
    // Carries only the blueprints of the model not held. The other two cases send an empty
    // currency update, so a new filling there can come only from the cars.
    ServerAnyCurrenciesUpdate blueprints;
    blueprints.update = ServerUpdates::PartialDelta;
    blueprints.Set(std::to_string(unowned), 3);

    // A filling scrolls the grid back to its start.
    struct Case {
        const char* update;
        std::function<void(Sandbox::PlayerState&)> edit;
        ServerAnyCurrenciesUpdate currencies;
        bool fillsAgain;
    };
    const Case cases[] = {
        {"the cars as they were", [](Sandbox::PlayerState&) {}, {}, false},
        {"a car a level up",
         [&](Sandbox::PlayerState& player) {
             // Sets the level from the value read at the start instead of counting up. The car
             // keeps it through the last case, and the check after the loop relies on that.
             std::ranges::find(player.ownedCars, digital.InstanceID(), &ServerCar::id)->level = level + 1;
         },
         {},
         true},
        {"blueprints of a car still to unlock", [](Sandbox::PlayerState&) {}, blueprints, true},
    };
    for (const Case& sent : cases) {
        // Scrolled to the end before each update, so the position tells the cases apart: 0
        // afterwards means that the grid was filled again, 1 that it was left alone.
        scroll->SetHorizontalPosition(1);
        Step(2);
        ASSERT_EQ(scroll->NormalisedPosition().x, 1);
        Service<Sandbox::GameServer>().EditPlayer(sent.edit);
        SendCars(sent.currencies);
        Step(2);
        EXPECT_EQ(scroll->NormalisedPosition().x, sent.fillsAgain ? 0 : 1) << sent.update;
    }
    const std::vector<CarData> shown = ShownCars();
    // A filling by itself does not prove that the new data arrived, so the raised car's card is
    // checked for its level as well.
    const auto raised = std::ranges::find(shown, digital.InstanceID(), &CarData::InstanceID);
    ASSERT_NE(raised, shown.end());
    EXPECT_EQ(raised->Level(), level + 1);
}

TEST_F(CollectionTest, ACollectionFilledAheadOpensWithTheCarsAsTheyAreWhenItOpens) {
    WaitForScreen(HOME);
    // Waits until cards hold their cars, not just until the view exists; only then is there old
    // data for the update to replace.
    StepUntil("the cards filled ahead", [&] { return !FilledCards().empty(); });
    const CarData digital =
        PlayerInventory::GetAllCarData({.IsInstance = true, .InstanceTypes = {CarInstanceType::Digital}}).front();
    // The level rises after the cards were filled. If a card was filled at level 3, opening must
    // show 4.
    Service<Sandbox::GameServer>().EditPlayer([&](Sandbox::PlayerState& player) {
        ++std::ranges::find(player.ownedCars, digital.InstanceID(), &ServerCar::id)->level;
    });
    SendCars();

    OpenScreen(GARAGE_CAR_SELECT);
    const std::vector<CarData> shown = ShownCars();
    const auto raised = std::ranges::find(shown, digital.InstanceID(), &CarData::InstanceID);
    ASSERT_NE(raised, shown.end());
    EXPECT_EQ(raised->Level(), digital.Level() + 1);
}

TEST_F(CollectionTest, CardsKeptReadyOutOfViewAreLeftUndrawnWithTheirPicturesDecodedAndDrawnAsTheyScrollIn) {
    OpenScreen(GARAGE_CAR_SELECT);
    const Ref<GridLayoutViewBehaviour> grid = FindComponent<GridLayoutViewBehaviour>();
    const Rect view = grid->GetObject().GetRect().ScreenRect();
    // Drawn if it or its glow reaches into the view; not if all of it lies beyond.
    const auto expectDrawnAsPlaced = [&](const char* when) {
        int undrawn = 0;
        for (const Ref<SceneObject>& object : FindAllVisible("carCard")) {
            Peer& peer = *object->GetPeer();
            const int index = object->GetComponent<CarRepresentationViewBehaviour>()->GridIndex;
            const Rect area = object->GetRect().ScreenRect();
            // Brings the reach of the glow from the card's own units to those of the screen: a
            // reach of 20 on a card 200 wide that covers 100 on the screen becomes 10.
            const float reach = ValueAs<float>(peer.Get("reach")) * area.size.x / ValueAs<float>(peer.Get("width"));
            // With a view from 0 to 1000 and a reach of 10, a card that starts at 1005 still
            // counts, as 995 is below 1000. One that starts at 1010 does not, because touching the
            // edge is not enough.
            const bool reachesIn = area.Max().x + reach > view.min.x && area.min.x - reach < view.Max().x;
            EXPECT_EQ(ValueAs<float>(peer.Get("opacity")), reachesIn ? 1 : 0) << "card " << index << " " << when;
            // An undrawn card must already have its picture decoded, or it would scroll in without
            // one.
            if (!reachesIn) {
                EXPECT_TRUE(ValueAs<bool>(object->FindChild("face/thumbnail")->GetPeer()->Get("sized")))
                    << "the picture of card " << index << " waits to be decoded " << when;
                ++undrawn;
            }
        }
        return undrawn;
    };
    // At least one card has to lie beyond the view at the start; without it the undrawn case would
    // go unchecked.
    EXPECT_GT(expectDrawnAsPlaced("at the start"), 0) << "every card kept ready beyond the view is drawn";

    const Ref<ScrollView> scroll = grid->GetComponent<ScrollView>();
    // Goes to the end, the middle and back to the start, so cards are checked both coming into
    // view and leaving it.
    for (const float position : {1.0f, 0.5f, 0.0f}) {
        scroll->SetHorizontalPosition(position);
        Step(2);
        expectDrawnAsPlaced(fmt::format("scrolled to {}", position).c_str());
    }
}

/// A player who passed over the content download, so that only the packaged cars have their models.
class CollectionWithoutDownloadsTest : public CollectionTest {
protected:
    // Set in the constructor so that the choice is in place before SetUp starts the game.
    CollectionWithoutDownloadsTest() { skipsContentDownload = true; }
};

TEST_F(CollectionWithoutDownloadsTest, ACarWhoseModelIsMissingStaysInTheCollection) {
    OpenScreen(GARAGE_CAR_SELECT);
    Press("showUnowned");
    Step(2);
    const std::vector<Ref<SceneObject>> cards = FindAllVisible("carCard");
    // Finds a held car whose assets are not all there. Cars still to collect were hidden above, so
    // the press cannot land on one of those.
    const auto card = std::ranges::find_if(cards, [](const Ref<SceneObject>& shown) {
        const int64_t apn = shown->GetComponent<CarRepresentationViewBehaviour>()->Data().APN();
        return !ApplicationBehaviour::CarFactory()->AreAllCarAssetsAvailable(apn);
    });
    ASSERT_NE(card, cards.end());
    Press(*card);
    // The press must lead to a box and, once that is answered, leave the player in the collection
    // and not on a loading screen or in the hub.
    AnswerMessageBox();
    WaitForScreen(GARAGE_CAR_SELECT);
}

TEST_F(CollectionTest, ALoadedCarIsUpgradedInItsHubAndBackLeadsPastTheLoadingScreen) {
    OpenScreen(GARAGE_CAR_SELECT);
    const CarData car =
        PlayerInventory::GetAllCarData({.IsInstance = true, .InstanceTypes = {CarInstanceType::Digital}}).front();
    // The loading screen is entered directly, without pressing a card, so the chosen car's id has
    // to be stored under this key first.
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, car.InstanceID());
    Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::SetScreen,
                                                     GARAGE_CAR_LOADING);
    WaitForScreen(GARAGE_HUB);
    Shot("hub_with_panel");
    Press("upgrade");
    StepUntil("the upgrade",
              [&] { return PlayerInventory::TryGetCarInstanceById(car.InstanceID())->Level == car.Level() + 1; });
    // The way in went through the loading screen, but a single step back must end at the
    // collection.
    PressBack();
    WaitForScreen(GARAGE_CAR_SELECT);
}

TEST_F(CollectionTest, BackFromACarOpenedInAFilteredCollectionTheFilterStillHolds) {
    OpenScreen(GARAGE_CAR_SELECT);
    Press("showUnowned");
    Press("openFilters");
    PressFilter("series", 2);
    Press("applyFilters");
    const std::vector<CarData> filtered = ShownCars();
    ASSERT_EQ(filtered.size(), 1u);
    const std::vector<Ref<SceneObject>> cards = FindAllVisible("carCard");
    // The filter leaves one car, and its card is found by instance id, since a model can have more
    // than one copy.
    const auto card = std::ranges::find_if(cards, [&](const Ref<SceneObject>& each) {
        return each->GetComponent<CarRepresentationViewBehaviour>()->Data().InstanceID() ==
               filtered.front().InstanceID();
    });
    Press(*card);
    WaitForScreen(GARAGE_HUB);
    PressBack();
    WaitForScreen(GARAGE_CAR_SELECT);
    Step(2);
    // Coming back from a car differs from a new visit: there the filters are cleared and the cars
    // still to collect show again, here both choices must last.
    EXPECT_EQ(Models(ShownCars()), Models(filtered));
    EXPECT_FALSE(WaitFor("showUnowned")->GetComponent<Toggle>()->IsOn());
    // The filter panel is opened to see that the button still names the series and agrees with the
    // cards shown.
    Press("openFilters");
    EXPECT_EQ(TextOf("series/button"), "Series C");
}

} // namespace
} // namespace Testing
