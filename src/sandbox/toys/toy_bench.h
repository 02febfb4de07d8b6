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
    /// Whether the panel stands over this point of the window, in pixels from the lower left corner.
    bool Covers(Engine::Vec2 at) const;

private:
    /// A box that the game lays over the window, such as its message box, a screen on its modal layer or a box of the
    /// garage play-set experience, is often the game's answer to what the hands just did and must not be covered; nor
    /// must what a screen shows to be read whole, such as a result, a reward, an outro or a countdown. The panel steps
    /// aside for each new one and comes back once none is up, as play goes on. Put back or away by F1 meanwhile, it
    /// stays as the player put it.
    void FollowTheScreens();
    void Slide(bool open);

    Engine::Ref<Engine::SceneObject> _panel;
    bool _open = false;
    /// The panel went away for the game's boxes or read-outs, and comes back once none is up.
    bool _aside = false;
    /// The number of the box that was up at the last frame, as the screens tell it.
    std::optional<int> _box;
    /// The number of the newest read-out seen so far; 0 before the first.
    int _readout = 0;
    static constexpr int FramesBeforeComingBack = 5;
    /// Frames for which no read-out has been up.
    int _framesWithoutReadout = FramesBeforeComingBack;
};

} // namespace Sandbox
