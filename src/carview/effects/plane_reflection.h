#pragma once

#include "engine/cameras/camera.h"
#include "engine/rendering/renderer.h"
#include "game.h"

namespace Nimbra {

/// Mirrors the scene in the floor on its object, for the main camera. The floor's material needs a `mirror` above 0;
/// what lies below the floor's plane is clipped away from the mirrored view.
///
/// The toolkit cannot draw into single mip levels of a texture, so the blurred mip chain is a chain of pictures, each
/// half the size of the one above and blurred from it, with how far behind the mirror each point lies in its alpha (the
/// kit's materials write it there in a mirrored view): points near the mirror's plane stay sharp. A floor's material
/// takes the two pictures about its `mirrorBlur` times the blur steps that it is handed.
class PlaneReflection : public Component {
public:
    NESTED_NAMED_ENUM(Dimension, x128 = 128, x256 = 256, x384 = 384, x512 = 512, x768 = 768, x1024 = 1024,
                      x2048 = 2048);

    struct ReflectionSettings {
        void Bind(Fields& fields);

        Dimension reflectionMapSize = Dimension::x1024;
        /// Blur steps withheld from the materials.
        float mipShift = 0;
        /// Whether the blur keeps points near the mirror's plane sharp, as far as `depthScale` (per metre behind the
        /// mirror) raised to `depthExponent` says; its pull rises over the first `depthRayPinchFadeSteps` steps.
        bool useDepth = true;
        float depthScale = 0.5f;
        float depthExponent = 2.25f;
        float depthRayPinchFadeSteps = 4;
        /// Five samples for each blur step in place of nine.
        bool useLessSteps = true;
    };

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// False while the shader that softens the reflection, the floor's, is missing.
    bool CheckSupport() const { return _supported; }
    Ref<Camera> ReflectionCamera() const { return _reflectionCamera; }
    /// Null until the first reflection pass.
    std::shared_ptr<const RenderTarget> ReflectionMap() const { return _reflectionMap; }
    /// The blur steps of the map: while (side >> step) > 1.
    static int ConvolutionSteps(int side);

    static Mat4 CalculateReflectionMatrix(Vec4 plane);
    static Vec3 ReflectVector(Vec3 vector, Vec3 normal) { return 2 * glm::dot(normal, vector) * normal - vector; }

private:
    void OnCameraDrawing(Camera& renderCamera);
    void EnsureReflectionCamera(const Camera& renderCamera);
    void EnsureReflectionTexture();
    void RenderMirrored(const Camera& renderCamera);
    /// The plane that the kit's materials measure the depth behind the mirror from; none takes it away.
    void ShowPlane(std::optional<Vec4> plane);
    int MapSide() const { return static_cast<int>(_settings.reflectionMapSize); }

    float _reflectionPlaneOffset = 0;
    float _reflectionNearClipDistance = 0.2f;
    float _farPlaneFarClipDistance = 5;
    uint32_t _reflectLayerMask = ~0u;
    int _maxPixelLights = 1;
    Color _clearColor{0.5f, 0.5f, 0.5f, 1};
    ReflectionSettings _lowQualitySettings;
    ReflectionSettings _highQualitySettings;
    bool _renderShadows = false;
    float _shadowDistance = 40;
    /// The kit's material that softens the reflection as it draws the floor.
    std::string _convolveShader = "Surface";
    bool _supported = false;
    bool _planeShown = false;

    ReflectionSettings _settings;
    std::shared_ptr<RenderTarget> _reflectionMap;
    Ref<Camera> _reflectionCamera;
    Ref<Renderer> _floor;
};

/// Hands materials a view straight up from a place, or a fixed picture instead.
class UpReflections {
public:
    static constexpr const char* UpReflectionMaterialParam = "_UpReflectionTex";

    void InitDynamic(int captureTextureWidth, int captureTextureHeight, Ref<SceneObject> rootTransform);
    void InitStatic(const Sprite& staticTexture);
    void DeInit();
    bool IsInited() const { return _inited; }
    Ref<SceneObject> CaptureObject() const { return _captureCamera ? &_captureCamera->GetObject() : nullptr; }

    /// Only on a material that has the parameter.
    void SetUpReflectionOnMaterial(Material& material) const;
    void SetUpReflectionOnMaterial(const Renderer::MaterialList& materials) const;

private:
    Ref<Camera> _captureCamera;
    std::shared_ptr<RenderTarget> _captureTarget;
    Sprite _staticTexture;
    bool _inited = false;
};

} // namespace Nimbra
