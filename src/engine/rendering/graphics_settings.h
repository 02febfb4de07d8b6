#pragma once

#include "engine/core/enum_names.h"
#include "engine/rendering/material.h"

namespace Engine {

NAMED_ENUM(ShadowQuality, Disable, HardOnly, All);
NAMED_ENUM(ShadowResolution, Low, Medium, High, VeryHigh);

/// How the 3D scene is drawn. Reached as a `Global`.
struct GraphicsSettings {
    /// The window's size in pixels; 1920 x 1080 where there is nothing to show.
    static glm::ivec2 ScreenSize();

    /// The share of the window's width and height that the scene is drawn at. The interface is always sharp.
    float renderScale = 1;
    ShadowQuality shadows = ShadowQuality::Disable;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    float shadowDistance = 40;
    /// Inputs of every shader.
    ShaderParameters globals;

    /// How many of the largest levels of a material's picture are skipped: each halves its sides. Applied by the
    /// kit's materials.
    int textureMipLimit = 0;

    // The toolkit has no control for these, so they are only kept.
    int vSyncCount = 1;
    int pixelLightCount = 4;
    bool stableShadowFit = true;
    bool distanceShadowMask = false;
    float shadowNearPlaneOffset = 3;
    /// Milliseconds of a frame.
    int asyncUploadTimeSlice = 2;
    /// Megabytes.
    int asyncUploadBufferSize = 4;
    bool asyncUploadPersistentBuffer = true;
};

} // namespace Engine
