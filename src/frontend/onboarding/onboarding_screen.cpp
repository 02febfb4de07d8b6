/*
 * Holds the behaviour that onboarding screens share: turning pages, deciding whether to offer the
 * "don't show again" toggle, storing the player's answer and revealing the buttons at the end of
 * the pages. A controller calls CountOnboardingShowing when its view is set up and
 * RememberOnboardingDismissal when the player leaves, with the same slot both times, since the
 * slot ties the count to the answer.
 */
#include "frontend/onboarding/onboarding_screen.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/ui/widgets/pagination_dot_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view_parts.h"

namespace Nimbra {

void OnboardingViewBehaviour::Bind(Fields& fields) {
    fields.Required("_dismissButton", _dismissButton);
    fields.Optional("_dontShowAgainToggle", _dontShowAgainToggle);
    fields.Optional("_pictureScroller", _pictureScroller);
    fields.Optional("_pageDots", _pageDots);
    fields.Optional("_buttonContainer", _buttonContainer);
    fields.Optional("_scrollArrows", _scrollArrows);
    fields.Optional("NumberTimesToShow", NumberTimesToShow);
}

void OnboardingViewBehaviour::OnCreated() {
    const Ref<Button> arrows = _scrollArrows ? _scrollArrows->GetComponent<Button>() : nullptr;
    if (arrows && _pageDots)
        arrows->OnClick.Add(this, [this] { TurnToNextPage(); });
}

bool OnboardingViewBehaviour::TurnToNextPage() const {
    if (!_pageDots)
        return false;
    // With three dots, heading for page 1 gives 2 and scrolls there, while heading for page 2
    // gives 3, which is past the end, and returns false.
    const int next = _pageDots->PageHeadingFor() + 1;
    if (next >= _pageDots->DotsContainerSize())
        return false;
    _pageDots->MoveScrollerExternal(next);
    return true;
}

void CountOnboardingShowing(OnboardingViewBehaviour& view, const OnboardingRules& rules) {
    DataManager& blackboard = DataManager::global();
    bool hideRequested = false;
    if (rules.usesHideFlag) {
        hideRequested = blackboard.Get(Keys::FTUE_HIDE_DO_NOT_SHOWFLAG);
        // The request is used up by being read, so it hides the toggle for one showing only.
        blackboard.UnSet(Keys::FTUE_HIDE_DO_NOT_SHOWFLAG);
    }
    const int showings = ApplicationBehaviour::FTUEManager()->NumberOfTimesShown(rules.slot);
    // With a limit of 4, a count of 4 still hides the toggle and a count of 5 offers it.
    const bool offerToggle = showings > view.NumberTimesToShow && !hideRequested;
    Show(view._dontShowAgainToggle, offerToggle);
    if (!offerToggle)
        return;
    if (auto* analytics = Analytics(); analytics && !rules.stageId.empty())
        analytics->PostFTUEStageEvent(rules.stageCategory, rules.stageId);
    if (rules.usesHideFlag)
        blackboard.Set(Keys::FTUE_HIDE_DO_NOT_SHOWFLAG, false);
}

void RememberOnboardingDismissal(const OnboardingViewBehaviour& view, FTUEManager::FTUE_Screen slot) {
    const Ref<Toggle>& toggle = view._dontShowAgainToggle;
    // A hidden toggle may still be switched on, so only one that the player can see counts as an
    // answer.
    if (toggle && toggle->GetObject().ActiveInHierarchy() && toggle->IsOn())
        ApplicationBehaviour::FTUEManager()->SetDontShowMeAgain(slot, true);
}

void RevealButtonsOnLastPage(const OnboardingViewBehaviour& view, float threshold) {
    if (!view._pictureScroller || !view._buttonContainer)
        return;
    // Tested afresh on each call, so scrolling back below the threshold hides the buttons and
    // brings the arrows back.
    const bool last = view._pictureScroller->NormalisedPosition().x >= threshold;
    view._buttonContainer->SetActive(last);
    Show(view._scrollArrows, !last);
}

} // namespace Nimbra
