#pragma once

#include "game.h"

namespace Nimbra {

struct ProductDefinition;

/// One product sold for real money, as the server lists it and the phone store prices it.
class StoreProduct {
public:
    NESTED_NAMED_ENUM(ProductState, PRODUCT_UNAVAILABLE, PRODUCT_AVAILABLE, PRODUCT_PENDING_VERIFICATION,
                      PRODUCT_TRANSACTION_DEFERRED, PRODUCT_RECEIPT_NEEDS_REFRESH, PRODUCT_TRANSACTION_IN_PROGRESS);

    /// Raises `StatusChangedEvent` even when the state stays.
    void UpdateState(ProductState state);
    /// Until the sale ends, by the server's clock; zero for a product without a sale window.
    TimeSpan TimeRemaining() const;
    /// Null when the catalogue lacks it.
    const ProductDefinition* GetProductDefinition() const;

    /// The catalogue's id.
    std::string Id;
    /// The phone store's id.
    std::string StoreId;
    /// As the player reads it, or the text for an unavailable price.
    std::string Price;
    ProductState CurrentState = ProductState::PRODUCT_UNAVAILABLE;
    DateTime StartsAt;
    DateTime EndsAt;
    /// What it grants, by reward key.
    OrderedMap<int64_t, int> Currencies;
    Event<ProductState> StatusChangedEvent;
};

} // namespace Nimbra
