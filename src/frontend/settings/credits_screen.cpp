/*
 * Scrolls the credits back and forth between the two ends of the list. The drag detector sets a
 * flag on the view, and the controller reads it each frame to hold the scroll back during a drag
 * and for a while after it.
 */
#include "engine/ui/scroll_view.h"
#include "frontend/context/frontend_screen_controller.h"

namespace Nimbra {

class CreditsScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("_creditsScroller", _creditsScroller);
        fields.Optional("ScrollSpeed", ScrollSpeed);
        fields.Optional("backButton", backButton);
    }

    bool BeingDragged() const { return _beingDragged; }
    void SetBeingDragged(bool dragged) { _beingDragged = dragged; }

    Ref<ScrollView> _creditsScroller;
    float ScrollSpeed = 1;
    Ref<Button> backButton;

private:
    bool _beingDragged = false;
};

/// Tells the credits when the player holds them.
class CreditsDragDetector : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("_creditsView", _creditsView); }

    void OnStart() override {
        const Ref<ScrollView> scroller = GetComponent<ScrollView>();
        scroller->OnBeginDrag.Add(this, [this] { _creditsView->SetBeingDragged(true); });
        scroller->OnEndDrag.Add(this, [this] { _creditsView->SetBeingDragged(false); });
    }

private:
    Ref<CreditsScreenViewBehaviour> _creditsView;
};

/// Rolls the credits up and down by themselves, and pauses for a while whenever the player drags them.
class CreditsScreenController : public FrontendScreenController<CreditsScreenViewBehaviour> {
    /// Seconds after a drag before the credits roll again.
    static constexpr double PauseAfterDrag = 5;

    void OnInitView() override {
        if (View->backButton)
            View->backButton->OnClick.Add(this, &CreditsScreenController::BackOutScreen);
        _startPos = 1;
        _targetPos = 0;
        // Pretends a drag ended 4 seconds ago: with a pause of 5, the credits start rolling about
        // 1 second after the screen is set up.
        _lastDragTime = Time::Unscaled() - 4;
    }

    void Update(float deltaTime) override {
        const double now = Time::Unscaled();
        // The stamp is renewed for as long as the drag lasts, so the pause counts from the
        // release.
        if (View->BeingDragged())
            _lastDragTime = now;
        _currentlyScrolling = now - _lastDragTime > PauseAfterDrag;
        if (!_currentlyScrolling)
            return;

        ScrollView& scroller = *View->_creditsScroller;
        // Progress is read back from the scroller, so the roll resumes wherever the player left
        // it. Going from 1 to 0, a position of 0.75 gives t = 0.25.
        t = Math::InverseLerp(_startPos, _targetPos, scroller.NormalisedPosition().y);
        if (t >= 1) {
            // Swapping the ends reverses the direction, and t = 0 is then the spot already
            // reached, so nothing jumps.
            std::swap(_startPos, _targetPos);
            t = 0;
        }
        // At ScrollSpeed 1 this adds 0.005 per second, or 200 seconds from end to end.
        t += deltaTime * View->ScrollSpeed * 0.05f * 0.1f;
        scroller.SetVerticalPosition(Math::Lerp(_startPos, _targetPos, t));
    }

    float _startPos = 1;
    float _targetPos = 0;
    double _lastDragTime = 0;
    float t = 0;
    bool _currentlyScrolling = false;
};

REGISTER_COMPONENT(CreditsDragDetector);
REGISTER_SCREEN(CreditsScreenViewBehaviour, CreditsScreenController);

} // namespace Nimbra
