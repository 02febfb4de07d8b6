#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/cars/car_data.h"

namespace Engine {
class Text;
}

namespace Nimbra {

/// A car of the new-mix grid. Pressing it lights its own name among the grid's names and dims the others; pressing it
/// again lights none.
class NewMixPopUpCarItemBehaviour : public Component {
public:
    static constexpr int None = 100000000;

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void HighlightName();

    /// Its place in the grid, from 0.
    int ItemNumber = 0;
    std::vector<Ref<Text>> ModelNames;
    /// The card lit now, shared by every grid.
    static inline int HighlightedItem = None;

private:
    Ref<Button> _button;
    Color _highlightColor;
    Color _unfocusedColor;
    Color _normalColor;
};

namespace NewMixCars {

/// The player's digital car cards that can be bought and scanned and pass the test, by rarity and then by name.
std::vector<CarData> Choose(bool (CarData::*test)() const);

/// Makes a card and a name label for each car, in order, and lays the cards out in a grid sized by their number.
void Build(const std::vector<CarData>& cars, const std::shared_ptr<Template>& cardTemplate,
           const Ref<SceneObject>& grid, const std::shared_ptr<Template>& nameTemplate,
           const Ref<SceneObject>& nameList);

/// Cell size, spacing, padding and columns by the number of cars.
struct GridLayout {
    float cell = 0;
    Vec2 spacing{0};
    Vec2 padding{0};
    int columns = 0;
};
GridLayout LayoutFor(int cars);

} // namespace NewMixCars
} // namespace Nimbra
