/*
 * Publishes the fog's height, range and cubemap as global shader parameters, from an awaking
 * component or a direct call.
 */
#include "carview/effects/height_fog_behaviour.h"

#include "engine/rendering/graphics_settings.h"

namespace Nimbra {

REGISTER_COMPONENT(HeightFogBehaviour);

void HeightFogBehaviour::SetParameters(float height, float range, float mipRateOfChange, const Sprite& mipFogCubemap) {
    ShaderParameters& globals = Global<GraphicsSettings>().globals;
    // The range travels as its reciprocal, the default 50 as 0.02, so it must not be zero.
    globals.Set("_heightMipFogParams", Vec4(height, 1 / range, mipRateOfChange, 0));
    globals.Set("_mipFogCubemap", mipFogCubemap.url);
}

void HeightFogBehaviour::Bind(Fields& fields) {
    fields.Optional("_startHeight", _startHeight);
    fields.Optional("_range", _range);
    fields.Optional("_mipRateOfChange", _mipRateOfChange);
    fields.Optional("_mipFogCubemap", _mipFogCubemap);
}

} // namespace Nimbra
