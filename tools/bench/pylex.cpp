#include "pylex.h"

#include "figures.h"

#include "app/core/application_behaviour.h"
#include "app/ui/ui_screen_manager.h"
#include "engine/qt/scripted_input.h"
#include "engine/scene/component.h"
#include "main/pylex_host.h"
#include "pylex/core/pylex_game.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/modes/pylex_car_wash.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/toys.h"

#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <time.h>

namespace PylexBench {

using namespace Nimbra;
using Clock = std::chrono::steady_clock;
using Hub = Pylex::PylexGarageGameMode::Hub;

namespace {

constexpr double MeasuredSeconds = 12;
/// The foam arm is held this long, and then the water arm, in turn: foam builds on the car and is rinsed off.
constexpr double FoamSeconds = 3;
constexpr double RinseSeconds = 1.5;
/// The experience's layer of its boot flow and of the notices that it shows over a hub the first time.
constexpr int FlowLayer = 2;

Pylex::PylexGame* Game() {
    const auto host = Engine::FindComponent<Main::PylexHostBehaviour>();
    Pylex::PylexGame* game = host ? host->Game() : nullptr;
    return game && game->Inited() ? game : nullptr;
}

Pylex::PylexGarageGameMode& Garage() {
    return *Game()->GarageGameMode();
}

bool FlowShows() {
    return Game()->ScreenManager() && Game()->ScreenManager()->HasScreen(FlowLayer);
}

bool InHub(Hub hub) {
    return Garage().IsActive() && Garage().ActiveHub() == hub && !Garage().IsTransitioningBetweenHubs() && !FlowShows();
}

/// Presses the control if it shows and can be pressed now.
bool PressIfReady(std::string_view name) {
    const Ref<SceneObject> control = ScriptedInput::FindVisible(name);
    const std::optional<Vec2> point = control ? ScriptedInput::FindPressPoint(control) : std::nullopt;
    if (point)
        ScriptedInput::SendClick(*point);
    return point.has_value();
}

/// Presses on through whatever the boot flow or a first visit's notice shows, as a player who has no car at hand at
/// the flow's scan. A press is made at most every fifth of a second, as a finger would, so that one press is never
/// taken twice.
std::function<bool()> PassingTheFlowUntil(std::function<bool()> done) {
    return [done = std::move(done), next = Clock::now()]() mutable {
        if (done())
            return true;
        if (Game() && FlowShows() && Clock::now() >= next) {
            constexpr std::array buttons{"volumeContinue", "checkContinue", "startContinue",
                                         "updateButton",   "ftueButton",    "skipScan"};
            for (const char* button : buttons) {
                if (PressIfReady(button)) {
                    next = Clock::now() + std::chrono::milliseconds(200);
                    break;
                }
            }
        }
        return false;
    };
}

} // namespace

PylexFigures MeasurePylex(const std::function<void()>& frame,
                          const std::function<void(const char*, const std::function<bool()>&)>& until) {
    Sandbox::Portal& portal = Service<Sandbox::Toys>().portal;
    until("the experience's home",
          PassingTheFlowUntil([] { return Game() && Game()->GarageGameMode() && InHub(Hub::Collection); }));

    portal.PutCarOn(Sandbox::CarTag::Of(Pylex::PylexGame::DieCastCarFakeApn));
    until("the car in the garage", PassingTheFlowUntil([] {
              return Garage().CarController()->CurrentAPN() > 0 && !Garage().IsCarTransitioning() && !FlowShows();
          }));

    // The first visit shows the car wash's notice once the arms are in; the figure is taken after it, with the car
    // in the wash for half a second.
    const Pylex::PylexCarWash& wash = *Garage().CarWash();
    auto nextPress = Clock::now();
    int settled = 0;
    until("the car in the car wash", PassingTheFlowUntil([&] {
              if (Garage().ActiveHub() == Hub::Collection && Garage().RequestedHub() == Hub::None &&
                  Clock::now() >= nextPress && PressIfReady("carWash/press"))
                  nextPress = Clock::now() + std::chrono::milliseconds(500);
              const bool ready = InHub(Hub::CarWash) && Game()->SaveGame()->SaveData().FTUECarWashSeen &&
                                 Garage().HasFocus() && !wash.Foam().FoamAreaDataList.empty();
              settled = ready ? settled + 1 : 0;
              return settled >= 30;
          }));

    int frames = 0;
    float mostFoam = 0;
    const auto started = Clock::now();
    const double threadStarted = BenchFigures::CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double processStarted = BenchFigures::CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    for (double elapsed = 0; elapsed < MeasuredSeconds;
         elapsed = std::chrono::duration<double>(Clock::now() - started).count()) {
        const bool foaming = std::fmod(elapsed, FoamSeconds + RinseSeconds) < FoamSeconds;
        if (portal.IsGateBlocked(false) != foaming) {
            portal.SetGateBlocked(false, foaming);
            portal.SetGateBlocked(true, !foaming);
        }
        frame();
        ++frames;
        float foam = 0;
        for (const auto& area : wash.Foam().FoamAreaDataList)
            foam += area.Level;
        mostFoam = std::max(mostFoam, foam);
    }
    const PylexFigures figures{
        .fps = frames / std::chrono::duration<double>(Clock::now() - started).count(),
        .mainThreadCpuMilliseconds = (BenchFigures::CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStarted) / frames,
        .processCpuMilliseconds = (BenchFigures::CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStarted) / frames,
    };
    portal.SetGateBlocked(false, false);
    portal.SetGateBlocked(true, false);
    if (mostFoam <= 0)
        throw std::runtime_error("no foam built up on the car in the car wash");
    return figures;
}

} // namespace PylexBench
