/*
 * Answers whether the portal and the booster are connected, and has the context push a connect
 * prompt when the portal is gone and no modal is open.
 */
#include "app/metastate/nimbra_portal_disconnect_listener.h"

#include "app/metastate/screen_sequence.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"

namespace Nimbra {

bool IsPortalConnected() {
    const auto hub = QXKitBehaviour::Instance();
    return hub && hub->GetPortalConnectionManager() && hub->GetPortalConnectionManager()->IsConnected();
}

bool IsBoosterConnected() {
    const auto hub = QXKitBehaviour::Instance();
    return hub && hub->BoosterConnected;
}

void NimbraPortalDisconnectListener::Update() {
    if (!EnablePortalDisconnectScanning)
        return;
    if (_screenMan->HasModals()) {
        // Once a modal shows, the request is settled; if the portal is still missing when it
        // closes, the prompt is pushed again.
        _hasPushed = false;
    } else if (!_hasPushed && !IsPortalConnected()) {
        const ScreenSequence prompt = NewSequence();
        prompt->switchContextFunction = _switchToFrontendBecauseOfPortal;
        // A refusal by a busy layer leaves this false, so the next update tries again.
        _hasPushed = _context->TransitionScreen(_screenMan->GetCurrentScreen().Get(), UIActions::PushModal,
                                                ScreenEnums::CONNECT_LOOPWAY, prompt);
    }
}

} // namespace Nimbra
