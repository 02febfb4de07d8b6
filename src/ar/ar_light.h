#pragma once

#include "engine/rendering/graphics_settings.h"
#include "game.h"

namespace Nimbra {

/// A lamp of the AR scene. The kit lights by its sky alone, so the AR scene's sky reads these and takes on their
/// colour and strength.
class ARLight : public Component {
public:
    float range = 10;
    float intensity = 1;
    /// Kelvin.
    float colorTemperature = 6500;
    Color color{1, 1, 1, 1};
    bool castsShadows = false;
    float shadowStrength = 1;
    float shadowNearPlane = 0.2f;
    float shadowBias = 0.05f;
    ShadowResolution shadowResolution = ShadowResolution::Low;

    /// The colour of a black body at the temperature, times the filter colour.
    Color EffectiveColor() const;
};

} // namespace Nimbra
