/*
 * Keeps one tagged background showing and fades to the next over several frames. A request only
 * sets a target or, during a fade, a single follower; the update called each frame moves the
 * alphas, makes the target current and then starts the follower. The controller passes calls on to
 * its view and, after each update, reports a change in whether the scene may show through.
 */
#include "app/ui/ui_background.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace Nimbra {

constexpr float CrossFadeSeconds = 0.15f;

REGISTER_SCREEN(UIBackgroundBehaviour, UIBackgroundController);

void UIBackgroundBehaviour::Background::Bind(Fields& fields) {
    fields.Required("Tag", Tag);
    fields.Optional("RootTransform", RootTransform);
    fields.Optional("CanvasGroup", CanvasGroup);
    fields.Optional("HasTransparency", HasTransparency);
    fields.Optional("NoFade", NoFade);
}

// Without a canvas group this does nothing, not even to the root.
void UIBackgroundBehaviour::Background::Show(float alpha) const {
    if (!CanvasGroup)
        return;
    CanvasGroup->SetAlpha(alpha);
    if (RootTransform)
        RootTransform->SetActive(alpha > 0);
}

void UIBackgroundBehaviour::Background::MarkLeaving(bool leaving) const {
    if (Peer* peer = RootTransform ? RootTransform->GetPeer() : nullptr; peer && peer->Has("leaving"))
        peer->Set("leaving", leaving);
}

void UIBackgroundBehaviour::Bind(Fields& fields) {
    fields.Required("CustomBaseImage", CustomBaseImage);
    fields.Required("CustomPatternImage", CustomPatternImage);
    fields.Required("CustomDotsImage", CustomDotsImage);
    fields.Required("_backgrounds", _backgrounds);
}

void UIBackgroundBehaviour::SetBackground(std::string_view tag) {
    const auto found = std::ranges::find(_backgrounds, tag, &Background::Tag);
    const Background* background = found == _backgrounds.end() ? nullptr : &*found;
    // While fading from A to B, asking for C queues C, and asking for B again empties the queue.
    // When idle, an unknown tag gives a null target, so the current background stays.
    if (_target)
        _queued = background == _target ? nullptr : background;
    else if (background != _current)
        StartCrossFade(background);
}

void UIBackgroundBehaviour::StartCrossFade(const Background* target) {
    _target = target;
    // The one that fades out stands still from now on, as a picture of the frame drawn now: the picture is taken in
    // this frame, and not in the first of the fade, which draws the background that comes in as well.
    if (_target && _current && !_target->NoFade && !_current->NoFade)
        _current->MarkLeaving(true);
}

// If the custom background is already current, the new colours appear at once, without a fade.
void UIBackgroundBehaviour::CustomiseBackground(const CustomBackgroundValues& values) {
    CustomBaseImage->SetColor(values.BaseColour);
    CustomDotsImage->SetColor(values.DotsColour);
    CustomPatternImage->SetColor(values.PatternColour);
    CustomPatternImage->SetSprite(values.PatternImage);
    SetBackground(CustomBackgroundTag);
}

void UIBackgroundBehaviour::UpdateTransition(float deltaTime) {
    if (!_target)
        return;
    _transitionTimer += deltaTime;
    const bool atOnce = _target->NoFade || (_current && _current->NoFade);
    // After 0.06 seconds alpha is 0.4, so the old background stands at 0.6. The cap makes the last
    // step exactly 1, which the comparison below relies on.
    const float alpha = atOnce ? 1 : std::min(_transitionTimer / CrossFadeSeconds, 1.0f);
    if (_current)
        _current->Show(1 - alpha);
    _target->Show(alpha);
    if (alpha == 1) {
        _transitionTimer = 0;
        // Must come before the follower starts, since that may mark the new current background as
        // leaving.
        if (_current)
            _current->MarkLeaving(false);
        _current = std::exchange(_target, nullptr);
        StartCrossFade(std::exchange(_queued, nullptr));
    }
}

void UIBackgroundBehaviour::HideAllBackgrounds() {
    for (const Background& background : _backgrounds) {
        background.Show(0);
        background.MarkLeaving(false);
        // Repeated here because Show leaves the root alone when there is no canvas group.
        if (background.RootTransform)
            background.RootTransform->SetActive(false);
    }
}

void UIBackgroundController::SetBackground(std::string_view tag) {
    if (View)
        View->SetBackground(tag);
}

void UIBackgroundController::CustomiseBackground(const CustomBackgroundValues& values) {
    if (View)
        View->CustomiseBackground(values);
}

void UIBackgroundController::Update(float deltaTime) {
    if (!View)
        return;
    View->UpdateTransition(deltaTime);
    const State state = View->HasTransparency() ? State::BackgroundHasTransparency : State::BackgroundFullyOpaque;
    // The state is stored even when no callback is set, so one installed later hears only of later
    // changes.
    if (std::exchange(_state, state) != state && BackgroundStateChangedCallback)
        BackgroundStateChangedCallback(state);
}

void UIBackgroundController::Clear() {
    View->HideAllBackgrounds();
    _state = State::BackgroundHasTransparency;
}

} // namespace Nimbra
