/*
 * Tells listeners of a product's state changes, and looks up its remaining sale time and catalogue
 * entry on demand.
 */
#include "gamedata/store/store_product.h"

#include "backend/server_clock.h"
#include "gamedata/catalogue/definitions.h"

namespace Nimbra {

void StoreProduct::UpdateState(ProductState state) {
    // Stored before the event, so a listener that reads CurrentState finds the new state.
    CurrentState = state;
    StatusChangedEvent(state);
}

TimeSpan StoreProduct::TimeRemaining() const {
    const DateTime now = ServerTime();
    return EndsAt > now ? EndsAt - now : TimeSpan();
}

const ProductDefinition* StoreProduct::GetProductDefinition() const {
    const auto& products = Catalogue().Products;
    const auto found = products.find(Id);
    return found == products.end() ? nullptr : &found->second;
}

} // namespace Nimbra
