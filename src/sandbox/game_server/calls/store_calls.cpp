/*
 * Runs a player's store: daily blueprint offers, direct blueprint purchases and products paid for
 * with signed receipts. Offers and granted order ids live in the player's StoreRecord; handlers
 * reach the offers through Offers, which deals a new set when the day has changed. Both blueprint
 * purchases go through BlueprintsOf, which compares the client's view with the server's and works
 * out the missing amount. The purchase handlers run ApplyBlueprints after granting, so that new
 * blueprints take effect within the same call.
 */
#include "platform/crypto.h"
#include "sandbox/billing/billing.h"
#include "sandbox/game_server/call.h"
#include "sandbox/game_server/car_progress.h"

namespace Sandbox {
namespace {

using Platform::Json;

constexpr int64_t DayMillis = 24 * 60 * 60 * 1000;
/// Seasonal bundles are on sale in turn, each for this long.
constexpr int64_t SeasonMillis = 28 * DayMillis;
constexpr size_t OffersPerCurrency = 3;

/// Today's offers and the purchases already paid out.
struct StoreRecord {
    static constexpr const char* Name = "store";

    void Members(auto& visit) {
        visit("offersDay", offersDay);
        visit("softOffers", softOffers);
        visit("hardOffers", hardOffers);
        visit("orders", orders);
    }

    // No day since 1970 has this number, so a new record gets its offers dealt on first use.
    int64_t offersDay = -1;
    std::vector<ServerOffer> softOffers;
    std::vector<ServerOffer> hardOffers;
    /// Order ids of the receipts that have been granted.
    std::vector<std::string> orders;
};

/// A number drawn from the text, the same in every run.
uint64_t Draw(const std::string& seed) {
    const Bytes digest = Platform::Sha256(seed);
    uint64_t value = 0;
    // Packs the first eight digest bytes, most significant first: 01 02 ... gives 0x0102....
    for (size_t i = 0; i < sizeof(value); ++i)
        value = value << 8 | digest[i];
    return value;
}

/// Deals each day's offers afresh: different cars for each currency, from the cars on sale.
StoreRecord& Offers(Call& call) {
    StoreRecord& store = call.player.Section<StoreRecord>();
    const int64_t today = call.now / DayMillis;
    if (store.offersDay == today)
        return store;
    std::vector<int64_t> onSale;
    for (const auto& [apn, car] : call.catalogue.Cars) {
        if (car.Purchasable)
            onSale.push_back(apn);
    }
    // Sorting by a hash of player, day and car works as a repeatable shuffle: the order changes
    // with the player and the day, but dealing again on the same day would give the same one.
    std::ranges::sort(onSale, {},
                      [&](int64_t apn) { return Draw(fmt::format("{}/{}/{}", call.player.id, today, apn)); });
    store.offersDay = today;
    // Only the offers are replaced. The orders stay, because BuyProduct must still recognise a
    // receipt granted on an earlier day.
    store.softOffers.clear();
    store.hardOffers.clear();
    // Cars are dealt alternately, so none is in both lists. Of seven cars A to G, soft gets A, C
    // and E, hard gets B, D and F, and G is left out; with fewer than six, the lists are just
    // shorter.
    for (size_t i = 0; i < onSale.size() && i < 2 * OffersPerCurrency; ++i)
        (i % 2 == 0 ? store.softOffers : store.hardOffers).push_back({onSale[i], false});
    return store;
}

void ReportOffers(Call& call, const StoreRecord& store) {
    call.reply.softCurrencyOffersUpdate = {{ServerUpdates::Full}, store.softOffers};
    call.reply.hardCurrencyOffersUpdate = {{ServerUpdates::Full}, store.hardOffers};
    // The offers end at the next UTC midnight, when the day number in Offers changes.
    call.reply.offersEndUtc = (store.offersDay + 1) * DayMillis;
}

void ReportProducts(Call& call) {
    ServerProductsUpdate& update = call.reply.productsUpdate;
    update.update = ServerUpdates::Full;
    // Seasons are counted from the Unix epoch, so they are the same for every player: on day 30
    // the window runs from day 28 to day 56.
    const int64_t seasonStart = call.now - call.now % SeasonMillis;
    for (const auto& [id, product] : call.catalogue.Products) {
        ServerProduct& listed = update.products.emplace_back();
        listed.id = id;
        listed.storeId = product.GoogleStoreId;
        listed.currencies.update = ServerUpdates::Full;
        for (const auto& [key, amount] : product.Rewards)
            listed.currencies.Set(RewardKeyText(key), amount);
        if (product.Seasonal) {
            listed.startsAt = seasonStart;
            listed.endsAt = seasonStart + SeasonMillis;
        }
    }
}

void SetUpStore(Call& call) {
    ReportProducts(call);
    ReportOffers(call, Offers(call));
}
REGISTER_FOLLOW_UP(Setup, SetUpStore);

void SyncOffers(Call& call) {
    ReportOffers(call, Offers(call));
}
REGISTER_CALL(SyncOffers, SyncOffers);

/// What the player has of a car now, which the request must have seen too.
struct Blueprints {
    int rank = 0;
    int owned = 0;
    /// Still missing to the next rank; 0 at the highest.
    int needed = 0;
    bool lastRank = false;
};

// Works out the rank, the stock and the shortfall to the next rank, and refuses if the request saw
// other values or nothing is missing. Callers can therefore rely on needed being above zero.
Blueprints BlueprintsOf(Call& call, int64_t apn) {
    const auto car = call.catalogue.Cars.find(apn);
    Require(car != call.catalogue.Cars.end(), "No such car");
    const auto owned = std::ranges::find(call.player.ownedCars, apn, &ServerCar::apn);
    Blueprints blueprints{owned == call.player.ownedCars.end() ? 0 : owned->rank, call.player.currencies[apn]};

    const auto& costs = call.catalogue.CarSeries.at(car->second.Series).RankCosts;
    // Adds back what the reached ranks cost, then walks the costs from the first rank. With costs
    // 10, 20, 30, rank 1 and 5 in stock, 15 covers the first cost and leaves 5, so 15 are needed.
    // At rank 2 with 25 in stock, 55 leaves 25 of 30: 5 are needed, for the last rank.
    int remaining = blueprints.owned;
    for (int i = 0; i < blueprints.rank && i < static_cast<int>(costs.size()); ++i)
        remaining += costs[static_cast<size_t>(i)];
    for (size_t i = 0; i < costs.size(); ++i) {
        if (remaining < costs[i]) {
            blueprints.needed = std::max(costs[i] - remaining, 0);
            blueprints.lastRank = i + 1 == costs.size();
            break;
        }
        remaining -= costs[i];
    }
    // The price depends on rank and stock, so a request based on outdated values must not be
    // charged.
    RequireInSync(call.Get<int>("syncedRank") == blueprints.rank && call.Get<int>("syncedStock") == blueprints.owned,
                  "The player's cars have changed");
    RequireInSync(blueprints.needed > 0, "The car has every rank");
    return blueprints;
}

void BuyOffer(Call& call) {
    const auto apn = call.Get<int64_t>("apn");
    // Deals today's offers first, so a car that was only on yesterday's list is refused below.
    StoreRecord& store = Offers(call);
    for (const Currencies currency : {Currencies::Soft, Currencies::Hard}) {
        std::vector<ServerOffer>& offers = currency == Currencies::Soft ? store.softOffers : store.hardOffers;
        const auto offer = std::ranges::find(offers, apn, &ServerOffer::apn);
        if (offer == offers.end())
            continue;
        RequireInSync(!offer->claimed, "Already bought today");
        const Blueprints blueprints = BlueprintsOf(call, apn);
        const CarRarities rarity = call.catalogue.Cars.at(apn).Rarity;
        const OfferCostDefinition cost = call.catalogue.Offers.at(currency).Costs.at(rarity);
        // Towards the last rank, no more is sold than can still be used: an offer of 10 units with
        // 4 missing sells and charges for 4. Before that, the full amount is sold, as a surplus
        // counts towards later ranks.
        const int units = blueprints.lastRank ? std::min(cost.Units, blueprints.needed) : cost.Units;
        call.Spend(RewardKey(currency), units * cost.UnitCost);
        call.Grant(apn, units);
        ApplyBlueprints(call.player, call.catalogue, call.now);
        // Marked before reporting, so that the reply already shows the offer as claimed.
        offer->claimed = true;
        ReportOffers(call, store);
        return;
    }
    throw Refusal("Not on offer today");
}
REGISTER_CALL(BuyOffer, BuyOffer);

void BuyStock(Call& call) {
    const auto apn = call.Get<int64_t>("apn");
    const auto car = call.catalogue.Cars.find(apn);
    Require(car != call.catalogue.Cars.end() && car->second.Purchasable, "Not for sale");
    const Blueprints blueprints = BlueprintsOf(call, apn);
    const auto unitCost = call.catalogue.CarRarityStockUnitCosts.find(car->second.Rarity);
    Require(unitCost != call.catalogue.CarRarityStockUnitCosts.end(), "Not for sale");
    // Sells exactly the shortfall to the next rank: 15 missing at 2 each cost 30. A further rank
    // takes another call.
    call.Spend(RewardKey(Currencies::Hard), blueprints.needed * unitCost->second);
    call.Grant(apn, blueprints.needed);
    ApplyBlueprints(call.player, call.catalogue, call.now);
}
REGISTER_CALL(BuyStock, BuyStock);

/// Grants what a signed receipt of the store pays for, once: a receipt that was granted before is refused as a repeated
/// transaction, which tells the game that it may let the purchase go.
void BuyProduct(Call& call) {
    const auto signedData = call.Get<std::string>("signedData");
    const std::optional<Bytes> signature = Platform::FromBase64(call.Get<std::string>("signature"));
    // The signature covers the raw text, so it is checked before any field of the receipt is read.
    Require(signature && call.receiptKey.Verify(signedData, *signature), "The receipt's signature is not the store's");
    const Json receipt = Platform::ParseJson(signedData).value_or(Json());
    // Text that does not parse becomes null and fails the object test. A missing state reads as -1
    // and is refused too; 0 is Google Play's value for a completed purchase.
    Require(receipt.is_object() && receipt.value("purchaseState", -1) == 0, "The receipt is not of a purchase");
    const std::string orderId = receipt.value("orderId", "");
    const std::string storeId = receipt.value("productId", "");
    Require(!orderId.empty(), "The receipt has no order");

    const auto product = std::ranges::find(call.catalogue.Products, storeId,
                                           [](const auto& entry) { return entry.second.GoogleStoreId; });
    Require(product != call.catalogue.Products.end(), "No such product");
    StoreRecord& store = call.player.Section<StoreRecord>();
    ServerStringArray bought;
    bought.values = {orderId};
    // Set ahead of the repeat check, so that call.extra holds the order id for a repeated receipt
    // as well as a new one.
    call.extra["boughtTransactionIds"] = Platform::ToJson(bought);
    // Comes before the purchase limit, so that resending the receipt of a one-time product is
    // answered as a repeat and not as "Bought already".
    if (std::ranges::find(store.orders, orderId) != store.orders.end())
        throw CallRefusal("This purchase was granted before", ErrorCodes::GoogleTransactionRepeat);

    const ProductDefinition& definition = product->second;
    float& purchases = call.player.stats[definition.PurchasedStat];
    // A limit of zero or less means none. With a limit of 1, the first order passes at 0 purchases
    // and a second, different order is refused at 1.
    Require(definition.MaxAmount <= 0 || purchases < static_cast<float>(definition.MaxAmount), "Bought already");
    store.orders.push_back(orderId);
    purchases += 1;
    call.Grant(definition.Rewards);
    ApplyBlueprints(call.player, call.catalogue, call.now);
}
REGISTER_CALL(BuyGoogleProduct, BuyProduct);

} // namespace
} // namespace Sandbox
