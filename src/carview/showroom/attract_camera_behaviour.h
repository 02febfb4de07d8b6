#pragma once

#include "game.h"

namespace Engine {
class Animator;
class Camera;
class CameraBrain;
class FreeLookCamera;
class PlayableDirector;
class Timeline;
} // namespace Engine

namespace Nimbra {

class DragToDollycamFreeLookAxes;
class Garage;

/// A car's own showroom effect, which brings a camera tour for the attract mode and may liven up during it.
class MetaGameEffect : public Component {
public:
    void Bind(Fields& fields) override;

    const std::shared_ptr<Timeline>& AttractCameraAnimator() const { return _attractCameraAnimator; }
    void StartCarAttractCameraEffect() const;
    void EndCarAttractCameraEffect() const;

private:
    std::shared_ptr<Timeline> _attractCameraAnimator;
    Ref<Animator> _attractCameraEffectAnimator;
};

/// Swaps the orbit camera on its object for a tour of the car when the player is idle, and back on a touch.
///
/// A tour is a timeline on the director of the main camera's parent. Its tracks "Boom" and "Camera" move those two.
class AttractCameraBehaviour : public Component {
public:
    /// Set by screens while a pop-up covers the showroom.
    static bool& IsInPopupScreen();
    static Event<>& OnAttractCamStart();
    static Event<>& OnAttractCamEnd();
    static Event<>& OnScreenChange();

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Ends a running tour, returns to the orbit camera, starts the countdown again, and clears `PauseUpdate`.
    void Reset(bool ceremonyScreen);
    /// With `keepScreens`, the screens stay in view and take presses while the camera tours: a new car's ceremony
    /// keeps its card and its way on, so that the player's press on Next is never spent on ending the tour.
    Routine StartAttractAnimation(bool keepScreens = false);

    Ref<Nimbra::Garage> Garage;
    std::string CurrentScreen;
    bool PauseUpdate = false;

private:
    void RestartCountdown(bool ceremonyScreen);
    void SetOrbiting(bool orbiting);
    void EndAttractMode(bool resetOrbit);
    /// Takes the shown car's effect and the camera rig out of their tour, and gives the rig that car's own tour.
    void EndCarEffect() const;
    void SetRigAttractMode(bool on) const;

    Ref<FreeLookCamera> _freeLookCamera;
    float _attractCameraDelay = 5;
    float _ceremonyAttractCameraDelay = 1;
    /// Falls below 0 while the attract mode runs.
    float _currentAttractCameraDelay = 5;
    Ref<Camera> _garageCamera;
    Ref<CameraBrain> _garageCameraBrain;
    Ref<PlayableDirector> _attractCameraAnimator;
    Ref<DragToDollycamFreeLookAxes> _dragToDollycam;
    std::shared_ptr<Timeline> _originalAttractAnimController;
    bool _isInitializingAnimation = false;
    /// While the camera tours.
    bool _touring = false;
    /// From the tour's start event until its end event or a change of screen, which bring the screens back.
    bool _screensHidden = false;
    /// The last screen that the orbit camera was restored for.
    std::string _screenInUse;
};

} // namespace Nimbra
