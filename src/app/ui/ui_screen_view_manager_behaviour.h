#pragma once

#include "app/ui/ui_screen_view_behaviour.h"

namespace Nimbra {

/// The root of the UI: it names what the screens are built under, and fades them out for the garage's attract camera.
class UIScreenViewManagerBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    /// Whether a press at this window position would land on the UI.
    bool DoesPointHitAnyUIElements(Vec2 position) const;
    bool CheckForActiveTooltips() const;

    void OnAttractCameraStart();
    void OnAttractCameraEnd();
    void OnAttractScreenChange();

    Ref<SceneObject> ScreensContainer;
    Ref<SceneObject> RootCanvas;
    /// Shows the 3D scene when that is drawn at less than the window's size.
    Ref<SceneObject> ScaledSceneImage;

private:
    void StartFade(float target);
    Routine Fade(float target);
    /// Once no fade runs: the screens show fully and take presses, unless the tour has them hidden.
    void Settle();

    Ref<CanvasGroup> _canvasGroup;
    RoutineHandle _fade;
    /// From the tour's start until its end or a change of screen.
    bool _hiddenForTour = false;
    /// Fades begun and not yet over, however they end; the screens are settled once none is left.
    int _runningFades = 0;
};

} // namespace Nimbra
