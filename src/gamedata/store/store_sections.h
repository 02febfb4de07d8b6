#pragma once

#include "gamedata/cars/car_data.h"
#include "gamedata/store/store_cards.h"

namespace Engine {
class Dropdown;
class ScrollView;
} // namespace Engine

namespace Nimbra {

class ConfirmBluePrintPurchase;
class StoreCardBundleRepresentationViewBehaviour;

/// The seasonal bundles on sale. It hides itself when there are none, and drops each when its sale ends.
class StoreBundleViewBehaviour : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Init();
    void DisableFeature();
    bool Shown() const { return GetObject().ActiveSelf(); }

private:
    Ref<SceneObject> _grid;
    std::shared_ptr<Template> _bundleCard;
    Ref<SceneObject> _IAPGate;
    Ref<SceneObject> _tooltip;
    std::vector<Ref<StoreCardBundleRepresentationViewBehaviour>> _cards;
};

/// The day's blueprint offers, in soft and then hard currency, with the countdown to the next ones.
class StoreDailyViewBehaviour : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Init(Ref<StoreManager> store);
    void RefreshOfferWithAPN(int64_t apn);
    const std::vector<Ref<StoreCardBlueprintRepresentationViewBehaviour>>& Cards() const {
        return _blueprintStoreCards;
    }

private:
    std::vector<Ref<StoreCardBlueprintRepresentationViewBehaviour>> _blueprintStoreCards;
    Ref<ConfirmBluePrintPurchase> _confirmationPopup;
    Ref<Text> storeTimer;
    Ref<StoreManager> storeManager;
};

/// Blueprints of every car on sale for hard currency, as much as each needs for its next rank, in a chosen order.
/// The stock lies at the far end of the store, so its cards are made a few a frame once the store is open, rather
/// than while it opens.
class StoreFullStockViewBehaviour : public UIComponent {
public:
    static constexpr int ReleaseDateSort = 4;
    static constexpr int CardsMadeAFrame = 2;

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// Works out what is on sale, and in which order; the cards follow.
    void Init();
    /// Makes the cards a few a frame, or stops making them.
    void SetMakingCards(bool making) { _makingCards = making; }
    /// For a view that is about to show the stock.
    void MakeAllCards();
    void RefreshOfferWithAPN(int64_t apn);
    void OnDropDownChange(int index);
    const std::vector<Ref<StoreCardBlueprintRepresentationViewBehaviour>>& Cards() const {
        return _blueprintStoreCards;
    }

private:
    std::shared_ptr<BlueprintShopData> NewShopData(const CarData& car) const;
    /// Makes the next card, and tells whether there was one to make.
    bool MakeCard();
    void Show(std::vector<std::shared_ptr<BlueprintShopData>> records);

    Ref<SceneObject> _storeGridLayout;
    std::shared_ptr<Template> _blueprintCard;
    Ref<ConfirmBluePrintPurchase> _confirmationPopup;
    Ref<Dropdown> _carSortingDropdown;
    Ref<ScrollView> _storeScrollRect;
    std::vector<Sprite> _optionSprites;
    std::vector<Ref<StoreCardBlueprintRepresentationViewBehaviour>> _blueprintStoreCards;
    std::vector<CarData> _carDatas;
    std::vector<std::shared_ptr<BlueprintShopData>> _blueprintShopDatas;
    /// In the order shown, one for each card that is or will be made.
    std::vector<std::shared_ptr<BlueprintShopData>> _shownShopDatas;
    bool _makingCards = false;
    bool _dropdownOpen = false;
};

/// The packs of one currency, in a fixed row of cards.
template <Currencies Kind>
class StoreCurrencyViewBehaviour : public UIComponent {
public:
    void Bind(Fields& fields) override;

    void Init(Ref<StoreManager> store);
    const std::vector<Ref<StoreCardCurrencyViewBehaviour>>& Cards() const { return _cards; }

private:
    std::vector<Ref<StoreCardCurrencyViewBehaviour>> _cards;
    Ref<SceneObject> _IAPGate;
};

using StoreSoftCurrencyViewBehaviour = StoreCurrencyViewBehaviour<Currencies::Soft>;
using StoreHardCurrencyViewBehaviour = StoreCurrencyViewBehaviour<Currencies::Hard>;

} // namespace Nimbra
