/*
 * Runtime side of the debug components. An overlay tool instantiates its template when it is
 * enabled and loses it again when it is disabled; the camera switcher wires the buttons of that
 * template to `Advance`, which changes `camindex`, and the next `OnUpdate` applies the index to
 * the cameras and the caption. The first-person camera needs no overlay and moves its own object
 * from input each frame.
 */
#include "app/debug/debug_tools.h"

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Nimbra {
namespace {

// Two held keys cancel out: W alone gives 1 - 0 = 1, S alone gives -1, both together give 0.
float Axis(Key positive, Key negative) {
    return static_cast<float>(Input::KeyHeld(positive) - Input::KeyHeld(negative));
}

} // namespace

REGISTER_COMPONENT(DebugCameraSwitcher);
REGISTER_COMPONENT(DebugFirstPersonCam);
REGISTER_COMPONENT(DebugMemoryOutput);

// Keeps the new instance in `_overlay`, the one reference through which `OnDisable` destroys it,
// so a tool should show one overlay per enabling.
Ref<SceneObject> DebugOverlay::ShowOverlay(std::string_view name) {
    return _overlay = Instantiate(Resources::Load<Template>(fmt::format("ui/debug/{}", name)));
}

void DebugCameraSwitcher::Entry::Bind(Fields& fields) {
    fields.Required("name", name);
    fields.Required("cam", cam);
}

void DebugCameraSwitcher::Bind(Fields& fields) {
    fields.Required("cams", cams);
    fields.Optional("camindex", camindex);
}

void DebugCameraSwitcher::OnEnable() {
    const Ref<SceneObject> box = ShowOverlay("CameraSwitcher")->FindChild("box");
    const auto setUpButton = [&](const char* name, const char* caption, int step) {
        box->FindChild(name)->GetComponentInChildren<Text>()->SetText(caption);
        // The handler outlives this call, so it copies `step` instead of sharing the outer
        // lambda's references.
        box->FindChild(name)->GetComponent<Button>()->OnClick.Add(this, [this, step] { Advance(step); });
    };
    setUpButton("prevCam", "Prev Cam", -1);
    setUpButton("nextCam", "Next Cam", 1);
    _title = box->FindChild("camName");
}

void DebugCameraSwitcher::OnUpdate() {
    for (int i = 0; i < std::ssize(cams); ++i) {
        // Set for the whole list each frame, so a change of `camindex` from anywhere takes effect;
        // an index outside the list leaves every camera off.
        cams[i].cam->SetActive(i == camindex);
        if (i == camindex && _title)
            _title->GetComponent<Text>()->SetText("Cam: " + cams[i].name);
    }
}

// Adding `count` keeps the left side of `%` from going negative when stepping back: with 3
// cameras, index 0 and step -1 give (0 - 1 + 3) % 3 = 2. An empty list is skipped, as it would
// mean a division by zero.
void DebugCameraSwitcher::Advance(int step) {
    if (const int count = static_cast<int>(cams.size()); count > 0)
        camindex = (camindex + step + count) % count;
}

void DebugFirstPersonCam::Bind(Fields& fields) {
    fields.Optional("moveSpeed", moveSpeed);
    fields.Optional("panSpeed", panSpeed);
    fields.Optional("invert", invert);
}

void DebugFirstPersonCam::OnUpdate() {
    SceneObject& camera = GetObject();
    const Vec3 move = Axis(Key::W, Key::S) * camera.Forward() + Axis(Key::Right, Key::Left) * camera.Right() +
                      Axis(Key::E, Key::Q) * camera.Up();
    camera.SetPosition(camera.Position() + move * moveSpeed);

    const Vec2 turn = glm::radians(Input::RightDrag() * panSpeed);
    const Quat pitch = glm::angleAxis(invert ? -turn.y : turn.y, camera.Right());
    const Quat yaw = glm::angleAxis(turn.x, Math::Up);
    // Both turns are about world-space axes, so they go to the left of the current rotation. Yaw
    // uses the world's up axis instead of the camera's, which keeps looking around from rolling
    // the view. Normalising stops rounding errors from piling up over many frames.
    camera.SetRotation(glm::normalize(yaw * pitch * camera.Rotation()));
}

} // namespace Nimbra
