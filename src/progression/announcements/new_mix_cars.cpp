/*
 * Picks the cars for a new-mix grid, builds their cards and name labels, and recolours the names
 * when a card is pressed. Choose gives the ordered list, and Build turns it into objects, using
 * LayoutFor for the measurements. Build then hands the complete list of labels to the card items,
 * whose click handler finds its own name by position. The order of the cars therefore ties a card
 * to its name.
 */
#include "progression/announcements/new_mix_cars.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {

REGISTER_COMPONENT(NewMixPopUpCarItemBehaviour);

void NewMixPopUpCarItemBehaviour::Bind(Fields& fields) {
    fields.Optional("_button", _button);
    fields.Optional("_highlightColor", _highlightColor);
    fields.Optional("_unfocusedColor", _unfocusedColor);
    fields.Optional("_normalColor", _normalColor);
}

void NewMixPopUpCarItemBehaviour::OnAwake() {
    if (_button)
        _button->OnClick.Add(this, &NewMixPopUpCarItemBehaviour::HighlightName);
}

// Repaints the whole list of names at each press. With three names and item 1 pressed, name 1 gets
// the highlight colour and names 0 and 2 the unfocused one; a second press finds HighlightedItem
// already at 1, gives all three the normal colour and stores None.
void NewMixPopUpCarItemBehaviour::HighlightName() {
    const bool clear = HighlightedItem == ItemNumber;
    for (size_t i = 0; i < ModelNames.size(); ++i)
        SetColor(ModelNames[i], clear                               ? _normalColor
                                : static_cast<int>(i) == ItemNumber ? _highlightColor
                                                                    : _unfocusedColor);
    HighlightedItem = clear ? None : ItemNumber;
}

namespace NewMixCars {

std::vector<CarData> Choose(bool (CarData::*test)() const) {
    std::vector<CarData> cars;
    for (CarData& car : PlayerInventory::GetAllCarData({.InstanceTypes = {CarInstanceType::Digital}})) {
        if ((car.*test)() && car.Purchasable() && car.Scannable())
            cars.push_back(std::move(car));
    }
    // Cars equal in both rarity and name keep the order in which the inventory gave them, because
    // the sort is stable.
    std::ranges::stable_sort(cars, [](const CarData& a, const CarData& b) {
        return std::pair(a.Rarity(), a.ModelName()) < std::pair(b.Rarity(), b.ModelName());
    });
    return cars;
}

// The negative vertical spacing makes rows step by less than the cell size: 350 - 65 = 285 for up
// to six cars, 290 - 65 = 225 for seven to nine, and 260 - 90 = 170 beyond that.
GridLayout LayoutFor(int cars) {
    if (cars <= 6)
        return {350, {50, -65}, {10, 10}, 3};
    if (cars <= 9)
        return {290, {50, -65}, {110, -20}, 3};
    return {260, {10, -90}, {0, 0}, 4};
}

void Build(const std::vector<CarData>& cars, const std::shared_ptr<Template>& cardTemplate,
           const Ref<SceneObject>& grid, const std::shared_ptr<Template>& nameTemplate,
           const Ref<SceneObject>& nameList) {
    const GridLayout layout = LayoutFor(static_cast<int>(cars.size()));
    // Fewer cars than columns must count as a shorter row, or the cards would sit left of the
    // centre. Two cards 200 wide with spacing 50 take 450, so in a grid 1000 wide they start at
    // 275 and 525.
    const int columnsUsed = std::min(static_cast<int>(cars.size()), layout.columns);
    std::vector<Ref<NewMixPopUpCarItemBehaviour>> items;
    std::vector<Ref<Text>> names;
    for (size_t i = 0; i < cars.size(); ++i) {
        if (cardTemplate && grid) {
            const Ref<SceneObject> card = Instantiate(cardTemplate, grid);
            card->SetActive(true);
            const int column = static_cast<int>(i) % layout.columns;
            const int row = static_cast<int>(i) / layout.columns;
            RectTransform& rect = card->GetRect();
            // A cell is as tall as its row's step, so that its card, which fits the cell's height, never covers the
            // row below. The card is narrower than the square cell, so the columns step by its width and the row is
            // centred, keeping the spacing between cards rather than between empty cells.
            rect.SetSize({layout.cell, layout.cell + layout.spacing.y});
            const auto views = card->GetComponentsInChildren<CarRepresentationViewBehaviour>(true);
            const float width = views.empty() ? layout.cell : views.front()->GetObject().GetRect().Size().x;
            rect.SetSize({width, layout.cell + layout.spacing.y});
            const float rowWidth = columnsUsed * width + (columnsUsed - 1) * layout.spacing.x;
            rect.SetAnchoredPosition({(grid->GetRect().Size().x - rowWidth) / 2 + column * (width + layout.spacing.x),
                                      -(layout.padding.y + row * (layout.cell + layout.spacing.y))});
            if (!views.empty())
                views.front()->SetData(cars[i]);
            if (const auto item = card->GetComponent<NewMixPopUpCarItemBehaviour>()) {
                item->ItemNumber = static_cast<int>(i);
                items.push_back(item);
            }
        }
        // HighlightName matches a position in this list to ItemNumber, so the two agree as long as
        // the labels of the cars before it have a Text too.
        if (nameTemplate && nameList) {
            const Ref<SceneObject> label = Instantiate(nameTemplate, nameList);
            label->SetActive(true);
            if (const auto text = label->GetComponent<Text>()) {
                text->SetText(cars[i].ModelName());
                names.push_back(text);
            }
        }
    }
    // The names are handed out after the loop because an item needs the labels of later cars as
    // well as its own.
    for (const auto& item : items)
        item->ModelNames = names;
}

} // namespace NewMixCars
} // namespace Nimbra
