/*
 * Lets scrolled content coast after a drag and reports its movement. Each late update measures the
 * velocity during a drag, or else decays it and moves the content through SetOffset, then compares
 * the result with the last offset. Positions and velocity have y up, offsets have y down, and
 * OffsetAxes converts both ways.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float SpeedLeftAfterASecond = 0.04f;
constexpr float RestingSpeed = 8;
/// Turns between the content's position or velocity (y up) and its offset (right and down).
const Vec2 OffsetAxes{-1, 1};

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::OnAwake() {
    Listen("draggingChanged", [this] { IsDragging() ? OnBeginDrag() : OnEndDrag(); });
    Listen("wheelTurned", [this] { StopMovement(); });
}

Vec2 ScrollView::Offset() const {
    return Vec2(Content().GetObject().LocalPosition()) * OffsetAxes;
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 scrolls(Read<bool>("horizontal"), Read<bool>("vertical"));
    // An axis that does not scroll keeps its present offset. On the other, with a travel of 300,
    // an offset of 350 becomes 300.
    const Vec2 allowed = glm::mix(Offset(), glm::clamp(offset, Vec2(0), Travel()), scrolls);
    Content().GetObject().SetLocalPosition({allowed * OffsetAxes, 0});
}

Vec2 ScrollView::NormalisedPosition() const {
    const Vec2 travel = Travel();
    const Vec2 offset = Offset();
    return {Math::InverseLerp(0, travel.x, offset.x), Math::InverseLerp(travel.y, 0, offset.y)};
}

Vec2 ScrollView::RestingPosition() const {
    const Vec2 travel = Travel();
    // The speed left after t seconds is v * 0.04^t, which adds up to v / ln 25 over all time: 322
    // units a second coast about 100 units.
    const Vec2 rest = Offset() + _velocity * OffsetAxes / std::log(1 / SpeedLeftAfterASecond);
    return {Math::InverseLerp(0, travel.x, rest.x), Math::InverseLerp(travel.y, 0, rest.y)};
}

void ScrollView::SetHorizontalPosition(float position) {
    _velocity.x = 0;
    SetOffset({Travel().x * position, Offset().y});
}

void ScrollView::SetVerticalPosition(float position) {
    _velocity.y = 0;
    SetOffset({Offset().x, Travel().y * (1 - position)});
}

void ScrollView::OnLateUpdate() {
    const float step = Time::UnscaledDelta();
    // A zero step takes the other branch, as it cannot be divided by.
    if (IsDragging() && step > 0) {
        // Blends the new measurement in, by a fifth at a step of 0.01 s, so that one uneven frame
        // does not set the coasting speed.
        _velocity = Math::Lerp(_velocity, (Offset() - _lastOffset) * OffsetAxes / step, step * 20);
    } else {
        // The power makes the decay independent of the frame rate: half a second leaves 0.2 of the
        // speed, two halves 0.04.
        _velocity *= glm::length(_velocity) < RestingSpeed ? 0 : std::pow(SpeedLeftAfterASecond, step);
        SetOffset(Offset() + _velocity * OffsetAxes * step);
    }
    if (std::exchange(_lastOffset, Offset()) != Offset())
        OnValueChanged(NormalisedPosition());
}

} // namespace Engine
