#include "carview/effects/plane_reflection.h"

#include "carview/quality/nimbra_quality_settings.h"
#include "engine/rendering/graphics_settings.h"

namespace Nimbra {
namespace {

constexpr const char* ClipPlaneKeyword = "PLANE_REFLECTION_USER_CLIPPLANE";

} // namespace

REGISTER_COMPONENT(PlaneReflection);

void PlaneReflection::ReflectionSettings::Bind(Fields& fields) {
    fields.Optional("reflectionMapSize", reflectionMapSize);
    fields.Optional("mipShift", mipShift);
    fields.Optional("useDepth", useDepth);
    fields.Optional("depthScale", depthScale);
    fields.Optional("depthExponent", depthExponent);
    fields.Optional("depthRayPinchFadeSteps", depthRayPinchFadeSteps);
    fields.Optional("useLessSteps", useLessSteps);
}

void PlaneReflection::Bind(Fields& fields) {
    fields.Optional("_reflectionPlaneOffset", _reflectionPlaneOffset);
    fields.Optional("_reflectionNearClipDistance", _reflectionNearClipDistance);
    fields.Optional("_farPlaneFarClipDistance", _farPlaneFarClipDistance);
    fields.Optional("_reflectLayerMask", _reflectLayerMask);
    fields.Optional("_maxPixelLights", _maxPixelLights);
    fields.Optional("_clearColor", _clearColor);
    fields.Optional("_lowQualitySettings", _lowQualitySettings);
    fields.Optional("_highQualitySettings", _highQualitySettings);
    fields.Optional("_renderShadows", _renderShadows);
    fields.Optional("_shadowDistance", _shadowDistance);
    fields.Optional("_convolveShader", _convolveShader);
}

void PlaneReflection::OnAwake() {
    const Ref<SceneObject> holder =
        SceneObject::Create(Format("#> _Planar Reflection Camera < ({0})", GetObject().Name()));
    holder->KeepAcrossScenes();
    _reflectionCamera = holder->AddComponent<Camera>();
    _reflectionCamera->SetEnabled(false);
    Global<Pipeline>().CameraDrawing.Add(this, &PlaneReflection::OnCameraDrawing);
}

void PlaneReflection::OnEnable() {
    using Quality = NimbraQualitySettings;
    int quality = 0;
    Quality::TryGetIntParameter(Quality::RenderingSetting, Quality::RenderingPlanarReflectionsQualityParam, quality);
    _settings = quality == 0 ? _lowQualitySettings : _highQualitySettings;
    _floor = GetComponent<Renderer>();
    if (!_convolveMaterial && Resources::FindFile("ui/Kit3D/" + _convolveShader, ".qml"))
        _convolveMaterial = std::make_shared<Material>(_convolveShader);
    if (!CheckSupport())
        return;

    _convolveMaterial->SetKeyword("USE_DEPTH", _settings.useDepth);
    _convolveMaterial->SetKeyword("USE_LESS_STEPS", _settings.useLessSteps);
    if (_settings.useDepth) {
        _convolveMaterial->Set("_DepthScale", _settings.depthScale);
        _convolveMaterial->Set("_DepthExponent", _settings.depthExponent);
    }
}

void PlaneReflection::OnDestroy() {
    if (_reflectionCamera)
        Destroy(_reflectionCamera->GetObject());
    _reflectionMap = nullptr;
    _convolveMaterial = nullptr;
}

Mat4 PlaneReflection::CalculateReflectionMatrix(Vec4 plane) {
    return Mat4(1) - 2.0f * glm::outerProduct(Vec4(Vec3(plane), 0), plane);
}

void PlaneReflection::OnCameraDrawing(Camera& renderCamera) {
    if (!IsActiveAndEnabled() || !CheckSupport() || !_reflectionCamera || !_floor ||
        Camera::Main().Get() != &renderCamera)
        return;
    EnsureReflectionCamera(renderCamera);
    EnsureReflectionTexture(renderCamera.Aspect());
    RenderMirrored(renderCamera);
    SetupConvolveParams(_reflectionCamera->GetObject().WorldPose());
    Convolve();

    const float lodSteps = std::max(0.0f, Math::Round(std::log2(static_cast<float>(MapSide()))) - _settings.mipShift);
    for (size_t slot = 0; slot < std::max<size_t>(_floor->SharedMaterials().size(), 1); ++slot) {
        _floor->Block(slot).Set("_PlaneReflectionLodSteps", lodSteps);
        _floor->Block(slot).Set("_PlaneReflection", _reflectionMap->AsParameter());
    }
}

void PlaneReflection::EnsureReflectionCamera(const Camera& renderCamera) {
    Camera& camera = *_reflectionCamera;
    camera.fieldOfView = renderCamera.fieldOfView;
    camera.allowHdr = renderCamera.allowHdr;
    camera.backgroundColor = _clearColor;
    camera.cullingMask = _reflectLayerMask;
    camera.nearClip = _reflectionNearClipDistance;
    camera.farClip = _farPlaneFarClipDistance + _reflectionNearClipDistance;
}

void PlaneReflection::EnsureReflectionTexture(float aspect) {
    // A view takes its aspect from its picture, so the map cannot be square.
    const glm::ivec2 size{MapSide(), std::max(Math::RoundToInt(static_cast<float>(MapSide()) / aspect), 1)};
    if (!_reflectionMap)
        _reflectionMap = std::make_shared<RenderTarget>(size);
    _reflectionMap->size = size;
}

void PlaneReflection::RenderMirrored(const Camera& renderCamera) {
    const Vec3 normal = GetObject().Up();
    const Vec4 plane{normal, -glm::dot(normal, GetObject().Position()) - _reflectionPlaneOffset};
    const SceneObject& eye = renderCamera.GetObject();
    // A true mirror image would turn every triangle over; this view is its left-to-right flip, which the floor undoes.
    SceneObject& mirrored = _reflectionCamera->GetObject();
    mirrored.SetPosition(CalculateReflectionMatrix(plane) * Vec4(eye.Position(), 1));
    mirrored.SetRotation(Math::LookRotation(-ReflectVector(eye.Forward(), normal), -ReflectVector(eye.Up(), normal)));

    GraphicsSettings& graphics = Global<GraphicsSettings>();
    const float shadowDistance = graphics.shadowDistance;
    const int pixelLights = graphics.pixelLightCount;
    graphics.shadowDistance = !_renderShadows ? 0 : _shadowDistance > 0 ? _shadowDistance : shadowDistance;
    graphics.pixelLightCount = _maxPixelLights == -1 ? pixelLights : _maxPixelLights;
    graphics.globals.Set("_PlaneReflectionClipPlane", plane);
    graphics.globals.SetKeyword(ClipPlaneKeyword, true);

    _reflectionCamera->target = _reflectionMap;
    _reflectionCamera->Render();

    graphics.globals.SetKeyword(ClipPlaneKeyword, false);
    graphics.shadowDistance = shadowDistance;
    graphics.pixelLightCount = pixelLights;
}

void PlaneReflection::SetupConvolveParams(const Pose& mirrored) {
    const Camera& camera = *_reflectionCamera;
    // The view is flipped, so its right is the mirror image's left.
    const auto corner = [&](float x, float y) {
        return Value(Vec4(camera.ViewportToWorldPoint({1 - x, y, camera.farClip}) - mirrored.position, 0));
    };
    _convolveMaterial->Set("_FrustumCornersWS", Value::List{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
    _convolveMaterial->Set("_CameraWS", Vec4(mirrored.position, 1));
    const float ratio = _farPlaneFarClipDistance / _reflectionNearClipDistance;
    _convolveMaterial->Set("_PlaneReflectionZParams", Vec4(1 - ratio, ratio, 1 / _reflectionNearClipDistance, 0));
}

void PlaneReflection::Convolve() {
    for (int step = 0; (MapSide() >> step) > 1; ++step)
        ConvolveStep(step);
}

void PlaneReflection::ConvolveStep(int step) {
    _convolveMaterial->Set("_CosPower", static_cast<float>(2048 >> (step + 1)) / 1000);
    _convolveMaterial->Set("_SampleMip", step);
    _convolveMaterial->Set("_RayPinchInfluence",
                           Math::InverseLerp(0, _settings.depthRayPinchFadeSteps, static_cast<float>(step)));
}

void UpReflections::InitDynamic(int captureTextureWidth, int captureTextureHeight, Ref<SceneObject> rootTransform) {
    if (std::exchange(_inited, true))
        return;
    const Ref<SceneObject> capture = SceneObject::Create("UpReflectionCapture", rootTransform);
    capture->SetLocalPosition(Math::Up);
    capture->SetLocalRotation(Math::Euler({-90, 180, 0}));
    _captureTarget = std::make_shared<RenderTarget>(glm::ivec2(captureTextureWidth, captureTextureHeight));
    _captureCamera = capture->AddComponent<Camera>();
    _captureCamera->allowHdr = false;
    _captureCamera->farClip = 100;
    _captureCamera->fieldOfView = 140;
    _captureCamera->cullingMask = 1u << Layers::FromName("UpReflections").value_or(Layers::Count - 1);
    _captureCamera->target = _captureTarget;
    _captureCamera->Render();
}

void UpReflections::InitStatic(const Sprite& staticTexture) {
    if (!std::exchange(_inited, true))
        _staticTexture = staticTexture;
}

void UpReflections::DeInit() {
    _inited = false;
    Destroy(CaptureObject());
    _captureCamera = nullptr;
    _captureTarget = nullptr;
}

void UpReflections::SetUpReflectionOnMaterial(Material& material) const {
    if (!_inited || !material.Has(UpReflectionMaterialParam))
        return;
    material.Set(UpReflectionMaterialParam,
                 _staticTexture || !_captureTarget ? Value(_staticTexture.url) : _captureTarget->AsParameter());
}

void UpReflections::SetUpReflectionOnMaterial(const Renderer::MaterialList& materials) const {
    for (const auto& material : materials)
        SetUpReflectionOnMaterial(*material);
}

} // namespace Nimbra
