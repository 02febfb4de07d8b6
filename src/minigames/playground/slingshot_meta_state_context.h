#pragma once

#include "app/metastate/nimbra_meta_state_context.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Nimbra {

struct QXKitEvent;

/// The slingshot playground's play context, over its own scene, with automatic physics on while it lasts. Nothing in
/// the game's menus leads here; it is entered by its identifier alone.
class SlingshotMetaStateContext : public NimbraMetaStateContext {
public:
    static constexpr const char* SceneName = "Slingshot";

    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;

    void SwitchToFrontend();
    void SwitchToFrontendBecauseOfPortal();

private:
    void OnPortalDisconnected(const QXKitEvent& event);
    void OnPortalConnected(const QXKitEvent& event);

    Ref<Camera> _mainCamera;
};

} // namespace Nimbra
