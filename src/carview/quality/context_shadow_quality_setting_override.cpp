/*
 * Lets a play context set a floor under the current shadow settings, field by field.
 */
#include "carview/quality/context_shadow_quality_setting_override.h"

namespace Nimbra {

REGISTER_ASSET(ContextShadowQualitySettingOverride);

void ContextShadowQualitySettingOverride::Bind(Fields& fields) {
    fields.Optional("_shadowDistance", _shadowDistance);
    fields.Optional("_shadowQuality", _shadowQuality);
    fields.Optional("_shadowResolution", _shadowResolution);
}

void ContextShadowQualitySettingOverride::RaiseShadowSettings() const {
    // A distance of 60 rises to the default 100, while 150 stays. For the enums, the larger
    // underlying value wins.
    GraphicsSettings& graphics = Global<GraphicsSettings>();
    graphics.shadowDistance = std::max(graphics.shadowDistance, static_cast<float>(_shadowDistance));
    graphics.shadows = std::max(graphics.shadows, _shadowQuality);
    graphics.shadowResolution = std::max(graphics.shadowResolution, _shadowResolution);
}

} // namespace Nimbra
