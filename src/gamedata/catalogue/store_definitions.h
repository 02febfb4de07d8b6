#pragma once

#include "gamedata/catalogue/definition_types.h"

namespace Nimbra {

/// How many blueprints an offer holds, and the price of each.
struct OfferCostDefinition {
    int Units = 0;
    int UnitCost = 0;

    void Members(auto& visit) {
        visit("Units", Units);
        visit("UnitCost", UnitCost);
    }
};

/// The blueprint offers paid in one currency.
struct OfferDefinition {
    Currencies Currency{};
    OrderedMap<CarRarities, OfferCostDefinition> Costs;

    void Members(auto& visit) {
        visit("Currency", Currency);
        visit("Costs", Costs);
    }
};

/// Something sold for real money.
struct ProductDefinition {
    std::string Id;
    RewardMap Rewards;
    PlayerStats PurchasedStat{};
    int MaxAmount = 0;
    bool Seasonal = false;
    std::string AppleStoreId;
    std::string GoogleStoreId;
    std::string Title;
    std::string Body;
    std::string Confirmation;
    std::string PanelImageName;
    std::string HeaderImageName;
    std::string HeaderColourHTML;

    // Not stored: bound while the assets that the names above refer to are loaded.
    Sprite PanelImage;
    Sprite HeaderImage;
    Color HeaderColour;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("Rewards", Rewards);
        visit("PurchasedStat", PurchasedStat);
        visit("MaxAmount", MaxAmount);
        visit("Seasonal", Seasonal);
        visit("AppleStoreId", AppleStoreId);
        visit("GoogleStoreId", GoogleStoreId);
        visit("Title", Title);
        visit("Body", Body);
        visit("Confirmation", Confirmation);
        visit("PanelImageName", PanelImageName);
        visit("HeaderImageName", HeaderImageName);
        visit("HeaderColourHTML", HeaderColourHTML);
    }
};

} // namespace Nimbra
