#pragma once

#include "app/metastate/nimbra_portal_disconnect_listener.h"

namespace Nimbra {

/// The play context of the portal's mini-games.
class PortalArcadeMetaStateContext : public NimbraMetaStateContext {
public:
    /// Asks for the portal again when it drops; the slide show before a first play switches it on.
    NimbraPortalDisconnectListener* PortalDisconnectListener() const { return _portalDisconnectListener.get(); }

protected:
    std::unique_ptr<NimbraPortalDisconnectListener> _portalDisconnectListener;
};

} // namespace Nimbra
