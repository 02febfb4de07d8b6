/*
 * Runs the lap race as an app context and routes the player back to a front-end menu. Entering
 * creates the portal listener with a way back chosen at that moment, Update drives it, and leaving
 * clears the race data that the screens share. The SwitchTo methods start from the same transition
 * data and differ in which screen or origin they add to it.
 */
#include "minigames/raillex/raillex_lap_mode_meta_state_context.h"

#include "app/core/loading_screen_transition_data.h"
#include "frontend/context/frontend_transition_data.h"

namespace Nimbra {

REGISTER_CONTEXT(RaillexLapMode, RaillexLapModeMetaStateContext);

namespace {

bool RacewayMenuEnabled() {
    return FeatureToggleService::Instance().IsFeatureEnabled(Features::RacewayMenu);
}

std::shared_ptr<FrontendTransitionData> BackToFrontend() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    return data;
}

} // namespace

// Registers as a feature on construction, so the toggle can be set before the context is ever
// entered.
RaillexLapModeMetaStateContext::RaillexLapModeMetaStateContext() {
    FeatureToggleService::PreRegister(Ref<ITogglableFeature>(this));
}

Routine RaillexLapModeMetaStateContext::EnterContextRoutine(AsyncResult result) {
    // A portal lost mid-race leads back to the menu that was on when the race began.
    const std::function<void()> back = RacewayMenuEnabled()
                                           ? std::function<void()>([this] { SwitchToFrontendRaceway(); })
                                           : [this] { SwitchToFrontendOldPortalArcade(); };
    // The listener keeps the callback chosen above, so switching the raceway menu during a race
    // does not change where a lost portal leads. SwitchToMenuLeft, by contrast, asks the toggle at
    // each call.
    _portalDisconnectListener = std::make_unique<NimbraPortalDisconnectListener>(Ref<NimbraMetaStateContext>(this),
                                                                                 SharedVars().ScreenManager, back);
    result->SetSuccess();
    co_return;
}

Routine RaillexLapModeMetaStateContext::ExitContextRoutine(AsyncResult result) {
    Cleanup();
    result->SetSuccess();
    co_return;
}

void RaillexLapModeMetaStateContext::Update(float /*dt*/) {
    if (_portalDisconnectListener)
        _portalDisconnectListener->Update();
}

// Leaves the next visit with no standings, no lap target and a setup screen that loads its default
// again.
void RaillexLapModeMetaStateContext::Cleanup() {
    RaceResults.clear();
    ClearFlowStack();
    TargetLapsForRace = 0;
    ShouldResetTargetLaps = true;
}

// Does nothing before the first entry, when there is no listener yet.
void RaillexLapModeMetaStateContext::SetPortalDisconnectScanning(bool enabled) const {
    if (_portalDisconnectListener)
        _portalDisconnectListener->EnablePortalDisconnectScanning = enabled;
}

void RaillexLapModeMetaStateContext::SwitchToFrontendRaceway() {
    const auto data = BackToFrontend();
    data->ScreenForReturn = ScreenEnums::RACEWAY_MENU;
    SwitchContext(MetaStateContextType::Frontend, data);
}

void RaillexLapModeMetaStateContext::SwitchToFrontendOldPortalArcade() {
    const auto data = BackToFrontend();
    data->ScreenForReturn = ScreenEnums::OLD_PORTAL_ARCADE_GAME_MODES;
    SwitchContext(MetaStateContextType::Frontend, data);
}

// Names the context being left rather than a screen to open, unlike the two switches above.
void RaillexLapModeMetaStateContext::SwitchToFrontend() {
    const auto data = BackToFrontend();
    data->ReturningFrom = MetaStateContextType::RaillexLapMode;
    SwitchContext(MetaStateContextType::Frontend, data);
}

void RaillexLapModeMetaStateContext::SwitchToMenuLeft() {
    if (RacewayMenuEnabled())
        SwitchToFrontendRaceway();
    else
        SwitchToFrontendOldPortalArcade();
}

} // namespace Nimbra
