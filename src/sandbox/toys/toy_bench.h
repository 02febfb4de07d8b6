#pragma once

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace Sandbox {

/// The desktop's stand-in for the player's hands: a panel that F1 slides over the window, through which a person works
/// the simulated toys. The game knows nothing of it.
class ToyBench : public Engine::Object {
public:
    static constexpr const char* PanelName = "ToyBench";
    /// What "Old firmware" puts on the portal: older than the garage play-set experience accepts.
    static constexpr std::string_view OlderFirmware = "1.3.0";

    explicit ToyBench(Engine::Runtime& runtime);

    bool IsOpen() const { return _open; }
    void Toggle();

private:
    void Slide(bool open);

    Engine::Ref<Engine::SceneObject> _panel;
    bool _open = false;
    /// The panel went away for the game's message box, and comes back once the box has been answered.
    bool _asideForBox = false;
};

} // namespace Sandbox
