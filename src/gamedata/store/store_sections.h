#pragma once

#include "gamedata/cars/car_data.h"
#include "gamedata/store/store_cards.h"

namespace Engine {
class Dropdown;
class ScrollView;
} // namespace Engine

namespace Nimbra {

class StoreOverlaySlot;

/// The cards of one section, made from one template under its grid. Making a card costs far more than filling one,
/// so the cards are kept: new records fill the cards made before, and those that no record needs wait hidden. The
/// cards are readied in the records' order, as the strip needs them.
template <class Card>
class StoreCards {
public:
    using Record = std::decay_t<decltype(std::declval<const Card&>().Data())>;

    std::shared_ptr<Template> source;
    Ref<SceneObject> grid;
    Ref<StoreOverlaySlot> overlay;
    /// When set, card n is named this and n.
    std::string namePrefix;

    /// One for each card that is or will be readied.
    const std::vector<Record>& Records() const { return _records; }
    /// The cards that show the records, in their order.
    std::span<const Ref<Card>> Ready() const { return std::span(_cards).first(_ready); }

    /// The ready cards show the new records at once and those left over hide; the other records wait for theirs.
    void Show(std::vector<Record> records);
    /// Readies the card of the next record that waits for one: a kept card is filled and shown, or a new one made.
    /// False when every record has its card.
    bool ReadyNext();
    void ReadyAll() {
        while (ReadyNext()) {
        }
    }
    /// Makes a card ahead, hidden, for a record that has none yet; false when each has one.
    bool MakeSpare();
    /// Hides every card until it is readied again, for records that may change meanwhile.
    void HideAll();

private:
    Ref<Card> Make();

    std::vector<Record> _records;
    /// Ready or waiting hidden; the first `_ready` show the records.
    std::vector<Ref<Card>> _cards;
    size_t _ready = 0;
};

/// The seasonal bundles on sale. It hides itself when there are none, and drops each when its sale ends.
class StoreBundleViewBehaviour : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Init();
    void DisableFeature();
    bool Shown() const { return GetObject().ActiveSelf(); }
    std::span<const Ref<StoreCardBundleRepresentationViewBehaviour>> Cards() const { return _cards.Ready(); }

private:
    Ref<SceneObject> _tooltip;
    StoreCards<StoreCardBundleRepresentationViewBehaviour> _cards;
};

/// A section whose cards are readied as the strip needs them: those in view as the store opens, the rest a few a
/// frame once it is open.
class StoreCardRow : public UIComponent {
public:
    /// Readies the next card, and tells whether there was one to ready.
    virtual bool ReadyNextCard() = 0;
    /// Makes a card ahead of the store's opening, hidden, and tells whether there was one to make.
    virtual bool MakeSpareCard() = 0;
    virtual void HideCards() = 0;
    /// What the cards are made in.
    virtual SceneObject& Grid() const = 0;
    void ReadyAllCards() {
        while (ReadyNextCard()) {
        }
    }
};

template <class Card>
class StoreCardRowOf : public StoreCardRow {
public:
    bool ReadyNextCard() override { return _cards.ReadyNext(); }
    bool MakeSpareCard() override { return _cards.MakeSpare(); }
    void HideCards() override { _cards.HideAll(); }
    SceneObject& Grid() const override { return *_cards.grid; }
    std::span<const Ref<Card>> Cards() const { return _cards.Ready(); }

protected:
    StoreCards<Card> _cards;
};

/// The day's blueprint offers, in soft and then hard currency, with the countdown to the next ones.
class StoreDailyViewBehaviour : public StoreCardRowOf<StoreCardBlueprintRepresentationViewBehaviour> {
public:
    static constexpr size_t MostCards = 6;

    void Bind(Fields& fields) override;
    void OnUpdate() override { ShowTimeLeft(); }

    void Init(Ref<StoreManager> store);
    void RefreshOfferWithAPN(int64_t apn);
    /// One for each card that is or will be readied.
    const std::vector<std::shared_ptr<BlueprintShopData>>& Offers() const { return _cards.Records(); }

private:
    void ShowTimeLeft();

    Ref<Text> storeTimer;
    Ref<StoreManager> storeManager;
};

/// Blueprints of every car on sale for hard currency, as much as each needs for its next rank, in a chosen order.
class StoreFullStockViewBehaviour : public StoreCardRowOf<StoreCardBlueprintRepresentationViewBehaviour> {
public:
    static constexpr int ReleaseDateSort = 4;

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// Works out what is on sale, and in which order; the cards follow.
    void Init();
    void RefreshOfferWithAPN(int64_t apn);
    void OnDropDownChange(int index);
    /// Closes the list of orders.
    void CloseSort();

private:
    std::shared_ptr<BlueprintShopData> NewShopData(const CarData& car) const;

    Ref<Dropdown> _carSortingDropdown;
    Ref<ScrollView> _storeScrollRect;
    std::vector<Sprite> _optionSprites;
    std::vector<CarData> _carDatas;
    std::vector<std::shared_ptr<BlueprintShopData>> _blueprintShopDatas;
};

/// The packs of one currency, on a grid of two rows whose columns fill from the left.
template <Currencies Kind>
class StoreCurrencyViewBehaviour : public StoreCardRowOf<StoreCardCurrencyViewBehaviour> {
public:
    static constexpr size_t MostCards = 6;

    void Bind(Fields& fields) override;

    void Init(Ref<StoreManager> store);
    /// One for each card that is or will be readied.
    const std::vector<std::shared_ptr<CurrencyShopData>>& Packs() const { return _cards.Records(); }
};

using StoreSoftCurrencyViewBehaviour = StoreCurrencyViewBehaviour<Currencies::Soft>;
using StoreHardCurrencyViewBehaviour = StoreCurrencyViewBehaviour<Currencies::Hard>;

} // namespace Nimbra
