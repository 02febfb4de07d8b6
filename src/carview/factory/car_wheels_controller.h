#pragma once

#include "game.h"

namespace Nimbra {

namespace CarWheelConsts {

inline constexpr std::string_view WheelRootName = "Wheels";
inline constexpr int WHEEL_FL = 0;
inline constexpr int WHEEL_FR = 1;
inline constexpr int WHEEL_RL = 2;
inline constexpr int WHEEL_RR = 3;
inline constexpr int MaxWheels = 4;
inline constexpr std::array<std::string_view, MaxWheels> WheelNames{"wheel_FL_camber", "wheel_FR_camber",
                                                                    "wheel_RL_camber", "wheel_RR_camber"};

} // namespace CarWheelConsts

/// Spins a car model's wheels from its movement and steers the front ones. Its angles carry over from car to car.
class CarWheelsController {
public:
    using WheelNodes = std::array<Ref<SceneObject>, CarWheelConsts::MaxWheels>;

    /// A step forwards of this length or more is a teleport, not a drive.
    static constexpr float IgnoreRotationOverDistanceJump = 5;

    virtual ~CarWheelsController() = default;

    void SetRootCarObject(Ref<SceneObject> car);
    void Reset();

    virtual void UpdatePosition(Vec3 position, Vec3 forward, float deltaTime);
    void RotateWheels(float speed, float deltaTime);
    /// Eases towards `steering` (-1 to 1) times `maxAngle` times half pi, in degrees.
    void TurnWheels(float steering, float deltaTime, float maxAngle);

    float GetWheelRadius(int wheel) const;
    Ref<SceneObject> GetWheelCamberTransform(int wheel) const { return _wheelCambers.at(wheel); }
    Ref<SceneObject> GetWheelRotationTransform(int wheel) const { return _wheelRotations.at(wheel); }
    Ref<SceneObject> GetWheelRoot() const { return _wheelsRoot; }
    const WheelNodes& WheelCambers() const { return _wheelCambers; }

private:
    Quat Spin(float radians) const;

    Ref<SceneObject> _wheelsRoot;
    WheelNodes _wheelCambers;
    WheelNodes _wheelRotations;
    float _frontWheelRadius = 1;
    float _rearWheelRadius = 1;
    float _frontWheelRotationRadians = Math::Pi;
    float _rearWheelRotationRadians = Math::Pi;
    /// The axles then run along z.
    bool _rotatedWheelsRoot = false;
    Vec3 _prevPosition{0};
    float steeringAngle = 0;
};

} // namespace Nimbra
