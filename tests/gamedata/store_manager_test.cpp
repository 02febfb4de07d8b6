/*
 * Buys currency packs and blueprints through the store manager, with the sandbox answering for the
 * phone's billing and the game server. A pack is bought from billing first, then its receipt goes
 * to the server, and the coins follow once the server accepts it. A purchase cut off in between
 * stays held by billing and pending verification until ReclaimProduct or another purchase finishes
 * it. OpenStore has to run before Pack can find a product, and Billing().answers is set before
 * each purchase.
 */
#include "app/core/routine_runner.h"
#include "app/ui/message_box/message_box.h"
#include "gamedata/cars/shop_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/store/store_manager.h"
#include "platform/files.h"
#include "sandbox/billing/billing.h"
#include "sandbox/game_server/game_server.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using enum StoreProduct::ProductState;
using Answer = Sandbox::Billing::Answer;
using Fault = Sandbox::WebStandIn::Fault;

constexpr int64_t Zipwick = 1101783078;

class StoreManagerTest : public JourneyTest {
protected:
    static Sandbox::Billing& Billing() { return Service<Sandbox::Billing>(); }
    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }
    static StoreManager& Store() { return *ApplicationBehaviour::StoreManager(); }
    static int Soft() { return PlayerInventory::GetCurrencyOwned(Currencies::Soft); }

    // Runs the initialisation to its end, so that Products() is filled when it returns.
    void OpenStore() {
        Store().Enter();
        Run(Store().InitialiseAllProducts());
    }

    // The result shares the store's own product object, so a state read through it follows the
    // purchase. After a restart a new pack has to be fetched.
    static std::shared_ptr<CurrencyShopData> Pack(const std::string& id) {
        const auto& products = Store().Products();
        const auto product = std::ranges::find(products, id, &StoreProduct::Id);
        EXPECT_NE(product, products.end()) << id;
        const auto shopData = std::make_shared<CurrencyShopData>();
        shopData->storeProduct = *product;
        return shopData;
    }

    /// Runs a purchase that ends in one message box, and answers it.
    std::string RunThroughBox(Routine routine) {
        // Started rather than run to its end, because the box has to be answered while the routine
        // may still be waiting for it.
        const RoutineHandle handle = RoutineRunner::StartRoutine(std::move(routine));
        const std::string box = AnswerMessageBox();
        StepUntil("the purchase", [&] { return !handle.IsRunning(); });
        return box;
    }
};

TEST_F(StoreManagerTest, APackIsPaidOutOnceTheServerHasCheckedItsReceipt) {
    StartAsReturningPlayer();
    OpenStore();
    const auto pack = Pack("SC_TIER_1");
    EXPECT_EQ(pack->storeProduct->Price, "$0.99");
    EXPECT_EQ(pack->storeProduct->CurrentState, PRODUCT_AVAILABLE);
    const int before = Soft();

    Billing().answers = {Answer::Buy};
    Run(Store().PurchaseProduct(pack, true));

    EXPECT_EQ(Soft(), before + 2500);
    EXPECT_EQ(PlayerInventory::PendingNotifications().Rewards, std::vector{RewardData(Currencies::Soft, 2500)});
    // Billing lets go of a purchase once it has been paid out. One still held would come up for
    // verification again.
    EXPECT_TRUE(Billing().Held().empty());
    EXPECT_EQ(pack->storeProduct->CurrentState, PRODUCT_AVAILABLE);
    EXPECT_TRUE(Store().IsAvailable());
    const std::vector<Platform::Json> calls = Server().Calls(BackendEvents::BuyGoogleProduct);
    ASSERT_EQ(calls.size(), 1u);
    // The price shown as "$0.99" travels as a plain number with its currency apart, under the full
    // product id rather than the short one.
    EXPECT_EQ(calls[0]["prices"]["qelvo.sc_tier_1"]["price"], "0.99");
    EXPECT_EQ(calls[0]["prices"]["qelvo.sc_tier_1"]["currency"], "USD");
}

TEST_F(StoreManagerTest, APurchaseCutOffBeforeItsVerificationIsGrantedExactlyOnceAfterARestart) {
    // With DropRequest the server never sees the receipt; with DropReply it grants the coins but
    // the game does not hear of it. To the player both look the same until the reclaim.
    for (const Fault fault : {Fault::DropRequest, Fault::DropReply}) {
        SCOPED_TRACE(static_cast<int>(fault));
        StartAsReturningPlayer();
        OpenStore();
        const int before = Soft();
        Server().Disrupt(BackendEvents::BuyGoogleProduct, fault);
        Billing().answers = {Answer::Buy};
        RunThroughBox(Store().PurchaseProduct(Pack("SC_TIER_2"), true));
        EXPECT_EQ(Pack("SC_TIER_2")->storeProduct->CurrentState, PRODUCT_PENDING_VERIFICATION);
        EXPECT_EQ(Billing().Held().size(), 1u);

        KillAndRestart();
        // The server has to answer normally again before the restarted game signs in and reclaims.
        Server().Restore();
        StartAsReturningPlayer();
        OpenStore();
        const auto pack = Pack("SC_TIER_2");
        ASSERT_EQ(pack->storeProduct->CurrentState, PRODUCT_PENDING_VERIFICATION);
        // A receipt that the server granted before is refused as a repeat, which lets the store give it up.
        if (fault == Fault::DropReply)
            EXPECT_THAT(RunThroughBox(Store().ReclaimProduct(pack, true)), testing::HasSubstr("granted before"));
        else
            Run(Store().ReclaimProduct(pack, true));

        // The 7000 came with the first call in the DropReply case and with the reclaim in the
        // other. Either way they count once, not as 14000.
        EXPECT_EQ(Soft(), before + 7000);
        EXPECT_EQ(pack->storeProduct->CurrentState, PRODUCT_AVAILABLE);
        EXPECT_TRUE(Billing().Held().empty());
        EXPECT_TRUE(Store().IsAvailable());
        // Gives the second fault a freshly started game. The balance is read anew in each round,
        // so the coins of the first do not disturb it.
        Restart();
    }
}

TEST_F(StoreManagerTest, AProductThatTheStoreHoldsAlreadyIsVerifiedRatherThanConsumed) {
    StartAsReturningPlayer();
    OpenStore();
    const int before = Soft();
    Server().Disrupt(BackendEvents::BuyGoogleProduct, Fault::DropRequest);
    Billing().answers = {Answer::Buy};
    const auto pack = Pack("SC_TIER_1");
    RunThroughBox(Store().PurchaseProduct(pack, true));
    Server().Restore();
    // A rebuilt list forgets that the product waits for verification.
    pack->storeProduct->UpdateState(PRODUCT_AVAILABLE);

    Billing().answers = {Answer::Buy};
    Run(Store().PurchaseProduct(pack, true));

    // Two purchases were started but one was held, so 2500 arrive and not 5000.
    EXPECT_EQ(Soft(), before + 2500);
    EXPECT_TRUE(Billing().Held().empty());
    EXPECT_EQ(pack->storeProduct->CurrentState, PRODUCT_AVAILABLE);
}

TEST_F(StoreManagerTest, AHeldPurchaseOfAnOddShapeGoesToTheServerToBeChecked) {
    // The phone's store keeps the record that it signed; this one names its order by a number.
    const std::string record = R"({"orderId": 5, "productId": "qelvo.sc_tier_1"})";
    const Platform::Json held = {
        {"orders", 1}, {"held", {{{"productId", "qelvo.sc_tier_1"}, {"originalJson", record}, {"signature", "AA=="}}}}};
    // Written before the restart, so that the new run finds the purchase already held.
    ASSERT_TRUE(Platform::Files::Write(folder.Path() / "sandbox/billing.json", Platform::WriteJson(held)));
    KillAndRestart();
    StartAsReturningPlayer();
    OpenStore();
    const auto pack = Pack("SC_TIER_1");
    ASSERT_EQ(pack->storeProduct->CurrentState, PRODUCT_PENDING_VERIFICATION);

    const RoutineHandle reclaim = RoutineRunner::StartRoutine(Store().ReclaimProduct(pack, true));
    StepUntil("the reclaim", [&] {
        // A box view exists and no further box can be shown, which means that one is open now. It
        // is answered if it comes, and the test does not insist on one.
        if (FindComponent<MessageBoxViewBehaviour>() && !UIMessageBox::CanShowMessageBox())
            AnswerMessageBox();
        return !reclaim.IsRunning();
    });
    const std::vector<Platform::Json> calls = Server().Calls(BackendEvents::BuyGoogleProduct);
    ASSERT_EQ(calls.size(), 1u);
    // The record must arrive character for character, with its number as the order id, since a
    // signature covers the exact text.
    EXPECT_EQ(calls[0]["signedData"], record);
}

TEST_F(StoreManagerTest, AFailedPurchaseExplainsItselfAndLeavesTheProductBuyable) {
    struct Case {
        Answer answer;
        std::string box;
    };
    StartAsReturningPlayer();
    OpenStore();
    for (const Case& row : {Case{Answer::Cancel, "Purchase cancelled"}, Case{Answer::Fail, "Error (3)"}}) {
        const auto pack = Pack("HC_TIER_1");
        Billing().answers = {row.answer};
        const RoutineHandle purchase = RoutineRunner::StartRoutine(Store().PurchaseProduct(pack, true));
        // Here the purchase ends by itself with its box still open, so the box is answered
        // afterwards, unlike in RunThroughBox.
        StepUntil("the purchase", [&] { return !purchase.IsRunning(); });
        const std::string box = AnswerMessageBox();
        EXPECT_NE(box.find(row.box), std::string::npos) << box;
        EXPECT_EQ(pack->storeProduct->CurrentState, PRODUCT_AVAILABLE);
        EXPECT_TRUE(Store().IsAvailable());
    }
    // Neither answer yields a receipt, so there is nothing for the server to check.
    EXPECT_TRUE(Server().Calls(BackendEvents::BuyGoogleProduct).empty());
}

TEST_F(StoreManagerTest, BlueprintsCostWhatTheCardsWorkOutAndStaleCountsAreRefused) {
    // Edited before the game starts, so that it loads with these counts and its first purchase is
    // not refused as stale.
    Server().EditPlayer([](Sandbox::PlayerState& player) {
        player.currencies[RewardKey(Currencies::Hard)] = 1000;
        player.currencies[Zipwick] = 0;
    });
    StartAsReturningPlayer();
    // The starter is at the first rank, whose successor costs 15 blueprints of its series; an uncommon car's
    // blueprint costs 3 in the stock.
    const int owned = 0;
    const int needed = 15;
    const int unitCost = 3;
    const int hard = PlayerInventory::GetCurrencyOwned(Currencies::Hard);

    Run(Store().PurchaseStock(Zipwick, needed));
    // Enough blueprints rank the car up at once.
    const auto& cars = PlayerInventory::DigitalCarInstanceData();
    const auto car = std::ranges::find(cars, Zipwick, &CarInstanceData::APN);
    ASSERT_NE(car, cars.end());
    EXPECT_EQ(car->Rank, 2);
    // The 15 blueprints bought are spent on the new rank, which leaves 0. The gems fall by 15 * 3
    // = 45, from 1000 to 955.
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Zipwick), owned);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Hard), hard - needed * unitCost);
    EXPECT_EQ(PlayerInventory::PendingNotifications().Rewards, std::vector{RewardData(Zipwick, needed)});

    // The server counts again, and a count that the game has not seen yet is refused, without a word: the refusal
    // brings the game's count up to date.
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[Zipwick] += 1; });
    Run(Store().PurchaseStock(Zipwick, 1));
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "no box is open";
    // The count is 1, from the edit alone; a purchase that had gone through would have made it 2
    // and cost 3 more gems.
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Zipwick), owned + 1);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Hard), hard - needed * unitCost);
}

} // namespace
} // namespace Testing
