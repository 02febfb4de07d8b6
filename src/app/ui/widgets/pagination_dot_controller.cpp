/*
 * Builds a row of page dots for a scroller and keeps the two in step both ways. A press on a dot,
 * or the end of a drag when snapping is on, starts a glide that OnUpdate carries forward frame by
 * frame. The highlight follows the scroller's actual position, so it also moves during drags and
 * passes over the dots between during a glide. Nothing is updated until Setup has run.
 */
#include "app/ui/widgets/pagination_dot_controller.h"

#include "app/ui/grid/grid_layout_view_behaviour.h"
#include "engine/ui/graphics.h"

namespace Nimbra {

constexpr int HighlightChild = 1;
constexpr int NumberChild = 2;
constexpr float LastPageFrom = 0.9f;

REGISTER_COMPONENT(PaginationDotController);

void PaginationDotController::Bind(Fields& fields) {
    fields.Required("_targetScroller", _targetScroller);
    fields.Optional("_numberOfDots", _numberOfDots);
    fields.Optional("_awaitDotCount", _awaitDotCount);
    fields.Required("_initialDot", _initialDot);
    fields.Required("_dotTemplate", _dotTemplate);
    fields.Optional("_displayNumbers", _displayNumbers);
    fields.Optional("_useDynamicSpeed", _useDynamicSpeed);
    fields.Optional("_nextButton", _nextButton);
    fields.Optional("_gridLayout", _gridLayout);
    fields.Optional("_horizontalLayoutGroup", _horizontalLayoutGroup);
    fields.Optional("_scrollSpeed", _scrollSpeed);
    fields.Optional("_snapsToPages", _snapsToPages);
}

void PaginationDotController::OnStart() {
    if (_snapsToPages)
        _targetScroller->OnEndDrag.Add(this, &PaginationDotController::SnapToPage);
    if (!_awaitDotCount)
        Setup();
}

void PaginationDotController::SetDotAmount(int count) {
    _numberOfDots = count;
    Setup();
}

void PaginationDotController::Setup() {
    // Runs once only, so the dots and their click handlers are never added twice.
    if (std::exchange(_isSetUp, true))
        return;
    for (int index = 0; index < _numberOfDots; ++index) {
        const Ref<SceneObject> dot =
            _dots.emplace_back(index == 0 ? _initialDot : Instantiate(_dotTemplate, GetObject()));
        dot->GetComponent<Button>()->OnClick.Add(this, [this, index] { OnDotPressed(index); });
        if (_displayNumbers) {
            dot->Child(NumberChild)->SetActive(true);
            dot->Child(NumberChild)->GetComponent<Text>()->SetText(std::to_string(index + 1));
        }
    }
    Highlight(_targetScroller->NormalisedPosition().x);
    _awaitDotCount = false;
}

void PaginationDotController::Highlight(float position) {
    _highlightedPosition = position;
    // Kept at 0 or above so that the clamp's bounds stay in order even with no dots.
    const int last = std::max(_numberOfDots - 1, 0);
    // With five dots, last is 4, so a position of 0.6 gives 2.4 and highlights dot 2.
    _dotToHighlight = std::clamp(Math::RoundToInt(position * static_cast<float>(last)), 0, last);
    for (int index = 0; const Ref<SceneObject>& dot : _dots)
        dot->Child(HighlightChild)->SetActive(index++ == _dotToHighlight);
}

void PaginationDotController::OnDotPressed(int index) {
    float left = _gridLayout ? _gridLayout->PaddingDimensions.x : 0, right = 0;
    if (_horizontalLayoutGroup) {
        left += ValueAs<float>(_horizontalLayoutGroup->GetPeer()->Get("leftPadding"));
        right = ValueAs<float>(_horizontalLayoutGroup->GetPeer()->Get("rightPadding"));
    }
    const float content = _targetScroller->Content().Size().x;
    // The scroller's position runs from 0 to 1 over this distance, not over the content's full
    // width. With content 3000 wide, a view of 1000, three dots and no padding, travel is 2000 and
    // page 1 starts at 1000, which gives a target of 0.5.
    const float travel = content - _targetScroller->GetRect().Size().x;
    const float pageWidth = (content - left - right) / static_cast<float>(std::max(_numberOfDots, 1));
    // The first page is the content's own start, so the padding before it stays in view.
    const float offset = index > 0 ? left + static_cast<float>(index) * pageWidth : 0;
    // Content no wider than the view has nowhere to scroll, and this also avoids dividing by zero.
    const float target = travel > 0 ? Math::Clamp01(offset / travel) : 0;

    const float start = _targetScroller->NormalisedPosition().x;
    // Dynamic speed slows long glides: from 0 to 1 it runs at half of _scrollSpeed, over a
    // distance of 0.5 at three quarters.
    _glide = Glide{start, target, _scrollSpeed * (_useDynamicSpeed ? 1 - std::abs(start - target) / 2 : 1), 0, index};
    _targetScroller->StopMovement();
    // Dragging stays off until AdvanceGlide ends the glide.
    _targetScroller->SetDraggable(false);
}

/// Of the two pages on either side of where the drag was let go, the one nearer to where the content would coast.
void PaginationDotController::SnapToPage() {
    const int last = std::max(_numberOfDots - 1, 0);
    const float pages = _targetScroller->NormalisedPosition().x * static_cast<float>(last);
    // With four dots, a drag let go at 0.5 is at page 1.5; a resting position of 0.9 means 2.7,
    // which is held to 2, so one fling cannot skip pages.
    const float heading = std::clamp(_targetScroller->RestingPosition().x * static_cast<float>(last), std::floor(pages),
                                     std::ceil(pages));
    OnDotPressed(std::clamp(Math::RoundToInt(heading), 0, last));
}

void PaginationDotController::AdvanceGlide() {
    _glide->elapsed += Time::Delta();
    const float progress = _glide->elapsed * _glide->speed;
    _targetScroller->SetHorizontalPosition(Math::SmoothStep(_glide->start, _glide->target, progress));
    // A speed of zero or less would never bring progress to 1, so it ends the glide at once, as
    // does a start already at the target.
    if (progress >= 1 || _glide->speed <= 0 || Math::Approximately(_glide->start, _glide->target)) {
        _glide.reset();
        _targetScroller->SetDraggable(true);
    }
}

void PaginationDotController::OnUpdate() {
    if (_awaitDotCount)
        return;
    // Moves the scroller before its position is read, so the highlight matches this frame's
    // position.
    if (_glide)
        AdvanceGlide();
    const float position = _targetScroller->NormalisedPosition().x;
    if (position != _highlightedPosition)
        Highlight(position);
    if (_nextButton)
        _nextButton->SetActive(position >= LastPageFrom);
}

} // namespace Nimbra
