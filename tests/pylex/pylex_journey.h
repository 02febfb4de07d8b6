#pragma once

#include "app/ui/ui_screen_manager.h"
#include "main/pylex_host.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/core/pylex_game.h"
#include "pylex/ui/pylex_bootup_flow_panels.h"
#include "sandbox/toys/toys.h"
#include "support/game_fixture.h"
#include "support/screen_snapshot.h"

namespace Testing {

/// The program launched to play the garage play-set experience, as `--pylex` does, with the toy bench's portal.
class PylexJourney : public GameTest {
protected:
    static constexpr int SplashLayer = 0;
    static constexpr int HomeLayer = 1;
    static constexpr int FlowLayer = 2;
    static constexpr int ForegroundLayer = 3;

    PylexJourney() { config.pylex = true; }

    static Sandbox::Toys& Toys() { return Engine::Service<Sandbox::Toys>(); }
    static Main::PylexHostBehaviour* Host() { return Engine::FindComponent<Main::PylexHostBehaviour>().Get(); }
    static Pylex::PylexGame& Game() {
        if (!Host() || !Host()->Game())
            throw std::runtime_error("the experience has not started");
        return *Host()->Game();
    }
    static bool GameStarted() { return Host() && Host()->Game() && Host()->Game()->Inited(); }
    /// The screen on top of the experience's layer, or "" for none.
    static std::string ScreenOn(int layer) {
        if (!Host() || !Host()->Game() || !Game().ScreenManager())
            return {};
        const auto screen = Game().ScreenManager()->PeekScreenFromLayer(layer);
        return screen ? screen->ScreenID() : std::string();
    }
    static Pylex::PylexBootupFlowScreenController* Flow() {
        if (!Host() || !Host()->Game() || !Game().ScreenManager())
            return nullptr;
        const auto screen = Game().ScreenManager()->PeekScreenFromLayer(FlowLayer);
        return dynamic_cast<Pylex::PylexBootupFlowScreenController*>(screen.Get());
    }
    /// Whether the screen on top of the layer shows the text of that key in the language in use, all but opaque.
    static bool ShowsText(int layer, std::string_view key) {
        const auto screen = Host() && Host()->Game() && Game().ScreenManager()
                                ? Game().ScreenManager()->PeekScreenFromLayer(layer)
                                : nullptr;
        if (!screen || !screen->BaseView())
            return false;
        const std::string text = Game().LocalisationManager()->GetLocalisedString(key);
        return std::ranges::any_of(SnapshotOf(screen->BaseView()->GetObject()),
                                   [&](const SeenItem& item) { return item.text == text && item.opacity >= 90; });
    }
    /// The boot flow's panel that shows, or "" for none.
    static std::string Panel() {
        const auto* flow = Flow();
        const auto* panel = flow ? flow->ScreenPanelManager().ActivePanel() : nullptr;
        if (const auto* slates = dynamic_cast<const Pylex::PylexBootupFlowFTUESlate*>(panel))
            return fmt::format("{} {}", panel->Id(), slates->CurrentSlateIndex() + 1);
        return panel ? panel->Id() : std::string();
    }

    /// From now on, each panel of the boot flow as it comes, and each screen of the experience's first two layers.
    void RecordPath() {
        Engine::Service<Engine::Runtime>().FrameStarted.Add(this, [this] {
            for (const std::string& now : {"screen " + ScreenOn(SplashLayer), "screen " + ScreenOn(FlowLayer),
                                           "screen " + ScreenOn(HomeLayer), Panel()}) {
                if (now.empty() || now == "screen " || std::ranges::find(_last, now) != _last.end())
                    continue;
                path.push_back(now);
            }
            _last = {"screen " + ScreenOn(SplashLayer), "screen " + ScreenOn(FlowLayer),
                     "screen " + ScreenOn(HomeLayer), Panel()};
        });
    }
    void BootToFlow() {
        Boot();
        StepUntil("the experience's start", GameStarted, 60);
    }
    void WaitForPanel(const std::string& id, double seconds = 30) {
        StepUntil(id, [&] { return Panel() == id; }, seconds);
    }
    /// Waits until the panel's buttons take presses, and presses one.
    void PressOnPanel(const std::string& id, std::string_view button) {
        WaitForPanel(id);
        Press(button);
    }

    /// Plays the boot flow's panels as a player would, until it closes: continues, updates the portal, fetches the
    /// content, reads the slates, and at the scan puts the given car on the portal or, without one, skips it.
    void PlayFlow(std::optional<Sandbox::CarTag> scan = {}) {
        const auto pressIfReady = [this](std::string_view name) {
            if (const auto control = FindVisible(name); control && CanPress(control))
                Press(control);
        };
        std::string shown;
        StepUntil("the boot flow", [] { return ScreenOn(FlowLayer) == "PYLEX_BOOTUP_FLOW"; }, 60);
        while (ScreenOn(FlowLayer) == "PYLEX_BOOTUP_FLOW") {
            const std::string panel = Panel();
            if (panel != shown && !panel.empty()) {
                shown = panel;
                Step(30);
                Shot("pylex_bootup_" + panel);
            }
            if (panel == "SET_VOLUME")
                pressIfReady("volumeContinue");
            else if (panel == "NEEDS_UPDATE")
                pressIfReady("updateButton");
            else if (panel == "CHECK_GAME_DATA")
                pressIfReady("checkContinue");
            else if (panel == "START_GAME_DATA") {
                startGameDataButton = TextOf("startContinue");
                pressIfReady("startContinue");
            } else if (panel.starts_with("FTUE_SLATE"))
                pressIfReady("ftueButton");
            else if (panel == "SCAN_CAR" && !scan)
                pressIfReady("skipScan");
            else if (panel == "SCAN_CAR" && !Toys().portal.CarOnPortal())
                Toys().portal.PutCarOn(*scan);
            Step();
        }
    }

    std::vector<std::string> path;
    /// The download button's label, as the flow's START_GAME_DATA panel last showed it.
    std::string startGameDataButton;

private:
    std::vector<std::string> _last;
};

} // namespace Testing
