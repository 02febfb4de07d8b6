#pragma once

#include "app/metastate/nimbra_meta_state_context.h"

namespace Nimbra {

/// False too while the hardware hub has not started.
bool IsPortalConnected();
/// Whether the portal reports the booster attached; false too while the hardware hub has not started.
bool IsBoosterConnected();

/// Asks the player to connect the portal again when it drops during play. Its context updates it each frame.
class NimbraPortalDisconnectListener {
public:
    /// The action runs when the player gives up on the portal.
    NimbraPortalDisconnectListener(Ref<NimbraMetaStateContext> context, Ref<NimbraUIScreenManager> screens,
                                   std::function<void()> switchToFrontend)
        : _context(std::move(context)),
          _screenMan(std::move(screens)),
          _switchToFrontendBecauseOfPortal(std::move(switchToFrontend)) {}

    void Update();

    bool EnablePortalDisconnectScanning = false;

private:
    Ref<NimbraMetaStateContext> _context;
    Ref<NimbraUIScreenManager> _screenMan;
    std::function<void()> _switchToFrontendBecauseOfPortal;
    /// The prompt has been asked for but is not showing yet.
    bool _hasPushed = false;
};

} // namespace Nimbra
