/*
 * Connects the portal, enters the arcade with hoops chosen, launches cars for a fixed time while
 * sampling each frame, then returns to the front end. The order matters: every wait goes through
 * `until`, which steps frames so that the awaited state can change, and the timed loop begins only
 * once the play screen is up. A wait that fails throws, and no figures are returned.
 */
#include "arcade.h"

#include "figures.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "devicelink/hub/portal_connection_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/physics/physics.h"
#include "gamedata/catalogue/definitions.h"
#include "minigames/portal_arcade/portal_arcade_transition_data.h"
#include "minigames/slingshot/game_mode_basketball.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/starter_toys.h"
#include "sandbox/toys/toys.h"

#include <chrono>
#include <ranges>

namespace ArcadeBench {

using namespace Nimbra;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double MeasuredSeconds = 30;
constexpr double SecondsBetweenLaunches = 2;

} // namespace

ArcadeFigures MeasureArcade(const std::function<void()>& frame,
                            const std::function<void(const char*, const std::function<bool()>&)>& until) {
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    until("the portal", IsPortalConnected);
    if (const auto ftue = ApplicationBehaviour::FTUEManager())
        ftue->SetDontShowMeAgain(FTUEManager::FTUE_Screen::Hoops, true);

    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    const auto data = std::make_shared<PortalArcadeTransitionData>();
    data->MiniGame = MiniGames::Hoops;
    const AsyncResult entered = NewResult();
    contexts->EnterContext(MetaStateContextType::PortalArcade, data, entered);
    until("the arcade", [&] { return entered->IsDone; });
    if (!entered->DidSucceed)
        throw std::runtime_error("the arcade did not start");
    // The context being entered is not enough: the clock must not start before the slingshot
    // screen is current and takes actions.
    until("the play", [] {
        const auto screens = ApplicationBehaviour::ScreenManager();
        return screens->CurrentSetScreen() == EnumName(ScreenEnums::SLINGSHOT) &&
               screens->CanDoAction(UIActions::SetScreen);
    });

    std::vector<Sandbox::CarTag> cars;
    for (const auto& [apn, car] : Catalogue().Cars | std::views::take(Sandbox::StarterToyCars))
        cars.push_back(Sandbox::CarTag::Of(apn));
    const Ref<GameModeBasketball> hoops = FindComponent<GameModeBasketball>();
    std::vector<double> logic;
    int frames = 0;
    int launches = 0;
    const auto started = Clock::now();
    while (Clock::now() - started < std::chrono::duration<double>(MeasuredSeconds)) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        // Due times count from the start, not from the last launch, so a slow frame delays one
        // launch without shifting the later ones: they fall due at 0, 2, 4 and so on to 28
        // seconds.
        if (elapsed >= launches * SecondsBetweenLaunches) {
            // The second argument cycles through 2.0, 2.5 and 3.0 while the cars take turns.
            Service<Sandbox::Toys>().portal.DriveThrough(cars[launches % cars.size()], 2.0f + 0.5f * (launches % 3));
            ++launches;
        }
        frame();
        ++frames;
        // Read after the frame, so both times belong to it; without the hoops component only
        // physics counts.
        logic.push_back(((hoops ? hoops->lastUpdateSeconds : 0) + Physics::LastStepSeconds()) * 1000);
    }
    ArcadeFigures figures;
    // Divides by the time really taken, since the last frame may end past the 30 seconds.
    figures.fps = frames / std::chrono::duration<double>(Clock::now() - started).count();
    figures.logicP99Milliseconds = BenchFigures::Percentile(logic, 99);

    const AsyncResult left = NewResult();
    contexts->EnterContext(MetaStateContextType::Frontend, nullptr, left);
    // The caller may shut the game down next, so the context change must be over too.
    until("the way back", [&] { return left->IsDone && !contexts->IsChangingContext(); });
    return figures;
}

} // namespace ArcadeBench
