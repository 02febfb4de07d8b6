#pragma once

#include "app/ui/ui_screen_manager.h"
#include "main/pylex_host.h"
#include "pylex/core/pylex_game.h"
#include "sandbox/toys/toys.h"
#include "support/game_fixture.h"

namespace Testing {

/// The program launched to play the garage play-set experience, as `--pylex` does, with the toy bench's portal.
class PylexJourney : public GameTest {
protected:
    PylexJourney() { config.pylex = true; }

    static Sandbox::Toys& Toys() { return Engine::Service<Sandbox::Toys>(); }
    static Pylex::PylexGame& Game() {
        const auto host = Engine::FindComponent<Main::PylexHostBehaviour>();
        if (!host || !host->Game())
            throw std::runtime_error("the experience has not started");
        return *host->Game();
    }
    static bool GameStarted() {
        const auto host = Engine::FindComponent<Main::PylexHostBehaviour>();
        return host && host->Game() && host->Game()->Inited();
    }
    /// The screen on top of the experience's layer, or "" for none.
    static std::string ScreenOn(int layer) {
        const auto screen = Game().ScreenManager()->PeekScreenFromLayer(layer);
        return screen ? screen->ScreenID() : std::string();
    }
    /// Boots until the boot flow shows.
    void BootToFlow() {
        Boot();
        StepUntil("the experience's start", GameStarted, 60);
    }
};

} // namespace Testing
