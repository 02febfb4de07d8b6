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

/// Shows the rewards of a seasonal bundle and buys it for real money.
class ConfirmBundlePurchase : public RepresentationViewBehaviour<std::shared_ptr<CurrencyShopData>> {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;
    void OnDisable() override;
    void SetData(std::shared_ptr<CurrencyShopData> data) override;

private:
    void BuildRewardCards(const RewardMap& rewards);
    void OnBuyButton();
    void OnCloseButton();
    void CleanUp();
    void OnStoreStatusChanged(StoreManager::StoreState state);
    Routine Purchase(std::shared_ptr<CurrencyShopData> data);

    Ref<Text> _messageText;
    Ref<Text> _costText;
    Ref<Button> _buyNow;
    Ref<Button> _closeButton;
    Ref<SceneObject> _cardPanel;
    Ref<ScrollView> _scroller;
    int _staticScrollLimit = 4;
    std::shared_ptr<Template> _bpCard;
    std::shared_ptr<Template> _currencyCard;
    std::shared_ptr<Template> _showdownCurrencyCard;
    std::optional<RewardMap> _cachedRewards;
    bool _purchaseStarted = false;
    bool _armed = false;
};

/// Asks before a pack of coins or gems is bought for real money, and buys it.
class ConfirmPurchaseOverlayViewBehaviour : public RepresentationViewBehaviour<std::shared_ptr<CurrencyShopData>> {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnDisable() override;
    void SetData(std::shared_ptr<CurrencyShopData> data) override;

private:
    void OnBuyButton();
    void OnCloseButton();
    void CleanUp();
    Routine Purchase(std::shared_ptr<CurrencyShopData> data);

    Ref<Image> _currencyIcon;
    Ref<Image> _currencyImage;
    Ref<Text> _currencyAmount;
    Ref<Text> _cost;
    Ref<Button> _buyNow;
    Ref<Button> _closeButton;
    Sprite _SoftCurrencyIcon;
    Sprite _HardCurrencyIcon;
    std::vector<Sprite> _SoftCurrencyImage;
    std::vector<Sprite> _HardCurrencyImage;
    bool _armed = false;
};

} // namespace Nimbra
