#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/cars/shop_data.h"
#include "gamedata/store/store_manager.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class CareerTimerViewBehaviour;
class CarRepresentationViewBehaviour;
class ConfirmBluePrintPurchase;
class ConfirmBundlePurchase;
class ConfirmPurchaseOverlayViewBehaviour;
class StoreOverlaySlot;

/// A card that offers blueprints of one car for currency: as many as the car still needs for its next rank in the
/// stock, the day's amount in the daily deals.
class StoreCardBlueprintRepresentationViewBehaviour
    : public RepresentationViewBehaviour<std::shared_ptr<BlueprintShopData>> {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void SetData(std::shared_ptr<BlueprintShopData> data) override;

    /// Works the offer out again from the player's cars.
    void RefreshData();
    /// Where its purchase is confirmed.
    void SetOverlay(Ref<StoreOverlaySlot> popup) { _confirmationPopup = popup; }
    Ref<CarRepresentationViewBehaviour> CarRepresentation() const { return _carRepresentation; }
    int CurrencyCost() const { return currencyCost; }

    /// What is left to buy for the next rank, given the blueprints spent on the ranks so far and those held: the
    /// amount, and whether it is for the last rank. Zero at the highest rank.
    static std::pair<int, bool> RankCostSearch(std::span<const int> costs, int blueprints);

private:
    enum class DisplayState { Available, SoldOut, MaxRank };

    void ShowState(DisplayState state);
    void OnBuyButton();
    Routine OfferCurrencyPacks(Currencies currency);
    Routine LayOutLabels();

    Ref<CarRepresentationViewBehaviour> _carRepresentation;
    Ref<Button> _buyNow;
    Ref<Text> _currencyCost;
    Ref<Image> _currencyImage;
    Ref<Text> _numberOfBlueprints;
    Ref<Text> _BlueprintsToRank;
    Ref<SceneObject> _Available;
    Ref<SceneObject> _SoldOutText;
    Ref<SceneObject> _MaxRankText;
    Ref<SceneObject> _AvailableBlueprintText;
    Ref<SceneObject> _totalBlueprintContainer;
    Ref<SceneObject> _newOverlay;
    std::vector<Ref<Image>> _GreyOut;
    Ref<StoreOverlaySlot> _confirmationPopup;
    Sprite _softCurrencyImage;
    Sprite _hardCurrencyImage;
    Color _softCurrencyColor{250 / 255.0f, 205 / 255.0f, 25 / 255.0f, 1};
    Color _hardCurrencyColor{109 / 255.0f, 219 / 255.0f, 1, 1};
    int currencyCost = 0;
};

/// A card that offers a pack of coins or gems for real money, and follows its product's and the store's states.
class StoreCardCurrencyViewBehaviour : public RepresentationViewBehaviour<std::shared_ptr<CurrencyShopData>> {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnDestroy() override;
    void SetData(std::shared_ptr<CurrencyShopData> data) override;

    void UpdateProductState(StoreProduct::ProductState state);
    void UpdateStoreState(StoreManager::StoreState state);
    /// Where its purchase is confirmed.
    void SetOverlay(Ref<StoreOverlaySlot> gate) { _IAPGate = gate; }

protected:
    /// Shows exactly one of the state objects.
    virtual void SetActiveButton(const Ref<SceneObject>& shown);
    virtual void OnBuyButton();
    void Subscribe();

    Ref<SceneObject> _Available;
    Ref<Text> _cost;
    Ref<StoreOverlaySlot> _IAPGate;

private:
    void OnReclaimButton();
    void OnReConnectButton();
    void OnRefreshReceiptsButton() {}
    Routine Reclaim();
    Routine Reconnect();

    Ref<Image> _currencyIcon;
    Ref<Image> _currencyImage;
    Ref<Text> _currencyAmount;
    Ref<Button> _buyNow;
    Ref<Button> _reclaim;
    Ref<Button> _reconnect;
    Ref<Button> _refreshReceipts;
    Sprite _SoftCurrencyIcon;
    Sprite _HardCurrencyIcon;
    std::vector<Sprite> _SoftCurrencyImage;
    std::vector<Sprite> _HardCurrencyImage;
    Ref<SceneObject> _Unavailable;
    Ref<SceneObject> _Reclaim;
    Ref<SceneObject> _Working;
    Ref<SceneObject> _StoreBusy;
    Ref<SceneObject> _Reconnect;
    Ref<SceneObject> _TransactionDeferred;
    Ref<SceneObject> _RefreshReceipt;
    std::shared_ptr<StoreProduct> _subscribedProduct;
};

/// A seasonal bundle: its own picture, texts and countdown, and the owned mark once it has been bought.
class StoreCardBundleRepresentationViewBehaviour : public StoreCardCurrencyViewBehaviour {
public:
    void Bind(Fields& fields) override;
    void SetData(std::shared_ptr<CurrencyShopData> data) override;

protected:
    void SetActiveButton(const Ref<SceneObject>& shown) override;
    void OnBuyButton() override;

private:
    Ref<Image> _mainImage;
    Ref<Image> _bannerIconLeft;
    Ref<Image> _bannerIconRight;
    Ref<Image> _banner;
    Ref<Text> _title;
    Ref<Text> _subtext;
    Ref<SceneObject> _Owned;
    Ref<CareerTimerViewBehaviour> _timer;
};

} // namespace Nimbra
