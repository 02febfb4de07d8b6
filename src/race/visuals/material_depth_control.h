#pragma once

#include "engine/math/bounds.h"
#include "game.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Gameplay {

/// Sits on the boost skin's copy of a car body and hands its material, each frame, where the body lies as seen from
/// the race camera: the nearest point and the depth behind it, the leftmost point and the width across it.
class MaterialDepthControl : public Component {
public:
    /// In world space.
    struct BoundsPoints {
        Vec3 nearest{0};
        Vec3 furthest{0};
        Vec3 leftest{0};
        Vec3 rightest{0};
    };

    void OnLateUpdate() override;

    /// Makes one copy of the material this renderer's only one, and takes the focus as the car's middle.
    void SetMaterial(const std::shared_ptr<Material>& zMat, Ref<SceneObject> focus);
    void SetMaterialColour(Color colour);
    void AssignTexture(const Sprite& tex);

    /// The box's points nearest to the camera, to its mirror image through the focus, and to points far to either
    /// side.
    BoundsPoints CalculateBoundsPointsClosest();
    /// Where rays between the same points enter the box; the zero vector for a miss.
    BoundsPoints CalculateBoundsPointsRays();
    void UploadNewMaterialVariables(const BoundsPoints& points);

    Ref<Renderer> rend;
    std::shared_ptr<Material> mat;
    Ref<SceneObject> focus;
    Vec3 far{0};
    Vec3 farLeft{0};
    Vec3 farRight{0};
    Vec3 camPos{0};
    Bounds worldbounds;
    BoundsPoints framePoints;

private:
    void UpdateReferencePoints();
};

} // namespace Gameplay
