#pragma once

#include "engine/math/bounds.h"
#include "engine/rendering/pipeline.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A picture that a camera draws into.
struct RenderTarget {
    explicit RenderTarget(glm::ivec2 size) : size(size) {}

    /// The picture as a shader parameter, once it has been drawn.
    Value AsParameter() const { return viewport.GetObject(); }

    glm::ivec2 size;
    /// Shown stretched over the screen, behind the interface.
    bool fillsScreen = false;
    /// For materials that pick a blurrier picture for a rougher surface: a chain of halves of the picture, each blurred
    /// from the one above, as the kit's `Viewport` describes its `blur`. Empty for none.
    Value::Record blur;
    Viewport viewport;
};

/// A view of the world along its object's forward: the component of the kit's `Camera`. Of the enabled cameras that
/// draw to the screen only the one of the greatest depth is shown, and its layer choices hold for the others too.
class Camera : public Component {
public:
    enum class ClearMode { Color, Nothing };

    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> Main();

    void Bind(Fields& fields) override;
    void OnAwake() override;

    /// Width over height.
    float Aspect() const;
    /// Viewport points run from (0, 0) at the lower left to (1, 1); z is the distance ahead of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// In window pixels, with z as above.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Draws into the target in this frame, also when disabled.
    void Render();

    /// Vertical.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    ClearMode clearMode = ClearMode::Color;
    Color backgroundColor{0, 0, 0, 1};
    /// One bit for each layer that is seen.
    uint32_t cullingMask = ~0u;
    /// 0 stands for the far plane.
    std::array<float, Layers::Count> layerCullDistances{};
    /// Null for the screen.
    std::shared_ptr<RenderTarget> target;
    // The toolkit has no control for these, so they are only kept.
    bool allowHdr = true;
    bool occlusionCulling = false;

private:
    /// Half the view's size at distance 1.
    Vec2 HalfExtent() const;
};

} // namespace Engine
