#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/grid/grid_layout_view_behaviour.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/backend_manager.h"
#include "engine/qt/scripted_input.h"
#include "engine/ui/scroll_view.h"
#include "frontend_fixture.h"
#include "gamedata/cars/shop_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/store/store_manager.h"
#include "gamedata/store/store_screen.h"
#include "sandbox/billing/billing.h"
#include "sandbox/game_server/game_server.h"
#include "support/screen_snapshot.h"

namespace Testing {
namespace {
using enum ScreenEnums;

class KeptViewsTest;

/// A kept screen's visit, what the player does there, and what changes on the server while the player is away.
struct Visit {
    const char* name;
    ScreenEnums screen;
    void (KeptViewsTest::*open)();
    void (KeptViewsTest::*lookAround)();
    void (KeptViewsTest::*meanwhile)();
};

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

/// The same player in two games, one that keeps the front end's views between visits and one that makes them anew
/// for each: a screen opened again after a visit and a change of the player's state shows in both what a fresh
/// view shows.
class KeptViewsTest : public FrontendTest, public testing::WithParamInterface<Visit> {
protected:
    /// The screen as it opens again, in a game that keeps its view or in one that makes it anew.
    std::vector<SeenItem> Reopened(bool keepsViews) {
        const Visit& visit = GetParam();
        if (keepsViews)
            SetUpPlayer();
        else
            StartAnotherGame();
        StartAsReturningPlayer();
        StandInFor(UNOWNED_METADATA);
        StandInFor(GARAGE_HUB);
        if (!keepsViews)
            Screens().KeepViews({});
        // Long enough for every kept view to be built ahead while home idles, and the same in both games.
        StepSeconds(6);

        (this->*visit.open)();
        WaitForScreen(visit.screen);
        (this->*visit.lookAround)();
        OpenScreen(CREDITS);
        WaitUntilSettled();
        (this->*visit.meanwhile)();
        WaitUntilSettled();

        EXPECT_EQ(Screens().HasParkedView(visit.screen), keepsViews) << "the view kept for the next visit, or not";
        (this->*visit.open)();
        const Ref<IUIScreenController> again = WaitForScreen(visit.screen);
        Shot(fmt::format("{}_{}", visit.name, keepsViews ? "kept" : "fresh"));
        return SettledSnapshotOf(again->BaseView()->GetObject(), [this] { Step(); });
    }

public:
    void OpenHome() {
        if (!IsOnScreen(HOME))
            OpenScreen(HOME);
    }
    void OpenCollection() { OpenScreen(GARAGE_CAR_SELECT); }
    void OpenStore() {
        OpenScreen(SHOP);
        StepUntil("the store's prices", [] { return ApplicationBehaviour::StoreManager()->IsAvailable(); });
    }
    void OpenSettings() { OpenScreen(SETTINGS); }
    void OpenChapters() {
        if (!IsOnScreen(HOME)) {
            OpenScreen(HOME);
            WaitForScreen(HOME);
        }
        OpenEventList("Vastway City");
    }

    /// Home with the store pointed out, as after a won event, and left idle until its attract tour is under way.
    void IdleAtHomeUnderATip() {
        ApplicationBehaviour::FTUEManager()->SetTooltipSeen(
            static_cast<int>(tooltip::ToolTipId::ToolTip_HomeScreenTopBar_Store), false);
        DataManager::global().Set(Keys::FTUE_HIGHLIGHT_HOME_STORE, true);
        OpenScreen(CREDITS);
        OpenScreen(HOME);
        StepUntil("the store tip", [this] {
            return std::ranges::count(VisibleTexts(), "You won an event! Spend your coins in the store.") > 0;
        });
        StepSeconds(10);
    }
    /// The grid scrolled to its end, the cars still to collect hidden and the filter panel left open on another series.
    void BrowseTheCollection() {
        FindComponent<GridLayoutViewBehaviour>()->GetComponent<ScrollView>()->SetHorizontalPosition(1);
        Step(2);
        Press("showUnowned");
        Press("openFilters");
        Press("series/button");
        Step(2);
    }
    /// The strip at the stock, with a deal's purchase begun.
    void BrowseTheStore() {
        dealOffered = StoreScreen::storeScreen()->_dailyStore->Offers().front()->APN;
        StoreScreen::storeScreen()->_storeScroller->GoToFullStock();
        StepSeconds(0.3);
        Press("daily0/buy");
        WaitFor("blueprintOverlay/confirm");
    }
    /// The chapters scrolled to their end.
    void BrowseTheChapters() {
        for (const Ref<ScrollView>& scroll : FindComponents<ScrollView>())
            if (ScriptedInput::IsVisible(scroll->GetObject()))
                scroll->SetHorizontalPosition(1);
        Step(2);
    }

    void MuteTheMusic() { Press("musicOn"); }

    /// A pack bought in the store whose verification was cut off, which the settings then offer to verify.
    void BuyAPackLeftUnverified() {
        StoreManager& store = *ApplicationBehaviour::StoreManager();
        store.Enter();
        Run(store.InitialiseAllProducts());
        const auto pack = std::make_shared<CurrencyShopData>();
        pack->storeProduct = *std::ranges::find(store.Products(), "SC_TIER_1", &StoreProduct::Id);
        Service<Sandbox::GameServer>().Disrupt(BackendEvents::BuyGoogleProduct,
                                               Sandbox::WebStandIn::Fault::DropRequest);
        Service<Sandbox::Billing>().answers = {Sandbox::Billing::Answer::Buy};
        const RoutineHandle purchase = RoutineRunner::StartRoutine(store.PurchaseProduct(pack, true));
        AnswerMessageBox();
        StepUntil("the purchase", [&] { return !purchase.IsRunning(); });
        Service<Sandbox::GameServer>().Restore();
        ASSERT_TRUE(store.CanValidatePurchases());
    }

    /// A toy scanned and a car upgraded, which spends coins.
    void ScanAndUpgrade() {
        Service<Sandbox::GameServer>().GiveCar(unowned, "04FFEEDDCCBBAA");
        SendCars();
        UpgradeACar();
    }
    void UpgradeACar() {
        const CarInstanceData car = PlayerInventory::DigitalCarInstanceData().front();
        RequestCarLevelUp request;
        request.carId = car.Id;
        request.syncedLevel = car.Level;
        ASSERT_TRUE(Await(BackendManager::Instance()->Send(request))->Succeeded());
    }
    /// A side joined in the showdown under way, and a car upgraded.
    void JoinTheShowdownAndUpgrade() {
        JoinShowdown(ShowdownTeams::Foxes);
        UpgradeACar();
    }
    /// An event's race won, and a car upgraded.
    void WinARaceAndUpgrade() {
        RaceOnce();
        UpgradeACar();
    }
    /// The first deal bought elsewhere, as from a car's details, which spends coins.
    void BuyTheFirstDeal() { Run(ApplicationBehaviour::StoreManager()->PurchaseOffer(dealOffered, 1)); }

protected:
    /// A returning player, who has started once and quit, with coins to spend, a digital car of every series and
    /// blueprints of a car still to unlock, in either game.
    void SetUpPlayer() {
        std::map<CarSeries, int64_t> bySeries;
        for (const auto& [apn, car] : Catalogue().Cars)
            bySeries.try_emplace(car.Series, apn);
        for (const auto& [series, apn] : bySeries)
            Service<Sandbox::GameServer>().GiveCar(apn);
        for (const auto& [apn, car] : Catalogue().Cars)
            if (std::ranges::find(bySeries | std::views::values, apn) ==
                std::ranges::end(bySeries | std::views::values))
                unowned = apn;
        Service<Sandbox::GameServer>().EditPlayer([this](Sandbox::PlayerState& player) {
            player.currencies[unowned] = 2;
            player.currencies[RewardKey(Currencies::Soft)] = 100000;
            player.currencies[RewardKey(Currencies::Hard)] = 5000;
        });
        StartAsReturningPlayer();
        Restart();
        std::filesystem::copy(folder.Path(), _startingFolder.Path(), std::filesystem::copy_options::recursive);
        _startingTime = clock->UtcNow();
    }

    /// A new game on a copy of the first one's data folder and clock as they were before its start.
    void StartAnotherGame() {
        config.dataFolder = _startingFolder.Path();
        clock = std::make_shared<ManualClock>(_startingTime);
        config.clock = clock;
        KillAndRestart();
    }

    int64_t unowned = 0;
    int64_t dealOffered = 0;
    TemporaryFolder _startingFolder{"qelvo-test"};
    DateTime _startingTime;
};

TEST_P(KeptViewsTest, AScreenOpenedAgainShowsWhatAFreshOneShowsInTheSameState) {
    const std::vector<SeenItem> kept = Reopened(true);
    const std::vector<SeenItem> fresh = Reopened(false);
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(DifferencesBetween(fresh, kept), "") << "- shows fresh only, + kept only";
}

const Visit Visits[] = {
    {"Home", HOME, &KeptViewsTest::OpenHome, &KeptViewsTest::IdleAtHomeUnderATip,
     &KeptViewsTest::JoinTheShowdownAndUpgrade},
    {"Collection", GARAGE_CAR_SELECT, &KeptViewsTest::OpenCollection, &KeptViewsTest::BrowseTheCollection,
     &KeptViewsTest::ScanAndUpgrade},
    {"Store", SHOP, &KeptViewsTest::OpenStore, &KeptViewsTest::BrowseTheStore, &KeptViewsTest::BuyTheFirstDeal},
    {"EventList", EVENT_SELECT, &KeptViewsTest::OpenChapters, &KeptViewsTest::BrowseTheChapters,
     &KeptViewsTest::WinARaceAndUpgrade},
    {"Settings", SETTINGS, &KeptViewsTest::OpenSettings, &KeptViewsTest::MuteTheMusic,
     &KeptViewsTest::BuyAPackLeftUnverified},
};

INSTANTIATE_TEST_SUITE_P(, KeptViewsTest, testing::ValuesIn(Visits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing
