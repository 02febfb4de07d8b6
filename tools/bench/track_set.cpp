/*
 * Runs the free play benchmark through `until`, which steps frames while it polls a condition. The
 * portal has to connect and the FreePlay context has to be entered before pieces are laid, and the
 * ring has to close before a car is sent round it. The measuring itself happens inside the
 * condition of the laps' wait, and the game is taken back to Frontend once the figures are worked
 * out.
 */
#include "track_set.h"

#include "figures.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/catalogue/definitions.h"
#include "loopway/loopway_manager_behaviour.h"
#include "sandbox/toys/toys.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

using namespace Nimbra;
using Clock = std::chrono::steady_clock;
using Piece = Sandbox::TrackSet::Piece;
using enum Sandbox::TrackSet::PieceType;

/// Seconds of laps measured, and between two drive-bys.
constexpr double Measured = 12;
constexpr double LapSeconds = 1.5;

} // namespace

TrackSetFigures MeasureTrackSet(const std::function<void(const char*, const std::function<bool()>&)>& until) {
    Sandbox::Toys& toys = Engine::Service<Sandbox::Toys>();
    const Ref<NimbraMetaStateContextManager> contexts = ApplicationBehaviour::NimbraMetaStateManager();
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    until("the portal", [] { return IsPortalConnected(); });
    toys.trackSet.SetBoosterAttached(true);

    const AsyncResult entered = NewResult();
    contexts->EnterContext(MetaStateContextType::FreePlay, nullptr, entered);
    until("free play", [&] { return entered->IsDone && !contexts->IsChangingContext(); });
    if (!entered->DidSucceed)
        throw std::runtime_error("free play did not start: " + entered->ErrorMessage);
    const auto manager = [] { return Loopway::LoopwayManagerBehaviour::Instance(); };

    // Four long pieces, a loop among them, on the portal's side, five on the other, and a turn at each end.
    for (const Piece piece : {Piece{Track12Inch},
                              {Loop},
                              {Track12Inch},
                              {Track12Inch},
                              {BankedCurve},
                              {Track12Inch},
                              {Track12Inch},
                              {Track12Inch},
                              {Track12Inch},
                              {Track12Inch},
                              {BankedCurve}})
        toys.trackSet.AddPiece(Sandbox::TrackSet::Side::Ahead, piece);
    // The list above adds eleven pieces while the manager has to count twelve, so a change to the
    // list needs a matching change here. The null check comes first because the instance is looked
    // up anew at each poll.
    until("the ring", [&] { return manager() && manager()->TrackIsLooped() && manager()->TrackTotalPieces() == 12; });

    const Sandbox::CarTag car = Sandbox::CarTag::Of(Catalogue().Cars.begin()->first);
    std::vector<double> logic;
    int frames = 0;
    const auto started = Clock::now();
    auto nextLap = started;
    until("the laps", [&] {
        const auto now = Clock::now();
        if (now >= nextLap) {
            toys.portal.DriveThrough(car, 2.5f);
            toys.trackSet.PumpBooster();
            // The next lap is timed from this frame and not from when the last one was due, so a
            // slow frame delays later laps instead of bunching them. The cast is needed because
            // fractional seconds don't convert implicitly to the clock's whole ticks.
            nextLap = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(LapSeconds));
        }
        // The first poll is skipped, as the manager's time would then be from before the laps;
        // `logic` ends one value shorter than `frames`.
        if (frames > 0)
            logic.push_back(manager()->lastFrameLogicSeconds * 1000);
        ++frames;
        return std::chrono::duration<double>(now - started).count() >= Measured;
    });
    const TrackSetFigures figures{
        .fps = frames / std::chrono::duration<double>(Clock::now() - started).count(),
        .logicP99Milliseconds = BenchFigures::Percentile(logic, 99),
    };

    const AsyncResult left = NewResult();
    contexts->EnterContext(MetaStateContextType::Frontend, nullptr, left);
    until("the way back", [&] { return left->IsDone && !contexts->IsChangingContext(); });
    toys.trackSet.SetBoosterAttached(false);
    return figures;
}
