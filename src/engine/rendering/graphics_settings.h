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
    /// Each step halves the size that pictures are drawn from.
    int textureMipLimit = 0;
    ShadowQuality shadows = ShadowQuality::Disable;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    float shadowDistance = 40;
    /// Inputs of every shader.
    ShaderParameters globals;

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

/// What the graphics driver says of itself.
struct GraphicsDevice {
    std::string name;
    std::string vendor;
    std::string type;
    std::string version;
    int id = 0;
    int memoryMB = 0;
    int shaderLevel = 0;
    int maxTextureSize = 0;
};

} // namespace Engine
