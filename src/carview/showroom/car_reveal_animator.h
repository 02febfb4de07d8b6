#pragma once

#include "app/core/async_request_result.h"
#include "gamedata/cars/car_data.h"

namespace Engine {
class PlayableDirector;
}

namespace Nimbra {

class Garage;

/// Stages a newly gained car in the showroom, and then keeps it there or brings the previous one back.
class CarRevealAnimator : public Object {
public:
    void Init(Ref<Garage> garage);
    /// Before the garage's own.
    void DeInit();

    /// The request fails as that of `Garage::LoadCar` does.
    Routine LoadCar(AsyncResult request, CarData car);
    Routine DoRevealCelebration(AsyncResult result);
    Routine SkipReveal();
    Routine ReplaceSelectedCar();
    Routine RevertSelectedCar();
    void ResetAttractCamera();

private:
    void HandCarToTimeline();
    void HoldCameras();
    void OnPlayableDirectorStopped(PlayableDirector& director);
    CarInstanceData PreviousCar() const;
    Routine Replace(bool removeShownCar, CarInstanceData car);
    /// Names the garage's car on the blackboard; none removes the name.
    static void SetSelection(const std::optional<std::string>& id);

    Ref<Garage> m_garage;
    Ref<PlayableDirector> m_playableDirector;
    /// Its `APN` is 0 when the showroom was empty.
    CarInstanceData m_lastGarageCarInstanceData;
    CarInstanceData m_loadedCarData;
    Ref<SceneObject> m_loadedCar;
    Ref<SceneObject> m_wheels;
    bool m_playingAnimation = false;
};

} // namespace Nimbra
