#pragma once

#include "game.h"

namespace Nimbra {

/// One size step of the AR car: its scale, how long the change to it takes, where its card stands and how the two AR
/// lights are tuned for it.
struct CarScaleInfo {
    CarScaleInfo() = default;
    CarScaleInfo(float arCarUniformScale, float arCarScaleTime, Vec2 uiUniformScale, Vec3 uiOffset,
                 std::string scaleUIValue, float cameraLightRange, float cameraLightIntensity, float carLightRange,
                 float carLightIntensity)
        : _arCarUniformScale(arCarUniformScale),
          _arCarScaleTime(arCarScaleTime),
          _uiUniformScale(uiUniformScale),
          _uiOffset(uiOffset),
          _scaleUIValue(std::move(scaleUIValue)),
          _cameraLightRange(cameraLightRange),
          _cameraLightIntensity(cameraLightIntensity),
          _carLightRange(carLightRange),
          _carLightIntensity(carLightIntensity) {}

    void Bind(Fields& fields);

    float _arCarUniformScale = 0.028f;
    /// Seconds.
    float _arCarScaleTime = 1;
    Vec2 _uiUniformScale{0.01f};
    Vec3 _uiOffset{0};
    /// The step's label.
    std::string _scaleUIValue;
    float _cameraLightRange = 2;
    float _cameraLightIntensity = 1;
    float _carLightRange = 50;
    float _carLightIntensity = 1;
};

} // namespace Nimbra
