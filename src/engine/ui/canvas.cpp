/*
 * Registers the canvas components and lets a group block its object's input while either of its
 * two flags is off.
 */
#include "engine/ui/canvas.h"

namespace Engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Raycaster);
REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::SetInteractable(bool interactable) {
    _interactable = interactable;
    GetObject().SetInputBlockedBy(*this, !_interactable || !_blocksRaycasts);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    _blocksRaycasts = blocks;
    SetInteractable(_interactable);
}

} // namespace Engine
