#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "backend/features/feature_toggle_service.h"

namespace Nimbra {
class NimbraPortalDisconnectListener;
}

namespace Loopway {
using namespace Nimbra;

class AgileChallengeManager;

/// The play context of agile mode: any track built around the portal, then driven, with rotating challenges.
class AgileModeMetaStateContext : public NimbraMetaStateContext {
public:
    AgileModeMetaStateContext();
    ~AgileModeMetaStateContext() override;

    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;

    /// Back to the front end, one step back from where agile mode was chosen.
    void SwitchToFrontend();
    /// Back to the physical-play hub, when the player gives up on a portal that dropped.
    void SwitchToFrontendBecauseOfPortal();

    /// Absent outside the context.
    NimbraPortalDisconnectListener* PortalDisconnectListener() const { return _portalDisconnectListener.get(); }
    /// Found on entry.
    Ref<AgileChallengeManager> ChallengeManager;

private:
    std::unique_ptr<NimbraPortalDisconnectListener> _portalDisconnectListener;
    /// Registered from boot, so that the catalogue switches the feature.
    AgileModeToggleClass _toggleClass;
};

} // namespace Loopway
