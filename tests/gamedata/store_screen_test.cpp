/*
 * Plays the store screen through the running application by pressing named widgets and stepping
 * frames, then compares what the screen shows with the inventory, the sandboxed billing and the
 * sandboxed game server. Tests that need a certain balance edit the server's player before the
 * start, open the store, note what is owned and afterwards check the difference. The fixture holds
 * the two paths that many of them share: opening the store until it can sell, and pressing an
 * overlay's button through to the rewards screen and, if wanted, back. A billing answer has to be
 * set before the press that asks for it.
 */
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/screen_sequence.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/top_bar/top_bar.h"
#include "backend/backend_manager.h"
#include "devicelink/scan/car_scan_service.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/store/store_manager.h"
#include "gamedata/store/store_screen.h"
#include "progression/rewards/reward_screen_data.h"
#include "sandbox/billing/billing.h"
#include "sandbox/game_server/game_server.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using Answer = Sandbox::Billing::Answer;
using enum StoreScroller::StoreScrollPosition;

// The accessors are static, so the conditions handed to StepUntil can use them without capturing
// the fixture.
class StoreScreenTest : public JourneyTest {
protected:
    static Sandbox::Billing& Billing() { return Service<Sandbox::Billing>(); }
    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }
    // Dereferenced without a check, so the application must have made its store manager before the
    // first use. It is looked up anew at each call, and no reference is kept between steps.
    static StoreManager& Store() { return *ApplicationBehaviour::StoreManager(); }
    static int Owned(Currencies currency) { return PlayerInventory::GetCurrencyOwned(currency); }

    // Being on the screen is not yet enough to buy: the store becomes available some frames later,
    // once it has its prices. Callers can press a buy button as soon as this returns. A test that
    // wants to press a card while the store is still opening calls OpenScreen alone instead.
    void OpenStore() {
        OpenScreen(ScreenEnums::SHOP);
        StepUntil("the store's prices", [] { return Store().IsAvailable(); });
        StepSeconds(0.5);
    }

    /// Presses the overlay's button and waits for the rewards screen to show what the purchase brought; with
    /// `leave`, goes on from there back to the store.
    std::string BuyAndSeeRewards(const std::string& button, const std::string& shot, bool leave = true) {
        Press(button);
        WaitForScreen(ScreenEnums::GENERIC_REWARDS);
        StepSeconds(1.5);
        Shot(shot);
        std::string rewards;
        // Each text ends in a separator, so a search can tell a whole number from the start of a
        // longer one: "10000 | 100 | " contains "100 |" at its second entry, while "10000 |" by
        // itself does not contain it.
        for (const std::string& text : VisibleTexts())
            rewards += text + " | ";
        // Pass false when "next" leads somewhere other than the store, as it does for a purchase
        // that completes a car; the wait for the store below would then fail.
        if (leave) {
            Press("next");
            // A purchase that ranks a car up shows the car's new rank before the store returns.
            WaitUntilSettled();
            // The second press depends on where the first one led. Settling comes first, because a
            // screen read in the middle of a change could ask for a press that is not needed.
            if (!IsOnScreen(ScreenEnums::SHOP))
                Press("next");
            WaitForScreen(ScreenEnums::SHOP);
            // The screen can be back before the store is available again, and the caller's next
            // purchase or comparison should not run into the end of this one.
            StepUntil("the store to be free", [] { return Store().IsAvailable(); });
        }
        return rewards;
    }
};

// Follows one pack from card to overlay to reward, with the same 7000 expected in the overlay,
// among the reward's texts and as the growth of the balance.
TEST_F(StoreScreenTest, ACoinPackIsBoughtFromItsCardAndShownAsItsReward) {
    StartAsReturningPlayer();
    OpenStore();
    Shot("store");
    Press("TopBar/softCurrency");
    StepSeconds(0.5);
    const int coins = Owned(Currencies::Soft);

    Press("coins1/buy");
    WaitFor("packOverlay/buy");
    EXPECT_EQ(TextOf("packOverlay/amount"), "7000");
    EXPECT_EQ(TextOf("packOverlay/cost"), "$2.49");
    Shot("store_pack_overlay");
    // With an answer waiting, billing settles the purchase by itself; without one, the phone's
    // purchase sheet comes up and waits for a press, as the cancelling test uses it.
    Billing().answers = {Answer::Buy};
    EXPECT_NE(BuyAndSeeRewards("packOverlay/buy", "store_pack_reward").find("7000"), std::string::npos);

    EXPECT_EQ(Owned(Currencies::Soft), coins + 7000);
    EXPECT_FALSE(FindVisible("packOverlay"));
    // The strip was moved to the coin packs before buying, so a saved position of 0 would mean its
    // start and not the place the player bought from.
    EXPECT_EQ(DataManager::global().Get(Keys::STORE_SCROLLERPOS) > 0, true);
    // A purchase still held here would be one that was paid for but not finished after its reward
    // was given.
    EXPECT_TRUE(Billing().Held().empty());
}

TEST_F(StoreScreenTest, TheStoresOwnSheetNamesThePackByItsTitleAndACancelBuysNothing) {
    StartAsReturningPlayer();
    OpenStore();
    const int coins = Owned(Currencies::Soft);

    Press("coins1/buy");
    // No billing answer is set, which keeps the sheet open long enough to read its texts and to
    // press its cancel button.
    Press("packOverlay/buy");
    WaitFor("PhonePurchase");
    EXPECT_EQ(TextOf("PhonePurchase/product"), "Coin bag");
    EXPECT_EQ(TextOf("PhonePurchase/price"), "$2.49");
    Shot("store_purchase_sheet");
    Press("PhonePurchase/cancel");
    WaitUntilGone("PhonePurchase");
    // The sheet can be gone before the store has dealt with the cancel. Waiting until the store is
    // free makes the balance below the final one.
    StepUntil("the store to be free", [] { return Store().IsAvailable(); });

    EXPECT_EQ(Owned(Currencies::Soft), coins);
    EXPECT_TRUE(Billing().Held().empty());
}

// Checks a purchase that brings several things at once: both currencies have to grow by the
// amounts shown, and the car has to be owned.
TEST_F(StoreScreenTest, ABundleShowsItsRewardsAndGrantsThemAll) {
    StartAsReturningPlayer();
    OpenStore();
    const int coins = Owned(Currencies::Soft);
    const int gems = Owned(Currencies::Hard);

    Press("bundles/buy");
    WaitFor("bundleOverlay/buy");
    StepSeconds(0.3);
    Shot("store_bundle_overlay");
    Billing().answers = {Answer::Buy};
    // Stays on the rewards, since this bundle completes a car and "next" would open the car's
    // reward screen instead of the store.
    const std::string rewards = BuyAndSeeRewards("bundleOverlay/buy", "store_bundle_reward", false);

    EXPECT_NE(rewards.find("10000"), std::string::npos) << rewards;
    // The separator is part of the search, because a plain "100" would already be found inside
    // "10000" and prove nothing about the gems.
    EXPECT_NE(rewards.find("100 |"), std::string::npos) << rewards;
    EXPECT_EQ(Owned(Currencies::Soft), coins + 10000);
    EXPECT_EQ(Owned(Currencies::Hard), gems + 100);
    // Fifty blueprints build the bundle's car.
    EXPECT_TRUE(PlayerInventory::DoesPlayerOwnCar(1101783092, false, true));
}

// Walks the whole way after a bundle with a new car: rewards, car reward, ceremony, store. A break
// in that chain shows up as a wait for a screen that does not come.
TEST_F(StoreScreenTest, ABundlesNewCarIsRevealedAndItsNextLeadsBackToTheStore) {
    StartAsReturningPlayer([] {
        // Marks the tips unseen again, so that a returning player still gets the one on the car
        // reward screen that is checked below.
        for (int tip = 0; tip < FTUEManager::MaxTooltipsCount; ++tip)
            ApplicationBehaviour::FTUEManager()->SetTooltipSeen(tip, false);
    });
    OpenStore();
    Press("bundles/buy");
    Billing().answers = {Answer::Buy};
    Press("bundleOverlay/buy");
    WaitForScreen(ScreenEnums::GENERIC_REWARDS);
    Press("next");
    WaitForScreen(ScreenEnums::CAR_REWARD_SCREEN);
    StepSeconds(1);
    Shot("store_bundle_car_reward");
    // The first car reward explains the series, and the press on NEXT that ends the tip also goes on.
    EXPECT_TRUE(FindVisible("walkthrough"));
    Press("next");
    WaitForScreen(ScreenEnums::CAR_CEREMONY_SCREEN);
    // The first press ends the reveal, the second goes on; neither waits for the idle tour.
    WaitFor("CarCeremonyScreen/next");
    Press("CarCeremonyScreen/next", 2);
    StepSeconds(1);
    // Asked first because the ceremony may already have been left, in which case its button is no
    // longer there to press.
    if (IsOnScreen(ScreenEnums::CAR_CEREMONY_SCREEN))
        Press("CarCeremonyScreen/next", 2);
    WaitForScreen(ScreenEnums::SHOP, 10);
    EXPECT_TRUE(PlayerInventory::DoesPlayerOwnCar(1101783092, false, true));
}

// Compares the card before and after: its buy button has to give way to the sold-out mark, and the
// balance has to fall by the price that the card showed.
TEST_F(StoreScreenTest, ADailyDealIsBoughtOnceAndThenSoldOut) {
    // Plenty of coins, so that the test does not depend on what the first deal happens to cost.
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Soft)] = 100000; });
    StartAsReturningPlayer();
    OpenStore();
    const int coins = Owned(Currencies::Soft);
    // Read before buying, as the card changes to its sold-out look afterwards.
    const std::string price = TextOf("daily0/price");

    Press("daily0/buy");
    WaitFor("blueprintOverlay/confirm");
    Shot("store_blueprint_overlay");
    const std::string rewards = BuyAndSeeRewards("blueprintOverlay/confirm", "store_blueprint_reward");

    // By the time the store is back, the reward just shown must have left the pending list.
    EXPECT_EQ(PlayerInventory::PendingNotifications().Rewards, std::vector<RewardData>{}) << rewards;
    // The price on the card has to be plain digits: stoi stops at the first other character, so
    // "1200" reads as 1200 but "1,200" would read as 1.
    EXPECT_EQ(Owned(Currencies::Soft), coins - std::stoi(price));
    EXPECT_FALSE(FindVisible("daily0/buy"));
    EXPECT_TRUE(FindVisible("daily0/soldOut"));
}

// Covers two moments when a card might not be ready: a press before the store has finished
// opening, and a press on a card that was made some frames after the first ones.
TEST_F(StoreScreenTest, AnOverlayOpensAsTheStoreOpensAndACardMadeLaterSells) {
    // Both currencies are filled, because which of them the last deal costs is known only once its
    // offer is read.
    Server().EditPlayer([](Sandbox::PlayerState& player) {
        player.currencies[RewardKey(Currencies::Soft)] = 100000;
        player.currencies[RewardKey(Currencies::Hard)] = 100000;
    });
    StartAsReturningPlayer();
    OpenScreen(ScreenEnums::SHOP);
    // The first press of a card makes the overlay that it opens.
    Press("daily0/buy");
    WaitFor("blueprintOverlay/confirm");
    Press("blueprintOverlay/close");
    WaitUntilGone("blueprintOverlay");

    // Cards beyond the first view follow over the next frames, each with its offer.
    StepSeconds(1);
    const StoreScreenViewBehaviour& view = *StoreScreen::storeScreen();
    // An assertion that stops the test, because the lines below take the last card by its index
    // and the last offer from the back of its list. The two belong together only if the counts
    // agree.
    ASSERT_EQ(view._dailyStore->Cards().size(), view._dailyStore->Offers().size());
    EXPECT_EQ(view._softCurrencyStore->Cards().size(), view._softCurrencyStore->Packs().size());
    EXPECT_EQ(view._hardCurrencyStore->Cards().size(), view._hardCurrencyStore->Packs().size());
    // Card names count from 0, so with six deals the last one is "daily5".
    const std::string last = "daily" + std::to_string(view._dailyStore->Cards().size() - 1);
    // Between the deals and the coin packs, where the last deal shows.
    StoreScroller& scroller = *view._storeScroller;
    // Aims halfway between two sections: with the deals at 0.1 and the coin packs at 0.3, the
    // strip goes to 0.2.
    scroller.SetHorizontalNormalizedPosition((scroller.PositionOf(DailyDeal) + scroller.PositionOf(SoftCurrency)) / 2);
    StepSeconds(0.3);
    const Currencies currency = view._dailyStore->Offers().back()->currency;
    const int owned = Owned(currency);
    const std::string price = TextOf(last + "/price");
    Press(last + "/buy");
    WaitFor("blueprintOverlay/confirm");
    // Staying on the rewards, as blueprints that complete a car go on to its ceremony.
    BuyAndSeeRewards("blueprintOverlay/confirm", "store_late_card_reward", false);
    EXPECT_EQ(Owned(currency), owned - std::stoi(price));
}

// Follows a purchase that cannot be paid for: a message comes up in place of the overlay, and its
// purchase button takes the player to the gem packs.
TEST_F(StoreScreenTest, TooFewGemsForTheStockLeadToTheGemPacks) {
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Hard)] = 10; });
    StartAsReturningPlayer();
    OpenStore();
    StoreScreen::storeScreen()->_storeScroller->GoToFullStock();
    StepSeconds(0.3);
    EXPECT_TRUE(FindVisible("sort"));
    Shot("store_full_stock");
    const int gems = Owned(Currencies::Hard);

    Press("fullStock/buy");
    EXPECT_NE(WaitForMessageBox().find("Not enough gems"), std::string::npos);
    Shot("store_too_few_gems");
    AnswerMessageBox(MessageBoxButton::Purchase);
    StepSeconds(0.5);
    EXPECT_TRUE(FindVisible("gems0/buy"));
    EXPECT_FALSE(FindVisible("blueprintOverlay"));
    EXPECT_EQ(Owned(Currencies::Hard), gems);
    // The shortage is noticed before the server is asked, so the refusal must leave no call behind
    // as well as no change in the balance.
    EXPECT_TRUE(Server().Calls(BackendEvents::BuyStock).empty());
}

// Buys from the stock for a car that is already owned, which is what lets the shared helper find
// its way from the rewards back to the store.
TEST_F(StoreScreenTest, TheStockSellsWhatTheCarStillNeedsForItsNextRank) {
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Hard)] = 5000; });
    StartAsReturningPlayer();
    OpenStore();
    StoreScreen::storeScreen()->_storeScroller->GoToFullStock();
    StepSeconds(0.3);
    const int gems = Owned(Currencies::Hard);
    // A car the player owns, wherever the window's width leaves its card: the stock of one still to unlock ends in
    // the new car's ceremony instead.
    const std::vector<Ref<SceneObject>> buttons = FindAllVisible("fullStock/buy");
    // Goes from the button up to its card and down to the card's "car" child, whose data tells an
    // owned car from one that is not. A card without that child would break the chain.
    const auto owned = std::ranges::find_if(buttons, [](const Ref<SceneObject>& button) {
        return button->Parent()->FindChild("car")->GetComponent<CarRepresentationViewBehaviour>()->Data().IsInstance();
    });
    ASSERT_NE(owned, buttons.end());
    Press(*owned);
    WaitFor("blueprintOverlay/confirm");
    // Taken from the overlay that is about to be confirmed, so the balance is compared with the
    // price that the player agreed to.
    const int price = std::stoi(TextOf("blueprintOverlay/cost"));
    BuyAndSeeRewards("blueprintOverlay/confirm", "store_stock_reward");

    EXPECT_EQ(Owned(Currencies::Hard), gems - price);
    EXPECT_EQ(Server().Calls(BackendEvents::BuyStock).size(), 1u);
}

/// A car that the store completes may not be the one that the race chosen before the visit accepts, so its ceremony
/// checks it against the event before putting it in the garage.
TEST_F(StoreScreenTest, ACarThatAPurchaseUnlocksIsCheckedAgainstTheChosenEventInItsCeremony) {
    // No purchase is made here. The unlocked car is put straight into the pending notifications,
    // and the store is then told to show what is pending, which starts the same screens.
    StartAsReturningPlayer();
    OpenStore();
    const auto cars = PlayerInventory::GetAllCarData();
    // The list can hold cars that are not instances, and the ceremony needs one that is, so the
    // first such entry is taken.
    const auto owned = std::ranges::find_if(cars, &CarData::IsInstance);
    ASSERT_NE(owned, cars.end());
    PlayerInventory::PendingNotifications().UnlockedCars = {*owned};
    Store().OnRewardScreenRequested();
    StoreScreen::CheckUnacknowledgedRewards();
    // The car is congratulated on first, and then revealed.
    WaitForScreen(ScreenEnums::CAR_REWARD_SCREEN);
    Press("next");

    const Ref<IUIScreenController> ceremony = WaitForScreen(ScreenEnums::CAR_CEREMONY_SCREEN);
    const auto sequence = ceremony->GetUITransitionData<NimbraSequentialScreenTransitionData>();
    ASSERT_TRUE(sequence);
    // The sequence keeps data under the screen's name and hands it back as a base type. The cast
    // gives null if the entry is missing or of another type, which the assertion below catches
    // before the flag is read.
    const auto data = std::dynamic_pointer_cast<CarCeremonyTransitionData>(
        sequence->DataFor(EnumName(ScreenEnums::CAR_CEREMONY_SCREEN)));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->validateReplaceUserCar);
}

TEST_F(StoreScreenTest, TheStockMadeOnceTheStoreIsOpenShowsEachCarOnceInTheChosenOrder) {
    StartAsReturningPlayer();
    OpenStore();
    const Ref<StoreFullStockViewBehaviour> stock = StoreScreen::storeScreen()->_fullStockStore;
    // Reads the ids in the order of the cards, so that comparing two results checks the order as
    // well as the content.
    const auto shown = [&] {
        std::vector<int64_t> apns;
        for (const auto& card : stock->Cards())
            apns.push_back(card->Data()->APN);
        return apns;
    };
    const std::vector<int64_t> made = shown();
    EXPECT_GT(made.size(), 1u);
    // A set drops repeats: ids 5, 7, 5 would leave 2 in the set against 3 in the list, and the
    // comparison would fail.
    EXPECT_EQ(std::set(made.begin(), made.end()).size(), made.size());
    // The order was chosen before any card was made; choosing it again moves none.
    stock->OnDropDownChange(StoreFullStockViewBehaviour::ReleaseDateSort);
    EXPECT_EQ(shown(), made);
}

// Back has two meanings in the store. With an overlay open it must close just that, and the car
// scanning that the overlay had paused must start again.
TEST_F(StoreScreenTest, BackClosesAnOverlayAndLeavesTheStoreOpenAndScanning) {
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Soft)] = 100000; });
    StartAsReturningPlayer();
    OpenStore();
    const auto scans = Contexts().GetCurrentContext().As<FrontendMetaStateContext>()->CarScanService();
    EXPECT_TRUE(scans->ScanningEnabled);
    Press("daily0/buy");
    WaitFor("blueprintOverlay/confirm");
    EXPECT_FALSE(scans->ScanningEnabled);
    Press("TopBar/back");
    WaitUntilGone("blueprintOverlay");
    EXPECT_TRUE(IsOnScreen(ScreenEnums::SHOP));
    EXPECT_TRUE(scans->ScanningEnabled);
    EXPECT_TRUE(Store().IsAvailable());
}

// Follows one view from being built out of sight through two visits, checking that the view and
// its cards are reused while the store's session starts and ends with each visit.
TEST_F(StoreScreenTest, TheStoreIsBuiltWhileHomeIdlesAndEachVisitIsOneSessionOfTheStoresOwn) {
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    StepUntil("the store built ahead", [this] { return Screens().HasParkedView(ScreenEnums::SHOP); });
    StepSeconds(1);
    EXPECT_TRUE(Store().IsInactive()) << "waiting out of sight, it has asked the phone's store nothing";
    const Ref<StoreScreenViewBehaviour> view = StoreScreen::storeScreen();
    ASSERT_TRUE(view);

    int refreshes = 0;
    const Object listener;
    Store().StatusChangedEvent.Add(&listener, [&](StoreManager::StoreState state) {
        // Adds 1 when the state becomes initialising and 0 for other changes, so the count is the
        // number of sessions begun: 1 after the first visit and 2 after the second.
        refreshes += state == StoreManager::StoreState::STORE_INITIALISING;
    });
    Ref<StoreCardBlueprintRepresentationViewBehaviour> firstDeal;
    for (int visit = 1; visit <= 2; ++visit) {
        OpenStore();
        EXPECT_EQ(StoreScreen::storeScreen(), view) << "the view built ahead";
        EXPECT_TRUE(FindVisible("daily0/buy"));
        EXPECT_EQ(refreshes, visit) << "one refresh of the prices and held purchases for each visit";
        ASSERT_FALSE(view->_dailyStore->Cards().empty());
        // On the first visit the comparison below is of the card with itself; it is the second
        // visit that shows whether the card was kept.
        if (visit == 1)
            firstDeal = view->_dailyStore->Cards().front();
        EXPECT_EQ(view->_dailyStore->Cards().front(), firstDeal) << "the cards are kept too";
        OpenScreen(ScreenEnums::CREDITS);
        // Leaving has to end the session and also keep the view. If either failed, the next round
        // would start from a different state.
        EXPECT_TRUE(Store().IsInactive()) << "visit " << visit;
        EXPECT_TRUE(Screens().HasParkedView(ScreenEnums::SHOP));
    }
}

// Leaves the store in a state full of changes, alters the offers while it is away, and expects the
// same view to come back without the leftovers and with the new offers.
TEST_F(StoreScreenTest, AKeptStoreOpensAsAFreshOneWouldWithWhatTheStoreOffersNow) {
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Hard)] = 100000; });
    StartAsReturningPlayer();
    OpenStore();
    const Ref<StoreScreenViewBehaviour> view = StoreScreen::storeScreen();
    ASSERT_FALSE(view->_dailyStore->Offers().empty());
    // Noted before leaving, since the id is what marks the offer as claimed in the update built
    // further down.
    const int64_t boughtElsewhere = view->_dailyStore->Offers().front()->APN;
    const Ref<Dropdown> sort = view->GetObject().FindChild("sortPanel/sort")->GetComponent<Dropdown>();
    // What a visit can change: the strip at the stock in another order, with a purchase under way.
    view->_storeScroller->GoToFullStock();
    StepSeconds(0.3);
    sort->SetValue(0);
    Press("fullStock/buy");
    WaitFor("blueprintOverlay/confirm");
    OpenScreen(ScreenEnums::CREDITS);

    // Meanwhile the first deal is bought elsewhere, the coin bag grows and goes up in price, and the server leaves
    // the bundle out, which ends its sale.
    Billing().pricesInCents["qelvo.sc_tier_2"] = 299;
    ServerStateUpdate update;
    // A full update replaces the products instead of adding to them, so sending the bag alone also
    // takes the bundle away.
    update.productsUpdate.update = ServerUpdates::Full;
    ServerProduct& bag = update.productsUpdate.products.emplace_back();
    bag.id = "SC_TIER_2";
    bag.storeId = "qelvo.sc_tier_2";
    bag.currencies.update = ServerUpdates::Full;
    bag.currencies.Set(std::to_string(RewardKey(Currencies::Soft)), 7500);
    for (const Currencies currency : {Currencies::Soft, Currencies::Hard}) {
        auto& offers = currency == Currencies::Soft ? update.softCurrencyOffersUpdate : update.hardCurrencyOffersUpdate;
        offers.update = ServerUpdates::Full;
        // Both lists are sent whole, with each offer keeping its claimed flag except the one
        // bought elsewhere, which becomes claimed whatever it was before.
        for (const auto& [apn, offer] : Store().Offers(currency))
            offers.values.push_back({apn, apn == boughtElsewhere || offer.Claimed});
    }
    BackendManager::Instance()->OnStateUpdate(update);
    // The new price reaches the products some time after the update. Reopening before that could
    // show the old one.
    StepUntil("the bag's new price", [] {
        return std::ranges::any_of(Store().Products(), [](const auto& product) { return product->Price == "$2.99"; });
    });

    OpenStore();
    ASSERT_EQ(StoreScreen::storeScreen(), view) << "the view was kept";
    Shot("store_reopened");
    EXPECT_FLOAT_EQ(view->_storeScroller->HorizontalNormalizedPosition(), 0) << "at the start, as it was asked for";
    EXPECT_FALSE(FindVisible("blueprintOverlay"));
    EXPECT_FALSE(FindVisible("sort")) << "the stock's order shows with the stock only";
    // The order had been set to 0 before leaving, so this shows that a new visit goes back to its
    // default choice.
    EXPECT_EQ(sort->GetValue(), StoreFullStockViewBehaviour::ReleaseDateSort);
    EXPECT_TRUE(Contexts().GetCurrentContext().As<FrontendMetaStateContext>()->CarScanService()->ScanningEnabled);
    EXPECT_FALSE(FindVisible("bundles"));
    // The first deal is sold out and the second is not, which shows that the claim reached the
    // right card and no further.
    EXPECT_TRUE(FindVisible("daily0/soldOut"));
    EXPECT_FALSE(FindVisible("daily1/soldOut"));

    // The top bar's coin button moves this visit's strip, as it did the last one's.
    Press("TopBar/softCurrency");
    StepSeconds(0.5);
    EXPECT_TRUE(IsOnScreen(ScreenEnums::SHOP));
    EXPECT_FLOAT_EQ(view->_storeScroller->HorizontalNormalizedPosition(),
                    view->_storeScroller->PositionOf(SoftCurrency));
    // Listed first by the server now, it comes first.
    EXPECT_EQ(TextOf("coins0/amount"), "7500");
    EXPECT_EQ(TextOf("coins0/price"), "$2.99");
}

TEST_F(StoreScreenTest, AFirstVisitToursTheSectionsBringingEachIntoViewAndLaterVisitsDoNot) {
    StartAsNewPlayer();
    OpenStore();
    // Held across both visits, which works because the store's view is parked and shown again
    // instead of being destroyed.
    StoreScroller& scroller = *StoreScreen::storeScreen()->_storeScroller;
    // The rows are in the order of the tour, and the loop depends on it: a press on one row's
    // title has to bring up the text and the section of the next.
    const struct {
        const char* key;
        StoreScroller::StoreScrollPosition section;
        const char* title;
    } tour[] = {{"TOOLTIP_Store_DailyDeals", DailyDeal, "dailyTitle"},
                {"TOOLTIP_Store_CoinPacks", SoftCurrency, "coinsTitle"},
                {"TOOLTIP_Store_GemPacks", HardCurrency, "gemsTitle"},
                {"TOOLTIP_Store_FullStock", FullStock, "stockTitle"}};
    // Compares whole texts with the localised string, so the tip has to appear as one text of its
    // own.
    const auto says = [this](const char* key) {
        return std::ranges::count(VisibleTexts(), Localise(Strings(key))) > 0;
    };
    for (const auto& step : tour) {
        SCOPED_TRACE(step.key);
        StepSeconds(0.6);
        EXPECT_TRUE(says(step.key));
        EXPECT_NEAR(scroller.HorizontalNormalizedPosition(), scroller.PositionOf(step.section), 1e-3f);
        Shot(std::string("store_tour_") + step.title);
        // A press on the section's title moves it on.
        Click(WaitFor(step.title)->GetRect().ScreenRect().Center());
    }
    // The press on the last title ends the tour, so its text has to be gone; the seen mark checked
    // next is what a later visit can go by.
    StepSeconds(0.6);
    EXPECT_FALSE(says("TOOLTIP_Store_FullStock"));
    EXPECT_TRUE(ApplicationBehaviour::FTUEManager()->HasTooltipBeenSeen(
        static_cast<int>(tooltip::ToolTipId::ToolTip_StoreScreen_Intro)));

    OpenScreen(ScreenEnums::CREDITS);
    OpenStore();
    StepSeconds(0.6);
    EXPECT_FALSE(says("TOOLTIP_Store_DailyDeals"));
    // Without the tour the strip stays at its start, so a tour that moved it without showing a
    // text would be noticed too.
    EXPECT_FLOAT_EQ(scroller.HorizontalNormalizedPosition(), 0);
}

} // namespace
} // namespace Testing
