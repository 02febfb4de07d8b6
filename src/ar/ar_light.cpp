#include "ar/ar_light.h"

namespace Nimbra {

REGISTER_COMPONENT(ARLight);

Color ARLight::EffectiveColor() const {
    // A fit of the black-body colours between 1000 K and 40000 K, in hundreds of kelvin.
    const float t = Math::Clamp(colorTemperature, 1000.f, 40000.f) / 100;
    float r = 1, g, b;
    if (t <= 66) {
        g = Math::Clamp01((99.4708f * std::log(t) - 161.1196f) / 255);
        b = t <= 19 ? 0 : Math::Clamp01((138.5177f * std::log(t - 10) - 305.0448f) / 255);
    } else {
        r = Math::Clamp01(329.6987f * std::pow(t - 60, -0.1332f) / 255);
        g = Math::Clamp01(288.1222f * std::pow(t - 60, -0.0755f) / 255);
        b = 1;
    }
    return {r * color.r, g * color.g, b * color.b, 1};
}

} // namespace Nimbra
