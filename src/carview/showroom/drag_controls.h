#pragma once

#include "game.h"

namespace Engine {
class DollyCart;
class FreeLookCamera;
class MixingCamera;
} // namespace Engine

namespace Nimbra {

namespace CameraInputValidation {

/// Answers true for a screen point at which input must not move a camera. May be empty.
std::function<bool(Vec2)>& ValidateCameraInput();

} // namespace CameraInputValidation

/// Where the first finger is, while it is down.
std::optional<Vec2> HeldPointer();

/// Base of the components that turn a drag into camera movement.
class DragToDollycam : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("_axesSesitivity", _axesSesitivity); }
    void OnStart() override { ResetCameraPosition(); }
    virtual void ResetCameraPosition() = 0;

protected:
    /// Against the finger's movement since the last call, in screen widths and heights times the sensitivity.
    Vec2 ReadDrag();

private:
    Vec3 _axesSesitivity{1};
    std::optional<Vec2> _previousFrameTouchPosition;
};

/// Turns the orbit camera on its object.
class DragToDollycamFreeLookAxes : public DragToDollycam {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;
    void ResetCameraPosition() override;

    bool PauseUpdate = false;

private:
    Vec2 _defaultFreeLookValues{0};
    Ref<FreeLookCamera> _freeLookCamera;
};

/// Moves the dolly cart on its object along its track.
class DragToDollycamDollyPosition : public DragToDollycam {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;
    void ResetCameraPosition() override;

private:
    float _defaultDollyPosition = 0;
    Ref<DollyCart> _dollyCamera;
};

/// Blends the mixing camera on its object from each child to the next.
class DragToDollycamMixingCameraWeight : public DragToDollycam {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override { Mix(_normalisedWeight + ReadDrag().x); }
    void ResetCameraPosition() override { Mix(_defaultNormalisedWeight); }

private:
    void Mix(float weight);

    float _defaultNormalisedWeight = 0;
    float _normalisedWeight = 0;
    Ref<MixingCamera> _mixingCamera;
};

} // namespace Nimbra
