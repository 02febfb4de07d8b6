#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/cars/shop_data.h"
#include "gamedata/store/store_manager.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Nimbra {

class CarRepresentationViewBehaviour;
class StoreCardBlueprintRepresentationViewBehaviour;

/// Where an overlay of the store goes. Few visits open one, so it is made from its template the first time that it
/// is asked for, inactive, as the authored overlay would stand.
class StoreOverlaySlot : public UIComponent {
public:
    void Bind(Fields& fields) override { fields.Required("_overlay", _overlay); }

    Ref<SceneObject> Overlay();
    template <class T>
    Ref<T> Overlay() {
        return Overlay()->GetComponent<T>();
    }

private:
    std::shared_ptr<Template> _overlay;
    Ref<SceneObject> _made;
};

/// Asks before blueprints are bought for currency, buys them and shows them. The store is busy meanwhile.
class ConfirmBluePrintPurchase : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnDisable() override;

    void SetupPopup(Ref<CarRepresentationViewBehaviour> car, OfferCostDefinition cost,
                    std::shared_ptr<BlueprintShopData> data, Ref<StoreCardBlueprintRepresentationViewBehaviour> card);

private:
    void OnConfirmPurchase();
    void OnClose();
    /// Deactivated by other means, it leaves car scans as they are.
    void CleanUp(bool enableScanning);
    void OnStoreStatusChanged(StoreManager::StoreState state);
    static Routine Purchase(Ref<ConfirmBluePrintPurchase> overlay, std::shared_ptr<BlueprintShopData> data,
                            Ref<StoreCardBlueprintRepresentationViewBehaviour> card);

    Ref<CarRepresentationViewBehaviour> _carRepresentation;
    Ref<Text> _costText;
    Ref<Text> _amountText;
    Ref<Image> _currencyImage;
    Sprite _hcSprite;
    Sprite _scSprite;
    Ref<Button> _confirmButton;
    Ref<Button> _closeButton;
    Ref<SceneObject> _busyButton;
    std::shared_ptr<BlueprintShopData> _data;
    Ref<StoreCardBlueprintRepresentationViewBehaviour> _card;
    std::optional<RoutineHandle> _purchase;
    bool _armed = false;
};

/// Sells a pack of the store for real money: it asks, buys, and gives the back key and car scans back when it closes.
class RealMoneyPurchaseOverlay : public RepresentationViewBehaviour<std::shared_ptr<CurrencyShopData>> {
public:
    void Bind(Fields& fields) override;
    void OnDisable() override;
    /// Arms the buttons; each kind of overlay shows the record first.
    void SetData(std::shared_ptr<CurrencyShopData> data) override;

protected:
    /// Closes the overlay once after each arming.
    void CleanUp();
    /// What a kind of overlay undoes on closing, beyond the buttons.
    virtual void OnCleanUp() {}

    bool IsArmed() const { return _armed; }
    bool IsPurchasing() const { return _purchaseStarted; }

private:
    void OnBuyButton();
    void OnCloseButton();
    Routine Purchase(std::shared_ptr<CurrencyShopData> data);

    Ref<Button> _buyNow;
    Ref<Button> _closeButton;
    bool _purchaseStarted = false;
    bool _armed = false;
};

/// Shows the rewards of a seasonal bundle and buys it for real money.
class ConfirmBundlePurchase : public RealMoneyPurchaseOverlay {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void SetData(std::shared_ptr<CurrencyShopData> data) override;

private:
    void BuildRewardCards(const RewardMap& rewards);
    void OnCleanUp() override;
    void OnStoreStatusChanged(StoreManager::StoreState state);

    Ref<Text> _messageText;
    Ref<Text> _costText;
    Ref<SceneObject> _cardPanel;
    Ref<ScrollView> _scroller;
    int _staticScrollLimit = 4;
    std::shared_ptr<Template> _bpCard;
    std::shared_ptr<Template> _currencyCard;
    std::shared_ptr<Template> _showdownCurrencyCard;
    std::optional<RewardMap> _cachedRewards;
};

/// Asks before a pack of coins or gems is bought for real money, and buys it.
class ConfirmPurchaseOverlayViewBehaviour : public RealMoneyPurchaseOverlay {
public:
    void Bind(Fields& fields) override;
    void SetData(std::shared_ptr<CurrencyShopData> data) override;

private:
    Ref<Image> _currencyIcon;
    Ref<Image> _currencyImage;
    Ref<Text> _currencyAmount;
    Ref<Text> _cost;
    Sprite _SoftCurrencyIcon;
    Sprite _HardCurrencyIcon;
    std::vector<Sprite> _SoftCurrencyImage;
    std::vector<Sprite> _HardCurrencyImage;
};

} // namespace Nimbra
