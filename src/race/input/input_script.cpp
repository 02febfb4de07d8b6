/*
 * Connects the scene to an InputReader: it feeds the reader once a frame and turns UI elements
 * into the screen areas that the questions take.
 */
#include "race/input/input_script.h"

#include "engine/ui/rect_transform.h"

namespace Gameplay {

REGISTER_COMPONENT(InputScript);

void InputScript::Bind(Fields& fields) {
    fields.Optional("RectanglesExcludedFromTouchInput", RectanglesExcludedFromTouchInput);
    fields.Optional("maxFingers", maxFingers);
}

void InputScript::OnAwake() {
    Global<Ref<InputScript>>() = this;
    // Replaces the default reader with one sized by `maxFingers`, dropping whatever was logged
    // before.
    m_inputReader = InputReader(maxFingers);
}

void InputScript::LogThisFramesTouches() {
    // The exchange stores the current frame, so the first caller in a frame logs and later ones do
    // nothing.
    if (std::exchange(_loggedFrame, Time::Frame()) != Time::Frame())
        m_inputReader.Update();
}

std::optional<float> InputScript::Pinching() {
    const std::optional<float> delta = m_inputReader.IsPinchHappeningWithDeltaDistance();
    // An empty optional compares below any number, so no pinch and a spreading one both end as
    // empty.
    return delta > 0.0f ? delta : std::nullopt;
}

std::optional<float> InputScript::SwipeForARRotation() {
    // The first question uses up the press, so each press turns the view at most once.
    const auto swipe =
        m_inputReader.HasSwipeHappened(0.01f, 0.2f) ? m_inputReader.IsSwipeWithDirectionHappening() : std::nullopt;
    return swipe ? std::optional(swipe->current.x - swipe->start.x) : std::nullopt;
}

Rect InputScript::AreaOf(const Ref<RectTransform>& element) {
    return element ? element->ScreenRect() : Rect{};
}

std::vector<Rect> InputScript::ExcludedAreas() const {
    std::vector<Rect> areas;
    std::ranges::transform(RectanglesExcludedFromTouchInput, std::back_inserter(areas), AreaOf);
    return areas;
}

} // namespace Gameplay
