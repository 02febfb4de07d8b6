#pragma once

#include "app/metastate/ftue_manager.h"
#include "frontend/context/frontend_screen_controller.h"

namespace Engine {
class ScrollView;
class Toggle;
} // namespace Engine

namespace Nimbra {

class PaginationDotController;

/// What every onboarding screen has: the button that dismisses it and, from some showing on, the toggle by which the
/// player says not to show it again. A scroller of pages, when there is one, shows the button container only on the
/// last page, and arrows, where there are, turn to the next page until then.
class OnboardingViewBehaviour : public UIScreenViewBehaviour {
public:
    explicit OnboardingViewBehaviour(int numberTimesToShow) : NumberTimesToShow(numberTimesToShow) {}

    void Bind(Fields& fields) override;

    Ref<Button> _dismissButton;
    Ref<Toggle> _dontShowAgainToggle;
    Ref<ScrollView> _pictureScroller;
    Ref<PaginationDotController> _pageDots;
    Ref<SceneObject> _buttonContainer;
    Ref<SceneObject> _scrollArrows;
    /// The showings before the toggle appears.
    int NumberTimesToShow;

    /// Turns to the page after the one on show, or after the one a turn heads for while the page still slides; false
    /// when there are no pages or the last is on show or on its way.
    bool TurnToNextPage() const;

protected:
    void OnCreated() override;
};

/// How an onboarding screen counts its showings in the first-time record and offers to be left out from then on.
struct OnboardingRules {
    FTUEManager::FTUE_Screen slot;
    /// Whether a sequence may ask, through the blackboard, for the toggle to stay hidden.
    bool usesHideFlag = false;
    /// The analytics stage posted when the toggle shows, as category and stage; empty for none.
    std::string stageCategory = {};
    std::string stageId = {};
};

/// Counts the showing and shows or hides the toggle by the rules.
void CountOnboardingShowing(OnboardingViewBehaviour& view, const OnboardingRules& rules);
/// When the toggle is on, the screen is left out from then on.
void RememberOnboardingDismissal(const OnboardingViewBehaviour& view, FTUEManager::FTUE_Screen slot);
/// Shows the button container, and hides the arrows, once the pages have been scrolled to at least `threshold`, where
/// there are pages.
void RevealButtonsOnLastPage(const OnboardingViewBehaviour& view, float threshold);

} // namespace Nimbra
