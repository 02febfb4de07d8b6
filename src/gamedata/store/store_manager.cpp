/*
 * Runs the store: it merges server and catalogue products with the phone store's prices, keeps the
 * blueprint offers, and takes purchases through payment, server verification and consumption.
 * Billing answers arrive as events that set flags and fields, and the routines wait on those, so
 * the fields are reset before each request. A paid purchase is consumed only after the server has
 * accepted it or reported it as a repeat; until then it stays held and can be reclaimed. Product
 * and store states are announced by events, which the cards follow. Init must come first, as it
 * subscribes to billing and the backend.
 */
#include "gamedata/store/store_manager.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/routine_runner.h"
#include "app/core/social_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "backend/server_clock.h"
#include "gamedata/cars/shop_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/billing.h"
#include "platform/json.h"

namespace Nimbra {
namespace {

using enum StoreProduct::ProductState;
using enum StoreManager::StoreState;
using Codes = StoreManager::PurchaseErrorCodes;

/// The local symbol of each currency that the phone store may price in.
const std::pair<const char*, const char*> CurrencySymbols[] = {
    {"USD", "$"},   {"EUR", "€"},   {"GBP", "£"},  {"JPY", "¥"},  {"CAD", "$"},   {"AUD", "$"},
    {"NZD", "$"},   {"CHF", "CHF"}, {"SEK", "kr"}, {"NOK", "kr"}, {"DKK", "kr."}, {"PLN", "zł"},
    {"CZK", "Kč"},  {"BRL", "R$"},  {"MXN", "$"},  {"INR", "₹"},  {"KRW", "₩"},   {"CNY", "¥"},
    {"HKD", "HK$"}, {"SGD", "$"},   {"ZAR", "R"},  {"TRY", "₺"},  {"RUB", "₽"},
};

Platform::Billing& Billing() {
    return Service<Platform::Billing>();
}

// Takes out each occurrence of the symbol and nothing else, so "$4.99" becomes "4.99" and "CHF
// 12.00" keeps its space. An empty symbol must return early: it would be found again at the same
// place forever.
std::string WithoutSymbol(std::string price, const std::string& symbol) {
    if (symbol.empty())
        return price;
    for (size_t at = price.find(symbol); at != price.npos; at = price.find(symbol, at))
        price.erase(at, symbol.size());
    return price;
}

// Shared between the purchase routine and the billing callback, so an answer that comes after the
// routine has ended still has somewhere to write.
struct PurchaseCompletion {
    bool done = false;
    bool success = false;
    std::string error;
};

} // namespace

// Gives each currency an empty offer table from the start, so one without offers is an empty table
// and not a missing entry.
StoreManager::StoreManager() {
    for (const Currencies currency : EnumValues<Currencies>())
        _offers[currency];
    for (const auto& [code, symbol] : CurrencySymbols)
        currencyCodeToSymbol.try_emplace(code, symbol);
}

// Subscribes to everything before it starts billing, so that the answer to the start cannot be
// missed, and only then applies the first server state.
void StoreManager::Init(const ServerStateUpdate& setup) {
    BackendManager::Instance()->OnStateUpdate.Add(this, &StoreManager::OnServerStateUpdate);
    Platform::Billing& billing = Billing();
    billing.billingSupportedEvent.Add(this, &StoreManager::OnBillingSupported);
    billing.billingNotSupportedEvent.Add(this, &StoreManager::OnBillingNotSupported);
    billing.queryInventorySucceededEvent.Add(this, [](const auto&, const auto&) {});
    billing.queryInventoryFailedEvent.Add(this, [](const std::string&) {});
    // Purchases and acknowledgements feed the same handler, so whichever comes last leaves its
    // data and signature for verification.
    billing.acknowledgePurchaseSucceededEvent.Add(this, &StoreManager::OnPurchaseDataReceived);
    billing.acknowledgePurchaseFailedEvent.Add(this, [](const std::string&) {});
    billing.purchaseSucceededEvent.Add(this, &StoreManager::OnPurchaseDataReceived);
    billing.purchaseFailedEvent.Add(this, &StoreManager::OnPurchaseFailed);
    // A failed consumption counts as an answer just like a successful one; otherwise
    // ConsumeProduct would wait without end.
    billing.consumePurchaseSucceededEvent.Add(this, [this](const Platform::BillingPurchase&) { OnConsumeAnswered(); });
    billing.consumePurchaseFailedEvent.Add(this, [this](const std::string&) { OnConsumeAnswered(); });
    _subscribed = true;
    InitializeAndroidStore();
    OnServerStateUpdate(setup);
}

// Does nothing before Init or on a second call, because the exchange clears the flag on the first.
// The backend may be gone by now, so it is checked.
void StoreManager::Shutdown() {
    if (!std::exchange(_subscribed, false))
        return;
    if (const Ref<BackendManager> backend = BackendManager::Instance())
        backend->OnStateUpdate.Remove(this, &StoreManager::OnServerStateUpdate);
    Platform::Billing& billing = Billing();
    billing.billingSupportedEvent.RemoveAll(this);
    billing.billingNotSupportedEvent.RemoveAll(this);
    billing.queryInventorySucceededEvent.RemoveAll(this);
    billing.queryInventoryFailedEvent.RemoveAll(this);
    billing.acknowledgePurchaseSucceededEvent.RemoveAll(this);
    billing.acknowledgePurchaseFailedEvent.RemoveAll(this);
    billing.purchaseSucceededEvent.RemoveAll(this);
    billing.purchaseFailedEvent.RemoveAll(this);
    billing.consumePurchaseSucceededEvent.RemoveAll(this);
    billing.consumePurchaseFailedEvent.RemoveAll(this);
}

// Sets the state without raising the status event. If billing is not supported so far, another
// start is requested; its answer comes later through the billing events.
void StoreManager::Enter() {
    _currentState = STORE_AVAILABLE;
    if (!_billingSupported)
        InitializeAndroidStore();
}

// Stops a running initialisation so that it cannot set the store available again after leaving.
// Clearing the handle also lets Initialise run anew next time.
void StoreManager::Exit() {
    _currentState = STORE_INACTIVE;
    if (const auto routine = std::exchange(_initialisation, std::nullopt))
        RoutineRunner::StopRoutine(*routine);
}

// The handle stays set after the routine has ended, so further calls do nothing until Exit clears
// it.
void StoreManager::Initialise() {
    if (!_initialisation)
        _initialisation = RoutineRunner::StartRoutine(InitialiseAllProducts());
}

// The field is set before the event goes out, so a listener that asks the store for its state gets
// the new one.
void StoreManager::UpdateState(StoreState state) {
    _currentState = state;
    StatusChangedEvent(state);
}

// Past the end the answer is a zero span, not a negative one.
TimeSpan StoreManager::OfferTimeRemaining() const {
    const DateTime now = ServerTime();
    return offerEndTime > now ? offerEndTime - now : TimeSpan();
}

bool StoreManager::NeedsResync() const {
    return ServerTime() > offerEndTime;
}

// Lowers the finished flag before the call, as the billing events raise it again and
// CheckStoreStatus waits for that. The key is looked up by the application id in lower case; an id
// without an entry starts billing with an empty key.
void StoreManager::InitializeAndroidStore() {
    _storeInitializationFinished = false;
    const StoreListings& listings = Service<StoreListings>();
    const auto key = listings._androidPublicKeyLookup.find(ToLower(listings.applicationId));
    Billing().Init(key == listings._androidPublicKeyLookup.end() ? std::string() : key->second);
}

// Works on a shared copy because the prices may arrive after the caller's update is gone. The
// offers at the end do not wait for those prices.
void StoreManager::OnServerStateUpdate(const ServerStateUpdate& update) {
    const auto copy = std::make_shared<ServerStateUpdate>(update);
    std::vector<ServerProduct>& products = copy->productsUpdate.products;
    if (!products.empty()) {
        // Once the server lists at least one product, catalogue products it left out are added
        // with their catalogue rewards. An empty list means no change to the products, so nothing
        // is added and the present ones stay.
        for (const auto& [id, definition] : Catalogue().Products) {
            if (std::ranges::find(products, id, &ServerProduct::id) != products.end())
                continue;
            ServerProduct& added = products.emplace_back();
            added.id = id;
            added.storeId = definition.GoogleStoreId;
            added.currencies.update = ServerUpdates::Full;
            for (const auto& [key, amount] : definition.Rewards)
                added.currencies.Set(std::to_string(key), amount);
        }
    }
    if (!products.empty()) {
        if (_billingSupported) {
            std::vector<std::string> storeIds;
            std::ranges::transform(products, std::back_inserter(storeIds), &ServerProduct::storeId);
            // The bare this is allowed here because RequestStorePrices drops the answer when the
            // manager no longer exists.
            RequestStorePrices(storeIds, [this, copy](const Prices& prices) {
                UpdateProductsAndPrices(copy->productsUpdate, prices);
            });
        } else {
            // Without billing there are no prices, so the products are still listed but all count
            // as unavailable.
            UpdateProductsAndPrices(copy->productsUpdate, {});
        }
    }
    UpdateOffers(*copy);
}

// Fetches the display prices and rebuilds the price records that VerifyReceipt sends along. A
// failed request counts as an empty list and still calls onComplete, so a routine waiting for it
// goes on.
void StoreManager::RequestStorePrices(std::vector<std::string> storeIds,
                                      std::function<void(const Prices&)> onComplete) {
    productCurrencyPrices.clear();
    Billing().RequestProductData(storeIds, [self = Ref<StoreManager>(this),
                                            onComplete](std::optional<std::vector<Platform::BillingProduct>> answer) {
        if (!self)
            return;
        Prices prices;
        for (const Platform::BillingProduct& product : answer.value_or(std::vector<Platform::BillingProduct>{})) {
            prices[product.productId] = product.formattedPrice;
            const auto symbol = self->currencyCodeToSymbol.find(product.currencyCode);
            // Keeps the bare amount beside its currency code: "£4.99" in GBP is shown as it is but
            // recorded as "4.99" and "GBP". With a currency missing from the symbol table the
            // formatted price is recorded unchanged.
            self->productCurrencyPrices[product.productId] = {
                product.productId,
                WithoutSymbol(product.formattedPrice, symbol == self->currencyCodeToSymbol.end() ? "" : symbol->second),
                product.currencyCode};
        }
        onComplete(prices);
    });
}

// Replaces the whole list with new product objects; holders of the old ones keep those alive but
// get no more changes from here. Each starts as available or unavailable, so a purchase still held
// is marked again only by SetReclaimStateForTransactions.
void StoreManager::UpdateProductsAndPrices(const ServerProductsUpdate& update, const Prices& prices) {
    _products.clear();
    for (const ServerProduct& server : update.products) {
        const auto product = std::make_shared<StoreProduct>();
        product->Id = server.id;
        product->StoreId = server.storeId;
        for (const auto& [currency, amount] : server.currencies.ToDictionary())
            product->Currencies[static_cast<int64_t>(currency)] = amount;
        // Prices are keyed by the phone store's id, not by the server's product id.
        const auto price = prices.find(server.storeId);
        product->Price = GetProductPrice(price == prices.end() ? "" : price->second);
        product->CurrentState = price == prices.end() ? PRODUCT_UNAVAILABLE : PRODUCT_AVAILABLE;
        product->StartsAt = FromUnixMilliseconds(server.startsAt);
        product->EndsAt = FromUnixMilliseconds(server.endsAt);
        _products.push_back(product);
    }
    OnProductsUpdated(_products);
}

std::string StoreManager::GetProductPrice(const std::string& price) {
    return price.empty() ? Localise(Strings("ERROR_Unavailable")) : price;
}

std::vector<std::string> StoreManager::StoreIds() const {
    std::vector<std::string> ids;
    for (const auto& product : _products)
        ids.push_back(product->StoreId);
    return ids;
}

// The end time changes only when the server sends a positive one. If both offer lists are empty
// the tables stay as they are; if one has entries both are replaced, so the currency without
// entries loses its offers.
void StoreManager::UpdateOffers(const ServerStateUpdate& update) {
    if (update.offersEndUtc > 0)
        offerEndTime = FromUnixMilliseconds(update.offersEndUtc);
    if (update.softCurrencyOffersUpdate.values.empty() && update.hardCurrencyOffersUpdate.values.empty())
        return;
    UpdateOffer(Currencies::Soft, update.softCurrencyOffersUpdate.values);
    UpdateOffer(Currencies::Hard, update.hardCurrencyOffersUpdate.values);
    OnOffersUpdated();
}

void StoreManager::UpdateOffer(Currencies currency, const std::vector<ServerOffer>& offers) {
    OfferTable& table = _offers[currency];
    table.clear();
    const Definitions& catalogue = Catalogue();
    const auto definition = catalogue.Offers.find(currency);
    for (const ServerOffer& offer : offers) {
        // An offer that the catalogue cannot price is not shown.
        const auto car = catalogue.Cars.find(offer.apn);
        if (car == catalogue.Cars.end() || definition == catalogue.Offers.end())
            continue;
        // The price depends on the car's rarity within the offer's currency, so two cars of one
        // rarity cost the same per unit in the same currency.
        const auto cost = definition->second.Costs.find(car->second.Rarity);
        if (cost != definition->second.Costs.end())
            table[offer.apn] = {cost->second, offer.claimed};
    }
}

// Brings billing up, then prices, then held purchases, and reports the store available at the end.
// Without billing support it stops after the first step and leaves the state that CheckStoreStatus
// set.
Routine StoreManager::InitialiseAllProducts() {
    co_await CheckStoreStatus();
    if (!_billingSupported)
        co_return;
    UpdateState(STORE_INITIALISING);
    // Prices are asked for again if at least one product is not available. That includes products
    // awaiting verification, which the answer resets and the last step marks anew.
    if (std::ranges::any_of(_products,
                            [](const auto& product) { return product->CurrentState != PRODUCT_AVAILABLE; })) {
        const auto answered = std::make_shared<bool>(false);
        // The callback holds its own copy of the list, so the answer reaches the products it was
        // asked for even if a server update replaces _products meanwhile.
        RequestStorePrices(StoreIds(), [products = _products, answered](const Prices& prices) {
            for (const auto& product : products) {
                const auto price = prices.find(product->StoreId);
                product->Price = GetProductPrice(price == prices.end() ? "" : price->second);
                product->UpdateState(price == prices.end() ? PRODUCT_UNAVAILABLE : PRODUCT_AVAILABLE);
            }
            *answered = true;
        });
        co_await Until{[answered] { return *answered; }};
    }
    // Has to follow the prices: their answer sets priced products to available, which would wipe
    // out the pending marks, and unavailable products are not marked at all.
    co_await SetReclaimStateForTransactions();
    UpdateState(STORE_AVAILABLE);
}

// Restarts billing after a finished start that ended without support. While a start is still
// running, or when billing works, it returns at once.
Routine StoreManager::CheckStoreStatus() {
    if (!_storeInitializationFinished || _billingSupported)
        co_return;
    const Ref<SocialManager> social = SocialManager::Instance();
    if (social && !social->IsLocalUserAuthenticated()) {
        UpdateState(STORE_AWAITING_CONNECTION);
        const auto answered = std::make_shared<bool>(false);
        // The result of the sign-in is not used: billing is tried again whether it succeeded or
        // not.
        social->RetryUserAuthentication([answered](bool) { *answered = true; });
        co_await Until{[answered] { return *answered; }};
    }
    Billing().Unbind();
    InitializeAndroidStore();
    // Both billing events raise this flag, so the wait ends on either answer and the support flag
    // tells which it was.
    co_await Until{[this] { return _storeInitializationFinished; }};
    if (_billingSupported)
        UpdateState(STORE_AVAILABLE);
}

// Only the arrival of the answer matters here, not the products in it; callers read the held
// purchases afterwards.
Routine StoreManager::UpdatePendingPurchases() {
    const auto answered = std::make_shared<bool>(false);
    Billing().RequestProductData(StoreIds(), [answered](const auto&) { *answered = true; });
    co_await Until{[answered] { return *answered; }};
}

// Marks priced products that were paid for but not consumed, which turns their cards to the
// reclaim button.
Routine StoreManager::SetReclaimStateForTransactions() {
    co_await UpdatePendingPurchases();
    for (const auto& product : _products) {
        if (product->CurrentState != PRODUCT_UNAVAILABLE && HeldPurchaseOf(product->StoreId))
            product->UpdateState(PRODUCT_PENDING_VERIFICATION);
    }
}

std::optional<Platform::BillingPurchase> StoreManager::HeldPurchaseOf(const std::string& storeId) const {
    for (const Platform::BillingPurchase& purchase : Billing().HeldPurchases()) {
        if (purchase.productId == storeId)
            return purchase;
    }
    return std::nullopt;
}

// Wraps the product in shop data for callers that have none, and asks for no reward screen.
Routine StoreManager::PurchaseProduct(std::shared_ptr<StoreProduct> product) {
    const auto shopData = std::make_shared<CurrencyShopData>();
    shopData->storeProduct = std::move(product);
    co_await PurchaseProduct(shopData, false);
}

// Takes one purchase from the press to the end of verification. It refuses to start while the
// store is not available or this product is already in progress, because the purchase fields below
// hold the outcome of a single purchase.
Routine StoreManager::PurchaseProduct(std::shared_ptr<CurrencyShopData> shopData, bool createRewardsScreen) {
    const std::shared_ptr<StoreProduct> product = shopData->storeProduct;
    if (!_billingSupported) {
        UpdateState(STORE_AWAITING_CONNECTION);
        co_return;
    }
    if (!IsAvailable() || product->CurrentState == PRODUCT_TRANSACTION_IN_PROGRESS)
        co_return;

    // The product changes before the store: on STORE_BUSY a card reads its product's state to tell
    // its own purchase from another's.
    product->UpdateState(PRODUCT_TRANSACTION_IN_PROGRESS);
    UpdateState(STORE_BUSY);
    if (auto* analytics = Analytics())
        analytics->PostIAPEvent("Shop", Random::NewGuid(), product->Id);
    co_await NextFrame{};

    // A code left from an earlier purchase must not decide how this one ends.
    purchaseErrorCode = 0;
    purchaseErrored = false;
    // Cleared so that a success without a fresh receipt is noticed in DoPurchaseVerification and
    // an older receipt is not sent in its place.
    purchaseData.reset();
    purchaseSignature.reset();
    const auto completion = std::make_shared<PurchaseCompletion>();
    Billing().Purchase(product->StoreId,
                       [completion](bool success, const std::string& error) { *completion = {true, success, error}; });
    // A negative completion alone does not end the wait; the failure event does, as it also brings
    // the error code that decides what follows.
    co_await Until{[this, completion] { return completion->success || !_billingSupported || purchaseErrored; }};

    co_await DoPurchaseVerification(shopData, createRewardsScreen, completion->success, completion->error);
    // A successful purchase becomes available again through the consume answer, a rejected one
    // through the error report.
    co_await Until{[this] { return IsAvailable() || purchaseErrored; }};
    // The failure path has set the store available by now; if billing was lost on the way, that is
    // corrected here.
    if (!_billingSupported)
        UpdateState(STORE_AWAITING_CONNECTION);
}

// Settles the purchase in one of three ways: a receipt goes to the server, a purchase the phone
// store already holds is verified in its place, or the failure is shown and the product can be
// bought again.
Routine StoreManager::DoPurchaseVerification(std::shared_ptr<CurrencyShopData> shopData, bool createRewardsScreen,
                                             bool success, std::string error) {
    const std::shared_ptr<StoreProduct> product = shopData->storeProduct;
    if (success && (!purchaseSignature || purchaseSignature->empty() || !purchaseData || purchaseData->empty())) {
        co_await UIMessageBox::Show(MessageBoxType::Ok, Localise(Strings("ERROR_TitleAppStorePurchase")), error);
        UpdateState(STORE_AVAILABLE);
        co_return;
    }
    if (success) {
        // The receipt strings are passed by value, so a purchase event that arrives during
        // verification cannot change what is being checked.
        co_await VerifyReceipt(product, createRewardsScreen, *purchaseSignature, *purchaseData, nullptr);
        co_return;
    }

    if (purchaseErrorCode == Codes::PURCHASE_ERROR_ALREADY_OWNED) {
        // The store holds a purchase that was paid for but never verified: it is verified now, as a reclaim would,
        // and consumed only once the server has accepted it.
        co_await UpdatePendingPurchases();
        // If the phone store says the product is owned but lists no purchase for it, there is no
        // receipt to verify, and the case falls through to the failure message.
        if (const auto held = HeldPurchaseOf(product->StoreId)) {
            co_await VerifyReceipt(product, createRewardsScreen, held->signature, held->originalJson, nullptr);
            co_return;
        }
    }
    // Started as its own routine and not awaited, so the store is available again while the
    // message is still open.
    RoutineRunner::StartRoutine(ShowPurchaseFailedMessageBox(purchaseErrorCode, error));
    product->UpdateState(PRODUCT_AVAILABLE);
    UpdateState(STORE_AVAILABLE);
}

Routine StoreManager::ShowPurchaseFailedMessageBox(int code, std::string error) {
    if (code == Codes::PURCHASE_ERROR_USER_CANCELLED) {
        co_await UIMessageBox::Show(MessageBoxType::Ok, Strings("STORE_UserCancelledTransaction"),
                                    Strings("STORE_UserCancelledTransactionMessage"));
    } else if (code == Codes::PURCHASE_ERROR_NETWORK_CONNECTION) {
        co_await UIMessageBox::Show(MessageBoxType::Ok, Strings("ERROR_TitleAppStorePurchase"),
                                    Strings("GENUI_Error_ConnectionLost"));
    } else {
        co_await UIMessageBox::Show(MessageBoxType::Ok, Localise(Strings("ERROR_TitleAppStorePurchase")),
                                    Format("{0} ({1})", error, code));
    }
}

// Sends one receipt to the server and acts on the answer: success gives the rewards, then
// consumes; a repeat consumes without rewards; other failures leave the purchase held. Consuming
// earlier would lose the record that a later reclaim depends on.
Routine StoreManager::VerifyReceipt(std::shared_ptr<StoreProduct> product, bool createRewardsScreen,
                                    std::string signature, std::string data,
                                    std::shared_ptr<ExternalOperation> externalOperation) {
    RequestBuyProduct request;
    request.transactionId = Random::NewGuid();
    // The store's own record of the purchase; the server checks it against its signature whatever it holds.
    if (const auto purchase = Platform::FromJsonText<AndroidPurchaseData>(data)) {
        // Data that cannot be parsed is still sent, just without the order and price entries.
        request.transactions[purchase->orderId] = product->StoreId;
        if (const auto price = productCurrencyPrices.find(product->StoreId); price != productCurrencyPrices.end())
            request.prices[product->StoreId] = price->second;
    }
    request.source = "Shop";
    request.signature = signature;
    request.signedData = data;
    const std::shared_ptr<BackendResult> result = BackendManager::Instance()->Send(request);
    co_await result;

    if (result->ResultCode == ErrorCodes::Success) {
        if (externalOperation)
            externalOperation->Success = true;
        if (createRewardsScreen) {
            // With an external operation the rewards are handed to its owner to present; without
            // one they join the pending notifications. If no reward screen was asked for, neither
            // happens.
            for (const auto& [key, amount] : product->Currencies) {
                if (externalOperation)
                    externalOperation->Rewards.emplace_back(key, amount);
                else
                    CreateRewardScreenForPurchase(key, amount);
            }
        }
        co_await ConsumeProduct(product->StoreId);
        product->UpdateState(PRODUCT_AVAILABLE);
        co_return;
    }
    // The server has dealt with this receipt before, so holding on to it would only block another
    // purchase of the product. The error is still reported below.
    if (result->ResultCode == ErrorCodes::GoogleTransactionRepeat) {
        co_await ConsumeProduct(product->StoreId);
        product->UpdateState(PRODUCT_AVAILABLE);
    } else {
        // The purchase stays with the phone store, and this state lets the player try the
        // verification again.
        product->UpdateState(PRODUCT_PENDING_VERIFICATION);
    }
    co_await ReportVerificationError(result, externalOperation);
}

// An external operation receives the texts to show itself; otherwise a message box shows them, and
// the store becomes available only once that is closed.
Routine StoreManager::ReportVerificationError(std::shared_ptr<BackendResult> result,
                                              std::shared_ptr<ExternalOperation> externalOperation) {
    const BackendError error = result->Error.value_or(BackendError{});
    if (externalOperation) {
        externalOperation->ErrorTitle = error.Title();
        externalOperation->ErrorBody = error.ToString();
    } else {
        co_await UIMessageBox::Show(MessageBoxType::Ok, error.Title(), error.ToString());
    }
    UpdateState(STORE_AVAILABLE);
}

// The flag is lowered before the request so that an immediate answer is not overwritten. It is a
// single flag for the whole store, so consumptions must run one after another.
Routine StoreManager::ConsumeProduct(std::string productId) {
    productConsumed = false;
    Billing().Consume(productId);
    co_await Until{[this] { return productConsumed; }};
}

void StoreManager::CreateRewardScreenForPurchase(int64_t key, int amount) {
    PlayerInventory::PendingNotifications().Rewards.emplace_back(key, amount);
    OnRewardScreenRequested();
}

// Verifies held purchases on request, the given product first. It needs the product to be pending
// and the store available, and sets the product before the store for the same reason as
// PurchaseProduct.
Routine StoreManager::ReclaimProduct(std::shared_ptr<CurrencyShopData> shopData, bool createRewardsScreen) {
    const std::shared_ptr<StoreProduct> product = shopData->storeProduct;
    if (!_billingSupported) {
        UpdateState(STORE_AWAITING_CONNECTION);
        co_return;
    }
    if (product->CurrentState != PRODUCT_PENDING_VERIFICATION || !IsAvailable())
        co_return;
    product->UpdateState(PRODUCT_TRANSACTION_IN_PROGRESS);
    UpdateState(STORE_BUSY);
    co_await UpdatePendingPurchases();

    // One attempt verifies at most three purchases, so the requested product is swapped to the
    // front of a copy. With A, B, C, D, E all held and D requested, the order is D, B, C, A, E,
    // and D, B and C are verified.
    ProductList products = _products;
    if (const auto at = std::ranges::find(products, product); at != products.end() && at != products.begin())
        std::iter_swap(products.begin(), at);
    const auto found = std::make_shared<ProductList>();
    co_await VerifyReceipt(products, createRewardsScreen, 3, found, nullptr);
    // No purchase was held after all, so nothing was verified and no answer will reset the states;
    // that is done here.
    if (found->empty()) {
        if (product->CurrentState != PRODUCT_UNAVAILABLE)
            product->UpdateState(PRODUCT_AVAILABLE);
        UpdateState(STORE_AVAILABLE);
    }
}

// Verifies the products that have a held purchase, one after another, up to the given number.
// Products are recorded as found before the server answers, so the list tells what was held, not
// what was accepted.
Routine StoreManager::VerifyReceipt(ProductList products, bool createRewardsScreen, int maxReclaimsPerAttempt,
                                    std::shared_ptr<ProductList> pendingTransactionsFound,
                                    std::shared_ptr<ExternalOperation> externalOperation) {
    // A copy taken once: each accepted purchase is consumed during the loop, and the iterators
    // into this list must survive those waits.
    const std::vector<Platform::BillingPurchase> held = Billing().HeldPurchases();
    int verified = 0;
    for (const auto& product : products) {
        if (product->CurrentState == PRODUCT_UNAVAILABLE)
            continue;
        const auto purchase = std::ranges::find(held, product->StoreId, &Platform::BillingPurchase::productId);
        if (purchase == held.end())
            continue;
        if (pendingTransactionsFound)
            pendingTransactionsFound->push_back(product);
        // Set again for each product, because finishing the previous one made the store available.
        UpdateState(STORE_BUSY);
        co_await VerifyReceipt(product, createRewardsScreen, purchase->signature, purchase->originalJson,
                               externalOperation);
        // Failed verifications count towards the limit too.
        if (++verified >= maxReclaimsPerAttempt)
            break;
    }
}

// An inactive store qualifies as well, so purchases can be validated after Exit.
bool StoreManager::CanValidatePurchases() const {
    return (IsAvailable() || IsInactive()) && !GetUnverifiedProducts().empty();
}

StoreManager::ProductList StoreManager::GetUnverifiedProducts() const {
    ProductList pending;
    std::ranges::copy_if(_products, std::back_inserter(pending),
                         [](const auto& product) { return product->CurrentState == PRODUCT_PENDING_VERIFICATION; });
    return pending;
}

// Handles at most one purchase per call, so several pending ones take several calls. Rewards and
// error texts go to the external operation if there is one.
Routine StoreManager::ValidatePurchases(std::shared_ptr<ExternalOperation> externalOperation) {
    co_await VerifyReceipt(GetUnverifiedProducts(), true, 1, std::make_shared<ProductList>(), externalOperation);
}

// Reads the car's blueprints from the currency balance kept under its apn. Without a digital
// instance of the car the rank is 0.
StoreManager::SyncedCarState StoreManager::GetSyncedCarState(int64_t apn) {
    SyncedCarState state{0, PlayerInventory::GetCurrencyOwned(apn)};
    for (const CarData& car : PlayerInventory::GetAllCarData({})) {
        if (car.APN() == apn && car.InstanceType == CarInstanceType::Digital) {
            state.syncedRank = car.Rank();
            break;
        }
    }
    return state;
}

Routine StoreManager::PurchaseStock(int64_t apn, int units) {
    co_await PurchaseBlueprints(BackendEvents::BuyStock, apn, units);
}

Routine StoreManager::PurchaseOffer(int64_t apn, int units) {
    co_await PurchaseBlueprints(BackendEvents::BuyOffer, apn, units);
}

// Sends the rank and blueprint count the player has at the moment of buying, so the server can
// compare them with its own. Stock and offers differ only in the request type.
Routine StoreManager::PurchaseBlueprints(BackendEvents kind, int64_t apn, int units) {
    const SyncedCarState synced = GetSyncedCarState(apn);
    std::shared_ptr<BackendResult> result;
    if (kind == BackendEvents::BuyStock) {
        RequestBuyStock request;
        request.apn = apn;
        request.syncedRank = synced.syncedRank;
        request.syncedStock = synced.syncedStock;
        result = BackendManager::Instance()->Send(request);
    } else {
        RequestBuyOffer request;
        request.apn = apn;
        request.syncedRank = synced.syncedRank;
        request.syncedStock = synced.syncedStock;
        result = BackendManager::Instance()->Send(request);
    }
    co_await result;
    // The blueprints are queued as a reward under the car's apn. A SyncState answer shows no error
    // message; other failures do.
    if (result->ResultCode == ErrorCodes::Success)
        CreateRewardScreenForPurchase(apn, units);
    else if (result->ResultCode != ErrorCodes::SyncState)
        co_await ShowBackendError(result);
}

void StoreManager::OnBillingSupported() {
    _billingSupported = true;
    _storeInitializationFinished = true;
}

// Also marks the purchase as failed, which releases a PurchaseProduct that is waiting for its
// answer.
void StoreManager::OnBillingNotSupported(const std::string&) {
    _billingSupported = false;
    _storeInitializationFinished = true;
    purchaseErrored = true;
    UpdateState(STORE_AWAITING_CONNECTION);
}

void StoreManager::OnPurchaseDataReceived(const Platform::BillingPurchase& purchase) {
    purchaseData = purchase.originalJson;
    purchaseSignature = purchase.signature;
}

// Keeps only the code; the text shown to the player comes from the completion callback of the
// purchase.
void StoreManager::OnPurchaseFailed(const std::string&, int code) {
    purchaseErrorCode = code;
    purchaseErrored = true;
}

// Ends the wait in ConsumeProduct and frees the store as well, so the verification's success path
// does not set the store state itself.
void StoreManager::OnConsumeAnswered() {
    productConsumed = true;
    UpdateState(STORE_AVAILABLE);
}

} // namespace Nimbra
