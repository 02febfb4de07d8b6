#pragma once

#include "engine/ui/scroll_view.h"
#include "game.h"

namespace Nimbra {

class CarData;

/// A short scrolling row with a card for every car.
class ScrollableCarListViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    /// Cards from an earlier call stay.
    void Init(const std::vector<CarData>& cars);

private:
    Routine ScrollToStart();

    Ref<ScrollView> _scrollView;
    std::shared_ptr<Template> _carViewTemplate;
    Ref<RectTransform> _contentRectTransform;
};

} // namespace Nimbra
