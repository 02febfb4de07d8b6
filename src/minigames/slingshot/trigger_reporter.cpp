/*
 * On waking, makes the colliders of its own object triggers and leaves those of its children
 * unchanged.
 */
#include "minigames/slingshot/trigger_reporter.h"

namespace Nimbra {

REGISTER_COMPONENT(TriggerReporter);

void TriggerReporter::OnAwake() {
    for (const Ref<Collider>& collider : GetObject().GetComponentsInChildren<Collider>(true)) {
        if (&collider->GetObject() == &GetObject())
            collider->isTrigger = true;
    }
}

} // namespace Nimbra
