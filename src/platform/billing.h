#pragma once

#include "engine/core/event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The phone store's in-app billing. A service; every answer and event comes in a later frame, on the main loop, when
/// the caller may be gone.
namespace Platform {

struct BillingProduct {
    std::string productId;
    /// With the currency's symbol, as the player reads it.
    std::string formattedPrice;
    /// ISO 4217.
    std::string currencyCode;
};

/// A purchase as the store reports it: its JSON record and the store's signature of exactly those bytes, in base64.
struct BillingPurchase {
    std::string productId;
    std::string originalJson;
    std::string signature;
    /// 0 purchased, 1 cancelled, 2 pending.
    int purchaseState = 0;
};

class Billing {
public:
    /// Response codes of a failed purchase.
    static constexpr int UserCancelled = 1;
    static constexpr int ServiceUnavailable = 2;
    static constexpr int Error = 3;
    static constexpr int ItemAlreadyOwned = 7;

    virtual ~Billing() = default;

    /// Answered by `billingSupportedEvent` or `billingNotSupportedEvent`. The key is the app's own, in base64.
    virtual void Init(const std::string& publicKey) = 0;
    virtual void Unbind() = 0;
    /// Answered once: the products that the store prices, or none when the request failed. Either way the list of
    /// held purchases is fresh by then.
    virtual void RequestProductData(const std::vector<std::string>& productIds,
                                    std::function<void(std::optional<std::vector<BillingProduct>>)> answer) = 0;
    /// Purchases that the store reports as owned and not consumed.
    virtual std::vector<BillingPurchase> HeldPurchases() const = 0;
    /// Buys as a non-consumable product. The completion comes after `purchaseSucceededEvent` or `purchaseFailedEvent`.
    virtual void Purchase(const std::string& productId,
                          std::function<void(bool success, const std::string& error)> completion) = 0;
    /// Answered by `consumePurchaseSucceededEvent` or `consumePurchaseFailedEvent`.
    virtual void Consume(const std::string& productId) = 0;

    Engine::Event<> billingSupportedEvent;
    Engine::Event<const std::string&> billingNotSupportedEvent;
    Engine::Event<const std::vector<BillingPurchase>&, const std::vector<BillingProduct>&> queryInventorySucceededEvent;
    Engine::Event<const std::string&> queryInventoryFailedEvent;
    Engine::Event<const BillingPurchase&> acknowledgePurchaseSucceededEvent;
    Engine::Event<const std::string&> acknowledgePurchaseFailedEvent;
    Engine::Event<const BillingPurchase&> purchaseSucceededEvent;
    /// The error text and the response code.
    Engine::Event<const std::string&, int> purchaseFailedEvent;
    Engine::Event<const BillingPurchase&> consumePurchaseSucceededEvent;
    Engine::Event<const std::string&> consumePurchaseFailedEvent;
};

} // namespace Platform
