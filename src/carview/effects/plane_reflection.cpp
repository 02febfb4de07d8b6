/*
 * Provides reflections for materials in two ways. PlaneReflection listens to the pipeline and,
 * when the main camera is about to draw, sets up a second camera and a texture, renders the
 * mirrored view and hands the texture to the floor's material slots. The clip plane it publishes
 * is global, so it is withdrawn whenever the reflection does not apply. UpReflections instead
 * supplies one texture, captured by its own camera or given ready-made, to materials that have the
 * parameter for it.
 */
#include "carview/effects/plane_reflection.h"

#include "carview/quality/nimbra_quality_settings.h"
#include "engine/rendering/graphics_settings.h"

namespace Nimbra {
namespace {

// ShowPlane sets both parameters together, so that the plane and the depth range belong to the
// same reflection.
constexpr const char* ClipPlaneParameter = "_PlaneReflectionClipPlane";
constexpr const char* DepthRangeParameter = "_PlaneReflectionDepthRange";
/// A plane that every point lies in front of.
constexpr Vec4 NoPlane{0, 0, 0, 1};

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
    // The holder outlives scene changes and is not a child of the floor, so OnDestroy has to
    // destroy it.
    holder->KeepAcrossScenes();
    _reflectionCamera = holder->AddComponent<Camera>();
    // Kept disabled because RenderMirrored asks for its drawing explicitly.
    _reflectionCamera->SetEnabled(false);
    // Subscribed from awake on, not from enable, which is why the handler checks for itself
    // whether the component is active.
    Global<Pipeline>().CameraDrawing.Add(this, &PlaneReflection::OnCameraDrawing);
}

void PlaneReflection::OnEnable() {
    using Quality = NimbraQualitySettings;
    int quality = 0;
    Quality::TryGetIntParameter(Quality::RenderingSetting, Quality::RenderingPlanarReflectionsQualityParam, quality);
    // Quality 0 picks the low settings and any other number the high ones. The choice is made on
    // enabling, so a changed setting counts from the next time.
    _settings = quality == 0 ? _lowQualitySettings : _highQualitySettings;
    _floor = GetComponent<Renderer>();
    // Support depends on a QML file with the shader's name in ui/Kit3D, looked up once per
    // enabling and not every frame.
    _supported = Resources::FindFile("ui/Kit3D/" + _convolveShader, ".qml").has_value();
}

void PlaneReflection::OnDisable() {
    // Withdraws the global plane, or materials would go on clipping against a floor that no longer
    // reflects.
    ShowPlane(std::nullopt);
}

void PlaneReflection::OnDestroy() {
    ShowPlane(std::nullopt);
    if (_reflectionCamera)
        Destroy(_reflectionCamera->GetObject());
    _reflectionMap = nullptr;
}

// Counts how often the side can be halved before it reaches 1: 256 gives 8, 300 also gives 8, and
// 1 or less gives 0.
int PlaneReflection::ConvolutionSteps(int side) {
    int steps = 0;
    while ((side >> steps) > 1)
        ++steps;
    return steps;
}

// Moves a point by twice its distance to the plane, against the normal. With the plane (0, 1, 0,
// -2), a point at height 5 is 3 above it and lands at 5 - 6 = -1. The normal must have length 1,
// or the distance comes out scaled.
Mat4 PlaneReflection::CalculateReflectionMatrix(Vec4 plane) {
    return Mat4(1) - 2.0f * glm::outerProduct(Vec4(Vec3(plane), 0), plane);
}

void PlaneReflection::OnCameraDrawing(Camera& renderCamera) {
    // The event comes for other cameras too, the reflection camera's own drawing included; only
    // the main one gets a mirrored view, which also prevents a reflection of the reflection.
    if (!IsActiveAndEnabled() || !CheckSupport() || !_reflectionCamera || !_floor ||
        Camera::Main().Get() != &renderCamera) {
        // The screen's camera is another's: its materials must not take it for a mirrored view.
        ShowPlane(std::nullopt);
        return;
    }
    // The order matters: the texture must exist before RenderMirrored makes it the camera's target
    // and before the loop below hands it to the floor.
    EnsureReflectionCamera(renderCamera);
    EnsureReflectionTexture();
    RenderMirrored(renderCamera);

    // A side of 256 gives 8, less the mip shift; a shift of 1 leaves 7. A shift larger than the
    // logarithm is held at 0.
    const float lodSteps = std::max(0.0f, Math::Round(std::log2(static_cast<float>(MapSide()))) - _settings.mipShift);
    // Runs at least once, so a floor without shared materials still gets its parameters. They go
    // into the renderer's blocks, which leaves the shared materials unchanged.
    for (size_t slot = 0; slot < std::max<size_t>(_floor->SharedMaterials().size(), 1); ++slot) {
        _floor->Block(slot).Set("_PlaneReflectionLodSteps", lodSteps);
        _floor->Block(slot).Set("_PlaneReflection", _reflectionMap->AsParameter());
    }
}

// Copied every frame, so the mirrored view follows changes to the main camera's field of view and
// HDR.
void PlaneReflection::EnsureReflectionCamera(const Camera& renderCamera) {
    Camera& camera = *_reflectionCamera;
    camera.fieldOfView = renderCamera.fieldOfView;
    camera.allowHdr = renderCamera.allowHdr;
    camera.backgroundColor = _clearColor;
    camera.cullingMask = _reflectLayerMask;
    camera.nearClip = _reflectionNearClipDistance;
    // Adding the near distance makes the depth between the two clip planes equal to the far
    // distance, which is also the depth range given to the blur and the materials.
    camera.farClip = _farPlaneFarClipDistance + _reflectionNearClipDistance;
}

void PlaneReflection::EnsureReflectionTexture() {
    // The view keeps the screen's shape, with as many pixels as the square map would have: the floor finds a point's
    // mirror image where the point lies on the screen, so the mirrored view must see as much to the sides as the
    // screen does. A square view of the screen's height would show the image stretched sideways.
    const Vec2 screen = GraphicsSettings::ScreenSize();
    // With a side of 256 and a screen of 1920 by 1080, the root is 1440 and the size 341 by 192,
    // close to the 65536 pixels of the square. Neither side falls below one pixel.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(screen * (MapSide() / std::sqrt(screen.x * screen.y)))), 1);
    if (!_reflectionMap)
        _reflectionMap = std::make_shared<RenderTarget>(size);
    // The same target object is resized and kept, so references to it stay valid.
    _reflectionMap->size = size;
    _reflectionMap->blur = {{"levels", ConvolutionSteps(MapSide())},
                            {"useDepth", _settings.useDepth},
                            {"depthScale", _settings.depthScale},
                            {"depthExponent", _settings.depthExponent},
                            {"rayPinchFadeSteps", _settings.depthRayPinchFadeSteps},
                            {"useLessSteps", _settings.useLessSteps},
                            {"depthRange", _farPlaneFarClipDistance}};
}

void PlaneReflection::ShowPlane(std::optional<Vec4> plane) {
    // An instance that shows no plane returns without writing, so it cannot wipe out the plane
    // another instance has published. When it does withdraw its own, the exchange clears the flag
    // and the write follows once.
    if (!plane && !std::exchange(_planeShown, false))
        return;
    _planeShown = plane.has_value();
    GraphicsSettings& graphics = Global<GraphicsSettings>();
    graphics.globals.Set(ClipPlaneParameter, plane.value_or(NoPlane));
    graphics.globals.Set(DepthRangeParameter, _farPlaneFarClipDistance);
}

void PlaneReflection::RenderMirrored(const Camera& renderCamera) {
    const Vec3 normal = GetObject().Up();
    // The offset shifts the mirror along the normal: a floor at height 2 with an offset of 0.1
    // gives a last component of -2.1, a plane at height 2.1.
    const Vec4 plane{normal, -glm::dot(normal, GetObject().Position()) - _reflectionPlaneOffset};
    const SceneObject& eye = renderCamera.GetObject();
    // A true mirror image would turn every triangle over; this view is its left-to-right flip, which the floor undoes.
    SceneObject& mirrored = _reflectionCamera->GetObject();
    mirrored.SetPosition(CalculateReflectionMatrix(plane) * Vec4(eye.Position(), 1));
    mirrored.SetRotation(Math::LookRotation(-ReflectVector(eye.Forward(), normal), -ReflectVector(eye.Up(), normal)));
    // Kept until the next frame, when the mirrored view is drawn: in a view from below it, the materials leave out
    // what lies below it (the floor's own underside among it) and measure the depth behind the mirror from it.
    ShowPlane(plane);

    GraphicsSettings& graphics = Global<GraphicsSettings>();
    // These settings are shared with the main view, so they are saved here and put back after the
    // Render call.
    const float shadowDistance = graphics.shadowDistance;
    const int pixelLights = graphics.pixelLightCount;
    // Without shadows the distance is 0; a positive distance of its own comes next, and otherwise
    // the shared one stays.
    graphics.shadowDistance = !_renderShadows ? 0 : _shadowDistance > 0 ? _shadowDistance : shadowDistance;
    // A limit of -1 keeps the shared light count.
    graphics.pixelLightCount = _maxPixelLights == -1 ? pixelLights : _maxPixelLights;

    _reflectionCamera->target = _reflectionMap;
    _reflectionCamera->Render();

    graphics.shadowDistance = shadowDistance;
    graphics.pixelLightCount = pixelLights;
}

void UpReflections::InitDynamic(int captureTextureWidth, int captureTextureHeight, Ref<SceneObject> rootTransform) {
    // The first of InitDynamic and InitStatic wins; a later call to either does nothing until
    // DeInit.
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
    // Falls back on the last layer when the named one does not exist. The one is unsigned so that
    // a shift by 31 stays well defined.
    _captureCamera->cullingMask = 1u << Layers::FromName("UpReflections").value_or(Layers::Count - 1);
    _captureCamera->target = _captureTarget;
    _captureCamera->Render();
}

void UpReflections::InitStatic(const Sprite& staticTexture) {
    if (!std::exchange(_inited, true))
        _staticTexture = staticTexture;
}

// Resetting the flag lets either Init run again.
void UpReflections::DeInit() {
    _inited = false;
    Destroy(CaptureObject());
    _captureCamera = nullptr;
    _captureTarget = nullptr;
}

void UpReflections::SetUpReflectionOnMaterial(Material& material) const {
    // Materials without the parameter are passed over, so whole mixed lists can be handed in.
    if (!_inited || !material.Has(UpReflectionMaterialParam))
        return;
    // The static texture takes precedence over the captured one. With neither, the parameter is
    // set from the static sprite's url all the same.
    material.Set(UpReflectionMaterialParam,
                 _staticTexture || !_captureTarget ? Value(_staticTexture.url) : _captureTarget->AsParameter());
}

// Entries are dereferenced without a check, so the list must not hold null materials.
void UpReflections::SetUpReflectionOnMaterial(const Renderer::MaterialList& materials) const {
    for (const auto& material : materials)
        SetUpReflectionOnMaterial(*material);
}

} // namespace Nimbra
