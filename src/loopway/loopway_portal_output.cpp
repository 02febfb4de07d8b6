#include "loopway/loopway_portal_output.h"

namespace Loopway {
namespace {

/// The bridge that woke last, of the running game.
struct LatestBridge {
    Ref<LoopwayPortalOutput> bridge;
};

} // namespace

Ref<LoopwayPortalOutput> LoopwayPortalOutput::Instance() {
    return Global<LatestBridge>().bridge;
}

} // namespace Loopway

namespace Loopway {
void LoopwayPortalOutput::Bind(Fields&) {}
void LoopwayPortalOutput::OnAwake() {}
void LoopwayPortalOutput::OnStart() {}
void LoopwayPortalOutput::OnDestroy() {}
} // namespace Loopway
