#pragma once

#include "gamedata/cars/car_data.h"
#include "gamedata/store/store_cards.h"

namespace Engine {
class Dropdown;
class ScrollView;
} // namespace Engine

namespace Nimbra {

class StoreCardBundleRepresentationViewBehaviour;
class StoreOverlaySlot;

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
    Ref<StoreOverlaySlot> _IAPGate;
    Ref<SceneObject> _tooltip;
    std::vector<Ref<StoreCardBundleRepresentationViewBehaviour>> _cards;
};

/// A section whose cards are made from a template as the strip needs them: those in view as the store opens, the
/// rest a few a frame once it is open.
class StoreCardRow : public UIComponent {
public:
    /// Makes the next card, and tells whether there was one to make.
    virtual bool MakeCard() = 0;
    /// What the cards are made in.
    virtual SceneObject& Grid() const = 0;
    void MakeAllCards() {
        while (MakeCard()) {
        }
    }
};

/// The day's blueprint offers, in soft and then hard currency, with the countdown to the next ones.
class StoreDailyViewBehaviour : public StoreCardRow {
public:
    static constexpr size_t MostCards = 6;

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Init(Ref<StoreManager> store);
    bool MakeCard() override;
    SceneObject& Grid() const override { return *_grid; }
    void RefreshOfferWithAPN(int64_t apn);
    /// One for each card that is or will be made.
    const std::vector<std::shared_ptr<BlueprintShopData>>& Offers() const { return _offers; }
    const std::vector<Ref<StoreCardBlueprintRepresentationViewBehaviour>>& Cards() const {
        return _blueprintStoreCards;
    }

private:
    Ref<SceneObject> _grid;
    std::shared_ptr<Template> _blueprintCard;
    std::vector<std::shared_ptr<BlueprintShopData>> _offers;
    std::vector<Ref<StoreCardBlueprintRepresentationViewBehaviour>> _blueprintStoreCards;
    Ref<StoreOverlaySlot> _confirmationPopup;
    Ref<Text> storeTimer;
    Ref<StoreManager> storeManager;
};

/// Blueprints of every car on sale for hard currency, as much as each needs for its next rank, in a chosen order.
class StoreFullStockViewBehaviour : public StoreCardRow {
public:
    static constexpr int ReleaseDateSort = 4;

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// Works out what is on sale, and in which order; the cards follow.
    void Init();
    bool MakeCard() override;
    SceneObject& Grid() const override { return *_storeGridLayout; }
    void RefreshOfferWithAPN(int64_t apn);
    void OnDropDownChange(int index);
    const std::vector<Ref<StoreCardBlueprintRepresentationViewBehaviour>>& Cards() const {
        return _blueprintStoreCards;
    }

private:
    std::shared_ptr<BlueprintShopData> NewShopData(const CarData& car) const;
    void Show(std::vector<std::shared_ptr<BlueprintShopData>> records);

    Ref<SceneObject> _storeGridLayout;
    std::shared_ptr<Template> _blueprintCard;
    Ref<StoreOverlaySlot> _confirmationPopup;
    Ref<Dropdown> _carSortingDropdown;
    Ref<ScrollView> _storeScrollRect;
    std::vector<Sprite> _optionSprites;
    std::vector<Ref<StoreCardBlueprintRepresentationViewBehaviour>> _blueprintStoreCards;
    std::vector<CarData> _carDatas;
    std::vector<std::shared_ptr<BlueprintShopData>> _blueprintShopDatas;
    /// In the order shown, one for each card that is or will be made.
    std::vector<std::shared_ptr<BlueprintShopData>> _shownShopDatas;
    bool _dropdownOpen = false;
};

/// The packs of one currency, on a grid of two rows whose columns fill from the left.
template <Currencies Kind>
class StoreCurrencyViewBehaviour : public StoreCardRow {
public:
    static constexpr size_t MostCards = 6;

    void Bind(Fields& fields) override;

    void Init(Ref<StoreManager> store);
    bool MakeCard() override;
    SceneObject& Grid() const override { return *_grid; }
    /// One for each card that is or will be made.
    const std::vector<std::shared_ptr<CurrencyShopData>>& Packs() const { return _packs; }
    const std::vector<Ref<StoreCardCurrencyViewBehaviour>>& Cards() const { return _cards; }

private:
    Ref<SceneObject> _grid;
    std::shared_ptr<Template> _card;
    /// Their names are this and a number.
    std::string _cardName;
    std::vector<std::shared_ptr<CurrencyShopData>> _packs;
    std::vector<Ref<StoreCardCurrencyViewBehaviour>> _cards;
    Ref<StoreOverlaySlot> _IAPGate;
};

using StoreSoftCurrencyViewBehaviour = StoreCurrencyViewBehaviour<Currencies::Soft>;
using StoreHardCurrencyViewBehaviour = StoreCurrencyViewBehaviour<Currencies::Hard>;

} // namespace Nimbra
