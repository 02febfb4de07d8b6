#include "gamedata/store/store_sections.h"

#include "app/core/application_behaviour.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/store/purchase_overlays.h"

namespace Nimbra {
namespace {

using Card = StoreCardBlueprintRepresentationViewBehaviour;

void RefreshFirstWithAPN(const std::vector<Ref<Card>>& cards, int64_t apn) {
    for (const Ref<Card>& card : cards) {
        if (card->HasData() && card->Data()->APN == apn)
            return card->RefreshData();
    }
}

int TotalCost(const BlueprintShopData& data) {
    return data.offerCostDefinition.UnitCost * data.offerCostDefinition.Units;
}

void HasUnitsFirst(std::vector<std::shared_ptr<BlueprintShopData>>& records) {
    std::ranges::stable_sort(records, std::greater<>(),
                             [](const auto& record) { return record->offerCostDefinition.Units > 0; });
}

} // namespace

REGISTER_COMPONENT(StoreBundleViewBehaviour);
REGISTER_COMPONENT(StoreDailyViewBehaviour);
REGISTER_COMPONENT(StoreFullStockViewBehaviour);
REGISTER_COMPONENT(StoreSoftCurrencyViewBehaviour);
REGISTER_COMPONENT(StoreHardCurrencyViewBehaviour);

void StoreBundleViewBehaviour::Bind(Fields& fields) {
    fields.Required("_grid", _grid);
    fields.Required("_bundleCard", _bundleCard);
    fields.Required("_IAPGate", _IAPGate);
    fields.Optional("_tooltip", _tooltip);
}

void StoreBundleViewBehaviour::Init() {
    for (const Ref<StoreCardBundleRepresentationViewBehaviour>& card : _cards)
        Destroy(Ref<SceneObject>(card->GetObject()));
    _cards.clear();
    for (const auto& product : ApplicationBehaviour::StoreManager()->Products()) {
        const ProductDefinition* definition = product->GetProductDefinition();
        if (!definition || !definition->Seasonal || product->TimeRemaining() <= TimeSpan::zero())
            continue;
        const auto data = std::make_shared<CurrencyShopData>();
        data->id = product->Id;
        data->storeProduct = product;
        data->currencyType = Currencies::Blueprint;
        data->cost = product->Price;
        const auto card =
            Instantiate(_bundleCard, _grid)->GetComponentInChildren<StoreCardBundleRepresentationViewBehaviour>();
        card->SetPurchaseOverlay(_IAPGate);
        card->SetData(data);
        _cards.push_back(card);
    }
    GetObject().SetActive(!_cards.empty());
    if (_cards.empty())
        DisableFeature();
}

void StoreBundleViewBehaviour::DisableFeature() {
    if (_tooltip)
        Destroy(std::exchange(_tooltip, {}));
    GetObject().SetActive(false);
}

void StoreBundleViewBehaviour::OnUpdate() {
    const auto ended = [](const Ref<StoreCardBundleRepresentationViewBehaviour>& card) {
        return card->HasData() && card->Data()->storeProduct->TimeRemaining() <= TimeSpan::zero();
    };
    if (std::ranges::none_of(_cards, ended))
        return;
    for (const auto& card : _cards) {
        if (ended(card))
            card->GetObject().SetActive(false);
    }
    std::erase_if(_cards, ended);
    if (_cards.empty())
        DisableFeature();
}

void StoreDailyViewBehaviour::Bind(Fields& fields) {
    fields.Required("_grid", _grid);
    fields.Required("_blueprintCard", _blueprintCard);
    fields.Required("_confirmationPopup", _confirmationPopup);
    fields.Required("storeTimer", storeTimer);
}

void StoreDailyViewBehaviour::Init(Ref<StoreManager> store) {
    storeManager = store;
    _offers.clear();
    for (const Currencies currency : {Currencies::Soft, Currencies::Hard}) {
        for (const auto& [apn, offer] : store->Offers(currency)) {
            if (_offers.size() == MostCards)
                break;
            const auto record = std::make_shared<BlueprintShopData>();
            record->APN = apn;
            record->currency = currency;
            record->claimed = offer.Claimed;
            record->storeType = StoreType::Daily;
            record->offerCostDefinition = offer.OfferCostDefinition;
            _offers.push_back(record);
        }
    }
    // A day with fewer offers than before has fewer cards.
    while (_blueprintStoreCards.size() > _offers.size()) {
        Destroy(Ref<SceneObject>(_blueprintStoreCards.back()->GetObject()));
        _blueprintStoreCards.pop_back();
    }
    for (size_t i = 0; i < _blueprintStoreCards.size(); ++i)
        _blueprintStoreCards[i]->SetData(_offers[i]);
}

bool StoreDailyViewBehaviour::MakeCard() {
    const size_t index = _blueprintStoreCards.size();
    if (index >= _offers.size())
        return false;
    const Ref<SceneObject> made = Instantiate(_blueprintCard, _grid);
    made->SetName("daily" + std::to_string(index));
    const auto card = made->GetComponentInChildren<Card>();
    card->SetConfirmationPopup(_confirmationPopup);
    card->SetData(_offers[index]);
    _blueprintStoreCards.push_back(card);
    return true;
}

void StoreDailyViewBehaviour::OnUpdate() {
    if (!storeManager)
        return;
    const TimeSpan left = storeManager->OfferTimeRemaining();
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(left);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left - hours);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left - hours - minutes);
    storeTimer->SetText(Format("{0:00}{1} {2:00}{3} {4:00}{5}", hours.count(), Localise(Strings("Abbreviation_Hours")),
                               minutes.count(), Localise(Strings("Abbreviation_Minutes")), seconds.count(),
                               Localise(Strings("Abbreviation_Seconds"))));
}

void StoreDailyViewBehaviour::RefreshOfferWithAPN(int64_t apn) {
    RefreshFirstWithAPN(_blueprintStoreCards, apn);
}

void StoreFullStockViewBehaviour::Bind(Fields& fields) {
    fields.Required("_storeGridLayout", _storeGridLayout);
    fields.Required("_blueprintCard", _blueprintCard);
    fields.Required("_confirmationPopup", _confirmationPopup);
    fields.Required("_carSortingDropdown", _carSortingDropdown);
    fields.Optional("_storeScrollRect", _storeScrollRect);
    fields.Optional("_optionSprites", _optionSprites);
}

std::shared_ptr<BlueprintShopData> StoreFullStockViewBehaviour::NewShopData(const CarData& car) const {
    const auto record = std::make_shared<BlueprintShopData>();
    record->APN = car.APN();
    record->currency = Currencies::Hard;
    record->storeType = StoreType::Stock;
    const auto& unitCosts = Catalogue().CarRarityStockUnitCosts;
    const auto unitCost = unitCosts.find(car.Rarity());
    record->offerCostDefinition = {0, unitCost == unitCosts.end() ? 0 : unitCost->second};
    return record;
}

void StoreFullStockViewBehaviour::Init() {
    _carDatas.clear();
    _blueprintShopDatas.clear();
    for (const auto& [apn, definition] : Catalogue().Cars) {
        const CarData car(apn, CarInstanceType::Digital);
        if (definition.Purchasable && PlayerInventory::IsCarAvailableForActiveMix(car))
            _carDatas.push_back(car);
    }
    for (const CarData& car : _carDatas)
        _blueprintShopDatas.push_back(NewShopData(car));
    _shownShopDatas = _blueprintShopDatas;

    _carSortingDropdown->OnValueChanged.RemoveAll(this);
    _carSortingDropdown->OnValueChanged.Add(this, &StoreFullStockViewBehaviour::OnDropDownChange);
    std::vector<Dropdown::Option> options;
    const std::array keys = {"SORTING_Price", "SORTING_Rarity", "SORTING_MiniCollection", "SORTING_CarSeries",
                             "SORTING_ReleaseDate"};
    for (size_t i = 0; i < keys.size(); ++i)
        options.push_back({Localise(keys[i]), i < _optionSprites.size() ? _optionSprites[i] : Sprite()});
    _carSortingDropdown->SetOptions(std::move(options));
    if (_carSortingDropdown->GetValue() == ReleaseDateSort)
        OnDropDownChange(ReleaseDateSort);
    else
        _carSortingDropdown->SetValue(ReleaseDateSort);
}

bool StoreFullStockViewBehaviour::MakeCard() {
    const size_t index = _blueprintStoreCards.size();
    if (index >= _shownShopDatas.size())
        return false;
    const auto card = Instantiate(_blueprintCard, _storeGridLayout)->GetComponentInChildren<Card>();
    card->SetConfirmationPopup(_confirmationPopup);
    card->SetData(_shownShopDatas[index]);
    _blueprintStoreCards.push_back(card);
    return true;
}

void StoreFullStockViewBehaviour::Show(std::vector<std::shared_ptr<BlueprintShopData>> records) {
    _shownShopDatas = std::move(records);
    for (size_t i = 0; i < _blueprintStoreCards.size() && i < _shownShopDatas.size(); ++i)
        _blueprintStoreCards[i]->SetData(_shownShopDatas[i]);
}

void StoreFullStockViewBehaviour::OnUpdate() {
    // While the list of orders is open, the strip under it stays put.
    const bool open = _carSortingDropdown->GetObject().GetPeer() &&
                      _carSortingDropdown->GetObject().GetPeer()->Has("open") &&
                      ValueAs<bool>(_carSortingDropdown->GetObject().GetPeer()->Get("open"));
    if (open && _storeScrollRect)
        _storeScrollRect->StopMovement();
}

void StoreFullStockViewBehaviour::RefreshOfferWithAPN(int64_t apn) {
    RefreshFirstWithAPN(_blueprintStoreCards, apn);
}

void StoreFullStockViewBehaviour::OnDropDownChange(int index) {
    const auto byName = [](const CarData& car) { return car.ModelShortName(); };
    switch (index) {
    case 0:
        std::ranges::stable_sort(_blueprintShopDatas, {}, [](const auto& record) { return TotalCost(*record); });
        HasUnitsFirst(_blueprintShopDatas);
        Show(_blueprintShopDatas);
        return;
    case 1:
        std::ranges::stable_sort(_carDatas, {}, byName);
        std::ranges::stable_sort(_carDatas, std::greater<>(), &CarData::Rarity);
        break;
    case 2:
        std::ranges::stable_sort(_carDatas, {}, byName);
        std::ranges::stable_sort(_carDatas, {}, &CarData::MiniCollectionName);
        break;
    case 3:
        std::ranges::stable_sort(_carDatas, {}, byName);
        std::ranges::stable_sort(_carDatas, std::greater<>(), &CarData::BaseSeries);
        break;
    case ReleaseDateSort:
        std::ranges::stable_sort(_carDatas, std::greater<>(), byName);
        std::ranges::stable_sort(_carDatas, std::greater<>(), &CarData::CarReleaseDate);
        std::ranges::stable_sort(_carDatas, std::greater<>(),
                                 [](const CarData& car) { return PlayerInventory::IsCarNew(car); });
        break;
    default:
        return;
    }
    std::vector<std::shared_ptr<BlueprintShopData>> records;
    for (const CarData& car : _carDatas) {
        const auto record = NewShopData(car);
        const auto existing = std::ranges::find(_blueprintShopDatas, car.APN(), &BlueprintShopData::APN);
        if (existing != _blueprintShopDatas.end())
            record->offerCostDefinition = (*existing)->offerCostDefinition;
        records.push_back(record);
    }
    HasUnitsFirst(records);
    Show(std::move(records));
}

template <Currencies Kind>
void StoreCurrencyViewBehaviour<Kind>::Bind(Fields& fields) {
    fields.Required("_grid", _grid);
    fields.Required("_card", _card);
    fields.Required("_cardName", _cardName);
    fields.Required("_IAPGate", _IAPGate);
}

template <Currencies Kind>
void StoreCurrencyViewBehaviour<Kind>::Init(Ref<StoreManager> store) {
    const std::string prefix = Kind == Currencies::Soft ? "SC" : "HC";
    _packs.clear();
    for (const auto& product : store->Products()) {
        if (!product->Id.starts_with(prefix) || _packs.size() == MostCards)
            continue;
        const auto data = std::make_shared<CurrencyShopData>();
        data->id = product->Id;
        data->index = static_cast<int>(_packs.size());
        data->storeProduct = product;
        data->cost = product->Price;
        data->currencyType = Kind;
        const auto amount = product->Currencies.find(RewardKey(Kind));
        data->currencyAmount = amount == product->Currencies.end() ? 0 : amount->second;
        _packs.push_back(data);
    }
    // The grid's columns are fixed from the start, so that a card made later never moves those made before it.
    const int rows = ValueAs<int>(_grid->GetPeer()->Get("rows"));
    _grid->GetPeer()->Set("columns", std::max<int>(1, (static_cast<int>(_packs.size()) + rows - 1) / rows));
    while (_cards.size() > _packs.size()) {
        Destroy(Ref<SceneObject>(_cards.back()->GetObject()));
        _cards.pop_back();
    }
    for (size_t i = 0; i < _cards.size(); ++i)
        _cards[i]->SetData(_packs[i]);
}

template <Currencies Kind>
bool StoreCurrencyViewBehaviour<Kind>::MakeCard() {
    const size_t index = _cards.size();
    if (index >= _packs.size())
        return false;
    const Ref<SceneObject> made = Instantiate(_card, _grid);
    made->SetName(_cardName + std::to_string(index));
    const auto card = made->GetComponentInChildren<StoreCardCurrencyViewBehaviour>();
    card->SetPurchaseOverlay(_IAPGate);
    card->SetData(_packs[index]);
    _cards.push_back(card);
    return true;
}

template class StoreCurrencyViewBehaviour<Currencies::Soft>;
template class StoreCurrencyViewBehaviour<Currencies::Hard>;

} // namespace Nimbra
