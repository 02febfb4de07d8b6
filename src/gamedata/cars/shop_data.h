#pragma once

#include "gamedata/catalogue/store_definitions.h"
#include "gamedata/metagame_data.h"

namespace Nimbra {

class StoreProduct;

/// The day's offers, or the full stock.
NAMED_ENUM(StoreType, Daily, Stock);

/// A shop card that offers blueprints of one car.
class BlueprintShopData : public MetagameData {
public:
    std::string ID() const override {
        return Format("{0}-{1}-{2}", APN, offerCostDefinition.Units, offerCostDefinition.UnitCost);
    }

    int64_t APN = 0;
    OfferCostDefinition offerCostDefinition;
    Currencies currency = Currencies::Soft;
    StoreType storeType = StoreType::Daily;
    bool claimed = false;
};

/// A shop card for a product that costs real money.
class CurrencyShopData : public MetagameData {
public:
    std::string ID() const override { return id; }

    std::string id;
    /// Its position in its view.
    int index = 0;
    std::shared_ptr<StoreProduct> storeProduct;
    Currencies currencyType = Currencies::Soft;
    int currencyAmount = 0;
    /// The price as it is shown.
    std::string cost;
};

} // namespace Nimbra
