#include "loopway/loopway_manager_behaviour.h"

#include "content/assets/asset_manager_context.h"
#include "loopway/pieces/loopway_piece_behaviour.h"

namespace Loopway {
namespace {

/// The manager made last, of the running game.
struct LatestManager {
    Ref<LoopwayManagerBehaviour> manager;
};

} // namespace

Ref<LoopwayManagerBehaviour> LoopwayManagerBehaviour::Instance() {
    return Global<LatestManager>().manager;
}

} // namespace Loopway

namespace Loopway {
LoopwayManagerBehaviour::LoopwayManagerBehaviour() = default;
LoopwayManagerBehaviour::~LoopwayManagerBehaviour() = default;
void LoopwayManagerBehaviour::Bind(Fields&) {}
void LoopwayManagerBehaviour::OnAwake() {}
void LoopwayManagerBehaviour::OnStart() {}
void LoopwayManagerBehaviour::OnUpdate() {}
void LoopwayManagerBehaviour::OnApplicationFocus(bool) {}
void LoopwayManagerBehaviour::OnDestroy() {}
} // namespace Loopway
