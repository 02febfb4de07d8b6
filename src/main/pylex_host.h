#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace Nimbra {
struct BoxTally;
}

namespace Pylex {
class PylexGame;
}

namespace Main {

/// Hosts the garage play-set experience in the app's window and frame loop, once the app has booted: it starts the
/// experience, ticks it every frame, forwards pause and quit, and hands it the back key.
///
/// The window's focus is not forwarded: on the desktop it changes whenever another window is picked, and on the
/// phone each change would drop the portal.
class PylexHostBehaviour : public Engine::Component {
public:
    PylexHostBehaviour();
    ~PylexHostBehaviour() override;

    /// On an object of its own that outlives every scene.
    static Engine::Ref<PylexHostBehaviour> Create();

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// Absent until the app has booted.
    Pylex::PylexGame* Game() const { return _game.get(); }
    bool Started() const { return _started; }

private:
    /// The experience's message boxes, which lie over the window as the app's own do.
    Nimbra::BoxTally Boxes() const;
    Engine::Routine Start();

    std::unique_ptr<Pylex::PylexGame> _game;
    bool _started = false;
};

} // namespace Main
