#pragma once

#include "engine/rendering/graphics_settings.h"
#include "game.h"

namespace Nimbra {

/// The least that a play context needs of the shadows.
class ContextShadowQualitySettingOverride : public Asset {
public:
    void Bind(Fields& fields) override;

    int ShadowDistance() const { return _shadowDistance; }
    Engine::ShadowQuality ShadowQuality() const { return _shadowQuality; }
    Engine::ShadowResolution ShadowResolution() const { return _shadowResolution; }

    /// Raises the engine's shadow settings to these, and lowers none.
    void RaiseShadowSettings() const;

private:
    int _shadowDistance = 100;
    Engine::ShadowQuality _shadowQuality = Engine::ShadowQuality::HardOnly;
    Engine::ShadowResolution _shadowResolution = Engine::ShadowResolution::Low;
};

} // namespace Nimbra
