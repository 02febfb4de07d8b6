#pragma once

#include "game.h"

namespace Engine {
class FreeLookCamera;
}

namespace Nimbra {

class Garage;

/// What the orbit camera looks at. On the garage hub it frames the car, reports whether the player is moving the
/// camera, and eases the camera back once they have stopped.
class GarageCameraTarget : public Component {
public:
    /// In every frame in which the player has the camera, and once when they have let it be.
    static Event<>& OnCameraInput();
    static Event<>& OnCameraIdle();
    /// Answers true while a tooltip shows. May be empty.
    static std::function<bool()>& CheckForTooltips();

    void Bind(Fields& fields) override;
    void OnStart() override { localOrigin = GetObject().LocalPosition(); }
    void OnUpdate() override;
    void Reset();

    Ref<Nimbra::Garage> Garage;
    std::string CurrentScreen;
    /// Counts the next frame as camera input.
    bool ForceCenter = false;

private:
    static constexpr std::string_view GARAGE_NAME = "GARAGE_HUB";
    static constexpr std::string_view HOME_NAME = "HOME";

    void WatchInput();
    void RestOutsideHub();
    void ReportInput();
    void EaseBack();

    Ref<FreeLookCamera> _freeLookCamera;
    /// Seconds from the last input until the interface returns.
    float UIReturnTime = 5;
    float _currentUIReturnTime = 0;
    Vec3 localOrigin{0};
    bool ShouldCarBeCentered = false;
    float CameraValueXOrigin = 0;
    float CameraValueYOrigin = 0;
    bool hasSetDefaultLocation = false;
    bool hasHiddenUI = false;
};

} // namespace Nimbra
