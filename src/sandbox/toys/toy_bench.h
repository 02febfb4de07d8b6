#pragma once

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace Nimbra {
class IUIScreenController;
} // namespace Nimbra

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
    /// A box that the game lays over itself, such as its message box or any screen on its modal layer, is the game's
    /// answer to the hands and must not be covered: the panel steps aside for each new one and comes back once none
    /// is up. Put back by F1 meanwhile, it stays as the player put it.
    void FollowTheModals();
    void StepAsideForBox();
    void ComeBackAfterBoxes();
    void Slide(bool open);

    /// One modal often gives way to the next, as the news turns its pages, with a frame or two of none between them.
    static constexpr int FramesBeforeComingBack = 5;

    Engine::Ref<Engine::SceneObject> _panel;
    bool _open = false;
    /// The panel went away for the game's boxes, and comes back once they have been answered.
    bool _asideForBox = false;
    bool _messageBoxUp = false;
    Engine::Ref<Nimbra::IUIScreenController> _modal;
    int _framesWithoutModal = FramesBeforeComingBack;
};

} // namespace Sandbox
