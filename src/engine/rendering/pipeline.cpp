/*
 * Once a frame, passes the state of cameras, settings and effects to the toolkit's views. `Draw`
 * first drops what has been destroyed, then draws the screen's camera, then the cameras with
 * targets of their own, and hides views that were not shown in this frame. A `Viewport` takes its
 * object from a shared store of spares or makes one, remembers what it has sent so that only
 * changes go out, and returns the object to the store when it ends.
 */
#include "engine/rendering/pipeline.h"

#include "engine/cameras/camera.h"
#include "engine/core/services.h"
#include "engine/data/resources.h"
#include "engine/rendering/graphics_settings.h"
#include "engine/rendering/post_processing.h"
#include "engine/rendering/renderer.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

Value DescribeSettings(const Camera& camera) {
    const GraphicsSettings& settings = Global<GraphicsSettings>();
    const Ref<FlareLayer> flare = camera.GetComponent<FlareLayer>();
    Value::Record record{{"shadowQuality", static_cast<int>(settings.shadows)},
                         {"shadowResolution", static_cast<int>(settings.shadowResolution)},
                         {"shadowDistance", settings.shadowDistance},
                         {"textureMipLimit", settings.textureMipLimit},
                         {"flares", flare && flare->Enabled()}};
    settings.globals.AppendTo(record);
    return record;
}

/// The toolkit smooths edges by multisampling, so each mode stands for a number of samples.
int SampleCount(const PostProcessLayer& layer) {
    using enum PostProcessLayer::Antialiasing;
    // Quality counts for this mode only: 8 samples when high, otherwise 4.
    if (layer.antialiasing == SubpixelMorphological)
        return layer.quality == PostProcessLayer::Quality::High ? 8 : 4;
    return layer.antialiasing == None ? 1 : layer.antialiasing == FastApproximate ? 2 : 4;
}

glm::ivec2 PictureSize(const Camera& camera) {
    const Vec2 screen = GraphicsSettings::ScreenSize();
    float scale = Global<GraphicsSettings>().renderScale;
    // The window may have been resized since the target was made, so only its number of pixels counts.
    if (camera.target)
        scale = std::sqrt(static_cast<float>(camera.target->size.x * camera.target->size.y) / (screen.x * screen.y));
    return glm::round(screen * std::min(scale, 1.0f));
}

/// Views that no target uses any more, by whether they were on the screen. The toolkit cannot take a view away
/// safely once it has drawn, so views are handed on rather than destroyed.
struct SpareViewports {
    std::vector<Ref<SceneObject>> onScreen;
    std::vector<Ref<SceneObject>> offScreen;

    std::vector<Ref<SceneObject>>& For(bool shownOnScreen) { return shownOnScreen ? onScreen : offScreen; }
};

// Null when there is no spare of that kind, and the caller must then make one.
Ref<SceneObject> TakeSpare(bool onScreen) {
    std::vector<Ref<SceneObject>>& spares = Global<SpareViewports>().For(onScreen);
    std::erase(spares, nullptr);
    if (spares.empty())
        return nullptr;
    const Ref<SceneObject> spare = spares.back();
    spares.pop_back();
    return spare;
}

} // namespace

// The view is hidden before it is handed on, as it may wait among the spares for long. One that
// was never shown has no object to give.
Viewport::~Viewport() {
    if (!_object)
        return;
    _object->GetPeer()->Set("shown", false);
    Global<SpareViewports>().For(_onScreen).push_back(_object);
}

// `_shown` mirrors what the peer was last told, so an unchanged value costs a comparison and no
// call.
void Viewport::Set(const char* property, const Value& value) {
    const auto shown = std::ranges::find(_shown, property, &Value::Member::name);
    if (shown == _shown.end())
        _shown.push_back({property, value});
    else if (shown->value == value)
        return;
    else
        shown->value = value;
    _object->GetPeer()->Set(property, value);
}

void Viewport::Show(const Camera& camera, glm::ivec2 size, bool onScreen) {
    if (!FindService<Host>())
        return;
    if (!_object) {
        // Fixed when the object is taken, as it decides which spares the object goes back to.
        _onScreen = onScreen;
        _object = TakeSpare(onScreen);
        if (!_object) {
            _object = Instantiate(Resources::Load<Template>("ui/Kit3D/Viewport"));
            _object->KeepAcrossScenes();
        }
        // A spare still holds its former owner's values. Forgetting what was sent makes every
        // property go out afresh.
        _shown.clear();
    }
    const Pose pose = camera.GetObject().WorldPose();
    _object->SetLocalPosition(pose.position);
    _object->SetLocalRotation(pose.rotation);
    Set("onScreen", onScreen);
    // Even an empty size asks for at least one pixel each way.
    Set("pixelWidth", std::max(size.x, 1));
    Set("pixelHeight", std::max(size.y, 1));
    Set("fieldOfView", camera.fieldOfView);
    Set("clipNear", camera.nearClip);
    Set("clipFar", camera.farClip);
    if (!onScreen && camera.target)
        Set("blur", camera.target->blur);
    Set("clearColor", camera.clearMode == Camera::ClearMode::Nothing ? Color{0, 0, 0, 0} : camera.backgroundColor);
    if (onScreen) {
        const Ref<PostProcessLayer> layer = camera.GetComponent<PostProcessLayer>();
        const Ref<PostProcessVolume> volume = camera.GetComponent<PostProcessVolume>();
        Set("settings", DescribeSettings(camera));
        Set("samples", layer ? SampleCount(*layer) : 1);
        // An empty record is sent when layer, volume or profile is missing, which replaces effects
        // sent earlier.
        Set("effects", layer && volume && volume->profile ? volume->profile->Describe() : Value::Record());
    }
    // Comes last, so that a view taken from the spares has its new values before it is switched
    // on.
    Set("shown", true);
    _shownInFrame = Time::Frame();
}

void Viewport::HideUnlessShown() {
    if (_object && _shownInFrame != Time::Frame())
        Set("shown", false);
}

Pipeline::Pipeline() {
    Service<Runtime>().Drawing.Add(this, &Pipeline::Draw);
}

Ref<Camera> Pipeline::ScreenCamera() const {
    Ref<Camera> best;
    for (const Ref<Camera>& camera : cameras) {
        // With equal depths the later camera in the list wins, because of the `>=`.
        if (camera && camera->IsActiveAndEnabled() && camera->cullingMask != 0 &&
            (!camera->target || camera->target->fillsScreen) && (!best || camera->depth >= best->depth))
            best = camera;
    }
    return best;
}

void Pipeline::Draw() {
    // The loops below, and those in `DrawScreen`, use the entries without testing for null.
    std::erase(cameras, nullptr);
    std::erase(renderers, nullptr);
    std::erase(lodGroups, nullptr);

    if (const Ref<Camera> camera = ScreenCamera())
        DrawScreen(*camera);
    // Hides the screen's view when no camera was found for it.
    _screen.HideUnlessShown();
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target || camera->target->fillsScreen)
            continue;
        // A disabled camera is not rendered, so the next step hides its view.
        if (camera->IsActiveAndEnabled())
            camera->Render();
        camera->target->viewport.HideUnlessShown();
    }
}

void Pipeline::DrawScreen(Camera& camera) {
    // Raised before anything is read from the camera, so changes made by listeners count in this
    // frame.
    CameraDrawing(camera);
    _screen.Show(camera, PictureSize(camera), true);
    // Once for all the renderers, as finding an object's pose walks all its parents.
    const Pose eye = camera.GetObject().WorldPose();
    for (const Ref<LodGroup>& group : lodGroups) {
        if (group->IsActiveAndEnabled())
            group->Select(eye.position);
    }
    for (const Ref<Renderer>& renderer : renderers) {
        // Only the object is tested here: a disabled renderer on an active object is prepared too.
        if (renderer->GetObject().ActiveInHierarchy())
            renderer->Prepare(camera, eye);
    }
}

} // namespace Engine
