#pragma once

#include "engine/ui/graphics.h"
#include "game.h"

namespace Nimbra {

/// A drum of five numbers that rolls to its target one at a time, or jumps when that lies against its direction.
class ScrollingCounterController : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    void SetValue(int number) { _targetNumber = number; }

    bool CountUpwards = false;
    bool AllowNegatives = false;

private:
    void RestOn(int number);
    void MoveContainer(float y);

    /// From top to bottom.
    std::array<Ref<Text>, 5> _texts;
    Ref<RectTransform> ParentContainer;
    /// From seconds to the share of one step.
    Curve ScrollCurve = Curve::EaseInOut(0, 0, 0.25f, 1);
    int _currentNumber = 3;
    int _targetNumber = 6;
    float _spacing = 0;
    float _homeOffset = 0;
    std::optional<double> _rollStart;
};

} // namespace Nimbra
