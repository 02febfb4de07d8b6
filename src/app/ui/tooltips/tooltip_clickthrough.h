#pragma once

#include "app/ui/tooltips/tooltip.h"
#include "app/ui/top_bar/i_top_bar.h"

namespace Nimbra {

class ActivationCallbacks;
class StoreScroller;

/// One step of a walkthrough.
class tooltipData : public Component {
public:
    NESTED_NAMED_ENUM(BehaviourEnum, Clickthough, HoldUntilButtonPressed, Dismiss);

    void Bind(Fields& fields) override;

    BehaviourEnum Behaviour = BehaviourEnum::Clickthough;
    /// Whether a press of `TopBarButton` counts as a click.
    bool RemoveOnClickOrTopBarButton = false;
    Nimbra::TopBarButton TopBarButton = Nimbra::TopBarButton::Invalid;
};

/// Brings what its step points at into view: a section of the store, or a place along a scroll view.
class tooltipScroller : public Component {
public:
    NESTED_NAMED_ENUM(ScrollerUse, Store, Generic);
    /// The store's sections, named and numbered as the store's own scroller names them.
    NESTED_NAMED_ENUM(StoreScrollPosition, Start, FullStock, SoftCurrency, HardCurrency, DailyDeal);

    void Bind(Fields& fields) override;
    void Scroll();

    ScrollerUse UseCase = ScrollerUse::Store;
    StoreScrollPosition StorePosition = StoreScrollPosition::Start;

private:
    Routine ScrollRoutine();

    Ref<StoreScroller> _storeScroller;
    Ref<ScrollView> _rectScroller;
    float _normalisedPosition = 0;
    float _timeToTake = 0;
    Curve _scrollCurve = Curve::EaseInOut(0, 0, 1, 1);
};

/// Walks the player through the steps below its object, then hides the tooltip above it. The template sends it
/// "OnClick" from its own button.
class tooltipClickthrough : public Component {
public:
    void Bind(Fields& fields) override;
    /// Running it again carries on from the step reached.
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnMessage(std::string_view method, const std::string& argument) override;

    /// Shows the current step.
    void Activate();
    /// Gives the top bar back.
    void Deactivate();
    void OnClick();
    /// Back at the first step, hidden: the next time it shows, it starts again as one that has never shown.
    void Rewind();

private:
    /// Lets a top bar button be pressed, and starts or stops counting that as a click.
    Ref<Button> FollowTopBarButton(TopBarButton kind, bool follow);
    /// Takes presses of its own bar button, `_topBarButton`, or no longer.
    void ListenToTopBarButton(bool listen);
    void FollowStepButton(bool follow);
    void SetHeld(bool held);
    void PointAtTopBarButton(const tooltipData& step) const;
    void HideSteps();

    Ref<Button> _button;
    /// What takes the presses for `_button`.
    Ref<SceneObject> _image;
    Ref<SceneObject> _touchCollider;
    TopBarButton _topBarButton = TopBarButton::Invalid;
    std::vector<Ref<tooltipData>> _datas;
    size_t _step = 0;
    Ref<tooltipData> _currentData;
    bool _begun = false;
    bool _startsAgain = false;
};

/// Takes a walkthrough up again whenever another object is switched on.
class ObjectActiveSetter_ToolTips : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

private:
    Ref<tooltip> _tooltip;
    Ref<tooltipClickthrough> _tooltipClickthrough;
    Ref<ActivationCallbacks> _activationCallbacks;
};

} // namespace Nimbra
