/*
 * Plays title cards by filling two texts and starting a named animation. Each play raises the
 * app's back block and listens for the animation's completion event, which lowers the block again
 * and turns the card's input off. Disabling the card releases whatever blocks are left. A free
 * function takes the name of a completed event from the blackboard and plays its card once.
 */
#include "frontend/race/challenge_interstitial.h"

#include "app/core/application_behaviour.h"
#include "carview/widgets/small_widgets.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

// Does nothing if the text is null, has no peer or has a peer without a "size" entry.
void SetMaxFontSize(const Ref<Text>& text, float size) {
    if (Peer* item = text ? text->GetObject().GetPeer() : nullptr; item && item->Has("size"))
        item->Set("size", static_cast<double>(size));
}

} // namespace

REGISTER_COMPONENT(ChallengeAcceptScreenViewBehaviour);

void ChallengeAcceptScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_titleLeft", _titleLeft);
    fields.Required("_titleRight", _titleRight);
    fields.Optional("_centerImage", _centerImage);
    fields.Required("_animator", _animator);
    fields.Required("_onCompleteListener", _onCompleteListener);
}

void ChallengeAcceptScreenViewBehaviour::OnDisable() {
    // A card disabled in mid-animation may never get its completion event, which would leave the
    // back key blocked for the whole app. Each pass lowers the count by one, so the loop ends.
    while (_backLocksRaised > 0)
        ClearAndroidBackBlock();
}

void ChallengeAcceptScreenViewBehaviour::SetMaxFontSizes(float left, float right) {
    SetMaxFontSize(_titleLeft, left);
    SetMaxFontSize(_titleRight, right);
}

void ChallengeAcceptScreenViewBehaviour::DefaultFontSize() {
    SetMaxFontSizes(DefaultMaxFontSize, DefaultMaxFontSize);
}

void ChallengeAcceptScreenViewBehaviour::EnableInput(bool enabled) {
    if (const Ref<Raycaster> raycaster = GetComponent<Raycaster>())
        raycaster->SetEnabled(enabled);
}

void ChallengeAcceptScreenViewBehaviour::PlayChallengeAccepted() {
    DefaultFontSize();
    _titleLeft->SetText(Localise(Strings("INTERSTITIAL_ChallengeAccepted_1")));
    _titleRight->SetText(Localise(Strings("INTERSTITIAL_ChallengeAccepted_2")));
    BlockAndroidBackButton();
    _animator->Play("ChallengeAccepted");
}

void ChallengeAcceptScreenViewBehaviour::PlayEventFinished(const std::string& eventName) {
    // These sizes stay on the texts after the card has played, which is why the other two play
    // methods go back to the default of 150 first.
    SetMaxFontSizes(120, 180);
    _titleLeft->SetText(eventName);
    _titleRight->SetText(Localise(Strings("INTERSTITIAL_ChallengeCompleted_2")));
    EnableInput(true);
    BlockAndroidBackButton();
    _animator->Play("EventComplete");
}

void PlayEventFinishedOnce(const Ref<ChallengeAcceptScreenViewBehaviour>& card,
                           const DataManager::Key<std::string>& wonEvent) {
    DataManager& blackboard = DataManager::global();
    const std::string won = blackboard.TryGet(wonEvent).value_or("");
    // Removed before the checks, so the name is used up even when there is no card to play it on.
    blackboard.UnSet(wonEvent);
    // A missing key reads as an empty string, and a name of a single character counts as no event
    // too.
    if (won.size() > 1 && card) {
        card->GetObject().SetActive(true);
        card->PlayEventFinished(won);
    }
}

void ChallengeAcceptScreenViewBehaviour::PlayTargetedMissionEventComplete(const std::string& subtitleKey,
                                                                          const Sprite& picture) {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->SetEnabled(true);
    EnableInput(true);
    DefaultFontSize();
    _titleLeft->SetText(Localise(subtitleKey));
    _titleRight->SetText(Localise(Strings("INTERSTITIAL_ChallengeCompleted_2")));
    SetSprite(_centerImage, picture);
    BlockAndroidBackButton();
    _animator->Play("TargetedMissionEventComplete");
}

// Each call must be matched by one ClearAndroidBackBlock, which normally comes from the listener
// added here. The count records how many blocks this card holds, so that it gives back no more
// than it raised.
void ChallengeAcceptScreenViewBehaviour::BlockAndroidBackButton() {
    if (const auto app = ApplicationBehaviour::Instance())
        app->RaiseSystemBackBlock();
    _onCompleteListener->OnTriggered.Add(this, &ChallengeAcceptScreenViewBehaviour::ClearAndroidBackBlock);
    ++_backLocksRaised;
}

void ChallengeAcceptScreenViewBehaviour::ClearAndroidBackBlock() {
    // This method is public and also runs from the listener and from OnDisable. An extra call must
    // not lower a block that something else in the app has raised.
    if (_backLocksRaised <= 0)
        return;
    if (const auto app = ApplicationBehaviour::Instance())
        app->LowerSystemBackBlock();
    // With its raycaster off, a finished card no longer catches presses meant for the screen
    // beneath it.
    EnableInput(false);
    if (_onCompleteListener)
        _onCompleteListener->OnTriggered.Remove(this, &ChallengeAcceptScreenViewBehaviour::ClearAndroidBackBlock);
    --_backLocksRaised;
}

} // namespace Nimbra
