/*
 * Makes one card per car under the content, then scrolls the row to its start from a routine one
 * frame later.
 */
#include "app/ui/grid/scrollable_car_list_view_behaviour.h"

#include "app/core/routine_runner.h"
#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/cars/car_data.h"

namespace Nimbra {

REGISTER_COMPONENT(ScrollableCarListViewBehaviour);

void ScrollableCarListViewBehaviour::Bind(Fields& fields) {
    fields.Required("_scrollView", _scrollView);
    fields.Required("_carViewTemplate", _carViewTemplate);
    fields.Required("_contentRectTransform", _contentRectTransform);
}

void ScrollableCarListViewBehaviour::Init(const std::vector<CarData>& cars) {
    for (const CarData& car : cars) {
        const Ref<SceneObject> card = Instantiate(_carViewTemplate, _contentRectTransform->GetObject());
        // An object without a matching view stays in the row, but is given no car.
        if (const auto view = card->GetComponent<RepresentationViewBehaviour<CarData>>())
            view->SetData(car);
    }
    RoutineRunner::StartRoutine(ScrollToStart());
}

Routine ScrollableCarListViewBehaviour::ScrollToStart() {
    co_await NextFrame{};
    // Laid out before the scroll position is set, so that the position applies to the row with its
    // new cards.
    _contentRectTransform->RebuildLayout();
    _scrollView->SetHorizontalPosition(0);
}

} // namespace Nimbra
