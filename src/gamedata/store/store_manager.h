#pragma once

#include "backend/server/server_synced_feature.h"
#include "gamedata/catalogue/store_definitions.h"
#include "gamedata/rewards/reward_data.h"
#include "gamedata/store/store_product.h"

namespace Platform {
class Billing;
struct BillingPurchase;
} // namespace Platform

namespace Nimbra {

class CurrencyShopData;

/// Which build of the app this is, and the phone store's public key of each build's listing, in base64. A service.
struct StoreListings {
    static constexpr const char* ApplicationIds[] = {"com.fennmoor.nimbra", "com.vorlan.qelvo", "com.halvern.qelvo"};

    std::string applicationId = "com.vorlan.qelvo";
    OrderedMap<std::string, std::string> _androidPublicKeyLookup;
};

/// The store: products for real money through the phone's billing, which only the server's verification of a receipt
/// turns into goods, and blueprints for currency from the daily offers and the full stock. It keeps the offers fresh.
class StoreManager : public ServerSyncedFeature<RequestSyncOffers> {
public:
    NESTED_NAMED_ENUM(StoreState, STORE_AVAILABLE, STORE_BUSY, STORE_INITIALISING, STORE_AWAITING_CONNECTION,
                      STORE_INACTIVE);

    struct PurchaseErrorCodes {
        static constexpr int PURCHASE_ERROR_USER_CANCELLED = 1;
        static constexpr int PURCHASE_ERROR_NETWORK_CONNECTION = 2;
        static constexpr int PURCHASE_ERROR_UNDEFINED = 3;
        static constexpr int PURCHASE_ERROR_ALREADY_OWNED = 7;
    };

    /// One of the day's offers.
    struct OffersStorage {
        OfferCostDefinition OfferCostDefinition;
        bool Claimed = false;
    };
    using OfferTable = OrderedMap<int64_t, OffersStorage>;

    /// For a screen that wants the outcome of a verification rather than the store's boxes and reward screens.
    struct ExternalOperation {
        bool Success = false;
        std::string ErrorTitle;
        std::string ErrorBody;
        std::vector<RewardData> Rewards;
    };

    /// The part of the store's purchase record that is read.
    struct AndroidPurchaseData {
        void Members(auto& visit) {
            visit("orderId", orderId);
            visit("packageName", packageName);
            visit("productId", productId);
        }

        std::string orderId;
        std::string packageName;
        std::string productId;
    };

    using ProductList = std::vector<std::shared_ptr<StoreProduct>>;

    StoreManager();

    /// Starts following the state updates and the phone's billing, then applies the setup's state.
    void Init(const ServerStateUpdate& setup);
    void Shutdown();
    /// The store screen opens and closes.
    void Enter();
    void Exit();
    /// Fetches prices and held purchases for the open store screen, once until it closes.
    void Initialise();
    Routine InitialiseAllProducts();

    void UpdateState(StoreState state);
    StoreState CurrentState() const { return _currentState; }
    bool IsAvailable() const { return _currentState == StoreState::STORE_AVAILABLE; }
    bool IsInactive() const { return _currentState == StoreState::STORE_INACTIVE; }
    const ProductList& Products() const { return _products; }
    const OfferTable& Offers(Currencies currency) const { return _offers.at(currency); }
    TimeSpan OfferTimeRemaining() const;
    bool billingSupported() const { return _billingSupported; }
    bool storeInitializationFinished() const { return _storeInitializationFinished; }

    Routine PurchaseProduct(std::shared_ptr<CurrencyShopData> shopData, bool createRewardsScreen);
    Routine PurchaseProduct(std::shared_ptr<StoreProduct> product);
    /// Verifies the held purchase of a product pending verification again.
    Routine ReclaimProduct(std::shared_ptr<CurrencyShopData> shopData, bool createRewardsScreen);
    bool CanValidatePurchases() const;
    /// Verifies at most one held purchase for another screen, which reads the outcome from `externalOperation`.
    Routine ValidatePurchases(std::shared_ptr<ExternalOperation> externalOperation);
    Routine PurchaseStock(int64_t apn, int units);
    Routine PurchaseOffer(int64_t apn, int units);

    struct SyncedCarState {
        int syncedRank = 0;
        int syncedStock = 0;
    };
    static SyncedCarState GetSyncedCarState(int64_t apn);

    bool NeedsResync() const override;
    void OnInventoryChanged() override {}

    Event<StoreState> StatusChangedEvent;
    Event<> OnRewardScreenRequested;
    Event<const ProductList&> OnProductsUpdated;
    Event<> OnOffersUpdated;

private:
    using Prices = std::map<std::string, std::string>;

    void InitializeAndroidStore();
    void OnServerStateUpdate(const ServerStateUpdate& update);
    void RequestStorePrices(std::vector<std::string> storeIds, std::function<void(const Prices&)> onComplete);
    void UpdateProductsAndPrices(const ServerProductsUpdate& update, const Prices& prices);
    void UpdateOffers(const ServerStateUpdate& update);
    void UpdateOffer(Currencies currency, const std::vector<ServerOffer>& offers);
    static std::string GetProductPrice(const std::string& price);
    std::vector<std::string> StoreIds() const;
    Routine CheckStoreStatus();
    Routine UpdatePendingPurchases();
    Routine SetReclaimStateForTransactions();
    Routine DoPurchaseVerification(std::shared_ptr<CurrencyShopData> shopData, bool createRewardsScreen, bool success,
                                   std::string error);
    Routine ShowPurchaseFailedMessageBox(int code, std::string error);
    Routine VerifyReceipt(std::shared_ptr<StoreProduct> product, bool createRewardsScreen, std::string signature,
                          std::string data, std::shared_ptr<ExternalOperation> externalOperation);
    Routine VerifyReceipt(ProductList products, bool createRewardsScreen, int maxReclaimsPerAttempt,
                          std::shared_ptr<ProductList> pendingTransactionsFound,
                          std::shared_ptr<ExternalOperation> externalOperation);
    Routine ReportVerificationError(std::shared_ptr<BackendResult> result,
                                    std::shared_ptr<ExternalOperation> externalOperation);
    Routine ConsumeProduct(std::string productId);
    ProductList GetUnverifiedProducts() const;
    Routine PurchaseBlueprints(BackendEvents kind, int64_t apn, int units);
    void CreateRewardScreenForPurchase(int64_t key, int amount);
    std::optional<Platform::BillingPurchase> HeldPurchaseOf(const std::string& storeId) const;

    void OnBillingSupported();
    void OnBillingNotSupported(const std::string& error);
    void OnPurchaseDataReceived(const Platform::BillingPurchase& purchase);
    void OnPurchaseFailed(const std::string& error, int code);
    void OnConsumeAnswered();

    StoreState _currentState = StoreState::STORE_INACTIVE;
    ProductList _products;
    std::map<Currencies, OfferTable> _offers;
    DateTime offerEndTime = DateTime::min();
    std::map<std::string, ProductPrice> productCurrencyPrices;
    std::map<std::string, std::string> currencyCodeToSymbol;
    bool _billingSupported = false;
    bool _storeInitializationFinished = false;
    bool purchaseErrored = false;
    int purchaseErrorCode = 0;
    std::optional<std::string> purchaseData;
    std::optional<std::string> purchaseSignature;
    bool productConsumed = false;
    std::optional<RoutineHandle> _initialisation;
    bool _subscribed = false;
};

} // namespace Nimbra
