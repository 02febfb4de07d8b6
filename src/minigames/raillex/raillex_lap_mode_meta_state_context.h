#pragma once

#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "backend/features/feature_toggle_service.h"
#include "minigames/raillex/raillex_race_mode_results.h"

namespace Nimbra {

/// The lap race on a built track: its screens share the lap count chosen, the final standings and the watch on the
/// portal. It lives for the whole run and is also the switchable race-mode feature.
class RaillexLapModeMetaStateContext : public NimbraMetaStateContext, public ITogglableFeature {
public:
    RaillexLapModeMetaStateContext();

    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;

    Features FeatureId() const override { return Features::RaceMode; }
    bool IsEnabled() const override { return _isEnabled; }
    void EnableFeature() override { _isEnabled = true; }
    void DisableFeature() override { _isEnabled = false; }

    void Cleanup();
    void SwitchToFrontendRaceway();
    void SwitchToFrontendOldPortalArcade();
    void SwitchToFrontend();
    /// The raceway menu when it is switched on now, else the older arcade menu.
    void SwitchToMenuLeft();

    /// Absent outside the context.
    NimbraPortalDisconnectListener* PortalDisconnectListener() const { return _portalDisconnectListener.get(); }
    void SetPortalDisconnectScanning(bool enabled) const;

    /// The final standings, in order, from the race to the result screen.
    std::vector<RaillexRaceResult> RaceResults;
    int TargetLapsForRace = 0;
    /// The setup screen loads its default once per visit, so that playing again keeps the last choice.
    bool ShouldResetTargetLaps = true;

private:
    std::unique_ptr<NimbraPortalDisconnectListener> _portalDisconnectListener;
    bool _isEnabled = false;
};

} // namespace Nimbra
