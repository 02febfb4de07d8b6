/*
 * Gathers the records of each store section and shows them on cards that are kept and refilled.
 * The Init methods take records from the store or the catalogue, and these reach StoreCards::Show,
 * which fills the cards already in use but makes no new ones. Bundles then ready all their cards
 * at once, while the other sections leave theirs to be asked for one at a time through
 * StoreCardRow. Bind has to come before Init, since it supplies the grid, template and overlay
 * that the cards are made with. The per-frame updates drop ended bundles, redraw the countdown and
 * hold the strip still under an open dropdown.
 */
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

// Stops at the first match. The callers pass only the ready cards, so an offer whose card still
// waits is left alone here; it gets its data when ReadyNext fills that card.
void RefreshFirstWithAPN(std::span<const Ref<Card>> cards, int64_t apn) {
    for (const Ref<Card>& card : cards) {
        if (card->HasData() && card->Data()->APN == apn)
            return card->RefreshData();
    }
}

int TotalCost(const BlueprintShopData& data) {
    return data.offerCostDefinition.UnitCost * data.offerCostDefinition.Units;
}

// Having units projects to true, and std::greater puts true ahead of false. The sort is stable, so
// the order made beforehand survives within both groups: totals of 0, 20 and 50, where the first
// has no units, become 20, 50, 0.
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

// Card i always shows record i, so new records are matched to cards by position and not by
// identity. With five cards ready, three records hide the last two cards and refill the first
// three; eight records refill all five and leave three waiting for ReadyNext.
template <class Card>
void StoreCards<Card>::Show(std::vector<Record> records) {
    _records = std::move(records);
    // Runs from the back, so that the ready cards stay an unbroken run at the front of _cards. It
    // must finish before the refill below, which would otherwise read past the end of a shorter
    // _records.
    for (; _ready > _records.size(); --_ready)
        _cards[_ready - 1]->GetObject().SetActive(false);
    for (size_t i = 0; i < _ready; ++i)
        _cards[i]->SetData(_records[i]);
}

template <class Card>
bool StoreCards<Card>::ReadyNext() {
    if (_ready >= _records.size())
        return false;
    // Cards kept from earlier or made by MakeSpare sit from _ready onwards and are used up before
    // a new one is made.
    if (_ready == _cards.size())
        _cards.push_back(Make());
    const Ref<Card> card = _cards[_ready];
    card->GetObject().SetActive(true);
    card->SetData(_records[_ready++]);
    return true;
}

// Counts every card made, ready or hidden, against the records, and leaves _ready as it is. The
// spare joins the end of _cards, where ReadyNext comes to it in turn.
template <class Card>
bool StoreCards<Card>::MakeSpare() {
    if (_cards.size() >= _records.size())
        return false;
    _cards.push_back(Make());
    _cards.back()->GetObject().SetActive(false);
    return true;
}

// Keeps both the cards and the records, and only brings _ready back to 0. Until ReadyNext runs
// again Cards() is empty, and each card is filled afresh from its record when it returns.
template <class Card>
void StoreCards<Card>::HideAll() {
    for (; _ready > 0; --_ready)
        _cards[_ready - 1]->GetObject().SetActive(false);
}

template <class Card>
Ref<Card> StoreCards<Card>::Make() {
    const Ref<SceneObject> made = Instantiate(source, grid);
    // The number is the count of cards before this one is added, so names start at 0: "daily0",
    // then "daily1". Both callers append the result at once, which keeps the numbers distinct.
    if (!namePrefix.empty())
        made->SetName(namePrefix + std::to_string(_cards.size()));
    const Ref<Card> card = made->GetComponentInChildren<Card>(true);
    card->SetOverlay(overlay);
    return card;
}

// The member templates are defined in this source file, so a further card type needs its own line
// here before other sources can link against it.
template class StoreCards<StoreCardBlueprintRepresentationViewBehaviour>;
template class StoreCards<StoreCardCurrencyViewBehaviour>;
template class StoreCards<StoreCardBundleRepresentationViewBehaviour>;

void StoreBundleViewBehaviour::Bind(Fields& fields) {
    fields.Required("_grid", _cards.grid);
    fields.Required("_bundleCard", _cards.source);
    fields.Required("_IAPGate", _cards.overlay);
    fields.Optional("_tooltip", _tooltip);
}

void StoreBundleViewBehaviour::Init() {
    std::vector<std::shared_ptr<CurrencyShopData>> bundles;
    for (const auto& product : ApplicationBehaviour::StoreManager()->Products()) {
        const ProductDefinition* definition = product->GetProductDefinition();
        if (!definition || !definition->Seasonal || product->TimeRemaining() <= TimeSpan::zero())
            continue;
        const auto data = std::make_shared<CurrencyShopData>();
        data->id = product->Id;
        data->storeProduct = product;
        data->currencyType = Currencies::Blueprint;
        data->cost = product->Price;
        bundles.push_back(data);
    }
    // The cards of the bundles still on sale are filled again rather than made anew.
    _cards.Show(std::move(bundles));
    // This section is not a StoreCardRow, so nothing readies its cards step by step.
    _cards.ReadyAll();
    GetObject().SetActive(!_cards.Records().empty());
    if (_cards.Records().empty())
        DisableFeature();
}

// The exchange empties _tooltip as it is destroyed, so a repeated call only hides the section. A
// later Init that finds bundles shows the section again, but without the tooltip.
void StoreBundleViewBehaviour::DisableFeature() {
    if (_tooltip)
        Destroy(std::exchange(_tooltip, {}));
    GetObject().SetActive(false);
}

void StoreBundleViewBehaviour::OnUpdate() {
    const auto ended = [](const std::shared_ptr<CurrencyShopData>& bundle) {
        return bundle->storeProduct->TimeRemaining() <= TimeSpan::zero();
    };
    // Leaves early while no sale has ended, which spares refilling the cards every frame.
    if (std::ranges::none_of(_cards.Records(), ended))
        return;
    std::vector<std::shared_ptr<CurrencyShopData>> onSale = _cards.Records();
    std::erase_if(onSale, ended);
    // The later bundles move up: if the second of three ends, the second card takes the third
    // bundle and the third card hides. No card needs readying, as the records only become fewer.
    _cards.Show(std::move(onSale));
    if (_cards.Records().empty())
        DisableFeature();
}

void StoreDailyViewBehaviour::Bind(Fields& fields) {
    fields.Required("_grid", _cards.grid);
    fields.Required("_blueprintCard", _cards.source);
    fields.Required("_confirmationPopup", _cards.overlay);
    fields.Required("storeTimer", storeTimer);
    _cards.namePrefix = "daily";
}

void StoreDailyViewBehaviour::Init(Ref<StoreManager> store) {
    storeManager = store;
    std::vector<std::shared_ptr<BlueprintShopData>> offers;
    for (const Currencies currency : {Currencies::Soft, Currencies::Hard}) {
        for (const auto& [apn, offer] : store->Offers(currency)) {
            // Leaves only the inner loop, but with the list full the next currency stops at its
            // first offer too. Soft currency therefore has first claim on the six places: four
            // soft and five hard offers give four soft and two hard.
            if (offers.size() == MostCards)
                break;
            const auto record = std::make_shared<BlueprintShopData>();
            record->APN = apn;
            record->currency = currency;
            record->claimed = offer.Claimed;
            record->storeType = StoreType::Daily;
            record->offerCostDefinition = offer.OfferCostDefinition;
            offers.push_back(record);
        }
    }
    _cards.Show(std::move(offers));
    ShowTimeLeft();
}

// Each cast rounds down and the rest passes to the next unit, so 3725 seconds show as 01, 02 and
// 05. Hours do not wrap into days. Before Init there is no store to ask, and the text stays as it
// was.
void StoreDailyViewBehaviour::ShowTimeLeft() {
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
    RefreshFirstWithAPN(Cards(), apn);
}

void StoreFullStockViewBehaviour::Bind(Fields& fields) {
    fields.Required("_storeGridLayout", _cards.grid);
    fields.Required("_blueprintCard", _cards.source);
    fields.Required("_confirmationPopup", _cards.overlay);
    fields.Required("_carSortingDropdown", _carSortingDropdown);
    fields.Optional("_storeScrollRect", _storeScrollRect);
    fields.Optional("_optionSprites", _optionSprites);
}

// A rarity that the catalogue gives no unit cost for gets a cost of 0.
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

    // Removing first keeps a repeated Init from subscribing twice, which would run each sort
    // twice.
    _carSortingDropdown->OnValueChanged.RemoveAll(this);
    _carSortingDropdown->OnValueChanged.Add(this, &StoreFullStockViewBehaviour::OnDropDownChange);
    std::vector<Dropdown::Option> options;
    // The positions are the indices that OnDropDownChange switches on, with release date at
    // ReleaseDateSort, so the two must change together. An option beyond the bound sprites gets an
    // empty one.
    const std::array keys = {"SORTING_Price", "SORTING_Rarity", "SORTING_MiniCollection", "SORTING_CarSeries",
                             "SORTING_ReleaseDate"};
    for (size_t i = 0; i < keys.size(); ++i)
        options.push_back({Localise(keys[i]), i < _optionSprites.size() ? _optionSprites[i] : Sprite()});
    _carSortingDropdown->SetOptions(std::move(options));
    // Init does not show the cards itself; that happens in OnDropDownChange. Setting the value the
    // dropdown already has would be no change to report, so the handler is then called directly.
    if (_carSortingDropdown->GetValue() == ReleaseDateSort)
        OnDropDownChange(ReleaseDateSort);
    else
        _carSortingDropdown->SetValue(ReleaseDateSort);
}

// A dropdown without a peer, or whose peer has no "open" value, counts as closed.
void StoreFullStockViewBehaviour::OnUpdate() {
    // While the list of orders is open, the strip under it stays put.
    const bool open = _carSortingDropdown->GetObject().GetPeer() &&
                      _carSortingDropdown->GetObject().GetPeer()->Has("open") &&
                      ValueAs<bool>(_carSortingDropdown->GetObject().GetPeer()->Get("open"));
    if (open && _storeScrollRect)
        _storeScrollRect->StopMovement();
}

void StoreFullStockViewBehaviour::CloseSort() {
    _carSortingDropdown->Close();
}

void StoreFullStockViewBehaviour::RefreshOfferWithAPN(int64_t apn) {
    RefreshFirstWithAPN(Cards(), apn);
}

// Sorts run from the weakest key to the strongest, each stable sort keeping the earlier order
// among equals. For rarity, B (2), A (2), C (3) become A, B, C by name and then C, A, B. Price
// sorts the kept records themselves; the other orders sort the cars and build new records from
// them. Cars without units go last in every order, and an unknown index leaves the cards alone.
void StoreFullStockViewBehaviour::OnDropDownChange(int index) {
    const auto byName = [](const CarData& car) { return car.ModelShortName(); };
    switch (index) {
    case 0:
        std::ranges::stable_sort(_blueprintShopDatas, {}, [](const auto& record) { return TotalCost(*record); });
        HasUnitsFirst(_blueprintShopDatas);
        _cards.Show(_blueprintShopDatas);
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
        // Carries over the cost held in the kept record, which a new record would otherwise
        // replace with its starting values.
        if (existing != _blueprintShopDatas.end())
            record->offerCostDefinition = (*existing)->offerCostDefinition;
        records.push_back(record);
    }
    HasUnitsFirst(records);
    _cards.Show(std::move(records));
}

template <Currencies Kind>
void StoreCurrencyViewBehaviour<Kind>::Bind(Fields& fields) {
    fields.Required("_grid", _cards.grid);
    fields.Required("_card", _cards.source);
    fields.Required("_cardName", _cards.namePrefix);
    fields.Required("_IAPGate", _cards.overlay);
}

template <Currencies Kind>
void StoreCurrencyViewBehaviour<Kind>::Init(Ref<StoreManager> store) {
    const std::string prefix = Kind == Currencies::Soft ? "SC" : "HC";
    std::vector<std::shared_ptr<CurrencyShopData>> packs;
    for (const auto& product : store->Products()) {
        if (!product->Id.starts_with(prefix) || packs.size() == MostCards)
            continue;
        const auto data = std::make_shared<CurrencyShopData>();
        data->id = product->Id;
        // Counts within this currency's packs, not among all the store's products.
        data->index = static_cast<int>(packs.size());
        data->storeProduct = product;
        data->cost = product->Price;
        data->currencyType = Kind;
        const auto amount = product->Currencies.find(RewardKey(Kind));
        data->currencyAmount = amount == product->Currencies.end() ? 0 : amount->second;
        packs.push_back(data);
    }
    // The grid's columns are fixed from the start, so that a card made later never moves those made before it.
    Peer& grid = *_cards.grid->GetPeer();
    const int rows = ValueAs<int>(grid.Get("rows"));
    // Divides rounding up, so five packs on two rows take three columns. Without packs the result
    // would be 0, and the maximum keeps one column. The grid's rows must be above zero.
    grid.Set("columns", std::max<int>(1, (static_cast<int>(packs.size()) + rows - 1) / rows));
    _cards.Show(std::move(packs));
}

// Like the card pools above, each currency needs its line here for the members defined in this
// source file.
template class StoreCurrencyViewBehaviour<Currencies::Soft>;
template class StoreCurrencyViewBehaviour<Currencies::Hard>;

} // namespace Nimbra
