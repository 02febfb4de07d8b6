/*
 * Moves the player between screens on behalf of a context and keeps the trail that leads back. A
 * transition checks that the layers are free, raises its events, records the caller on the flow
 * stack and then asks the shared screen manager to act. Backing out pops the newest entry and
 * replays it with the action stored in it.
 */
#include "app/metastate/nimbra_meta_state_context.h"

#include "app/ui/nimbra_ui_screen_manager.h"

namespace Nimbra {

NimbraSharedMetastateContextVars& NimbraMetaStateContext::SharedVars() const {
    const auto vars = GetSharedVars<NimbraSharedMetastateContextVars>();
    if (!vars)
        ThrowAbsentReference(typeid(NimbraSharedMetastateContextVars*));
    return *vars;
}

bool NimbraMetaStateContext::TransitionScreen(const IUIScreenController* caller, UIActions action,
                                              const std::string& screen, UITransitionDataPtr data) {
    // Tested before the events and the flow stack, so a refused request leaves no trace and the
    // caller can simply ask again.
    if (!CanTransition())
        return false;
    TransitionScreenEvent();
    TransitionScreenEventData(action, screen, data);
    if (caller && action == UIActions::SetScreen) {
        // Entries that would only pop a modal lose their meaning once the whole screen is
        // replaced. With A (SetScreen) and B (PopModal) on the stack, a SetScreen asked for by B
        // drops B's modal entry and leaves A, B (SetScreen).
        RemoveFloatingEntries();
        AddToFlowStack(*caller, UIActions::SetScreen);
    } else if (caller && action == UIActions::PushModal) {
        AddToFlowStack(*caller, UIActions::PopModal);
    }
    SharedVars().ScreenManager->TransitionScreen(action, screen, std::move(data));
    return true;
}

bool NimbraMetaStateContext::TransitionScreen(const IUIScreenController* caller, UIActions action, ScreenEnums screen,
                                              UITransitionDataPtr data) {
    return TransitionScreen(caller, action, EnumName(screen), std::move(data));
}

bool NimbraMetaStateContext::CanTransition() const {
    return CanDoAction(UIActions::SetScreen) && CanDoAction(UIActions::PushModal);
}

bool NimbraMetaStateContext::CanDoAction(UIActions action) const {
    return SharedVars().ScreenManager->CanDoAction(action);
}

void NimbraMetaStateContext::WhenScreensCanChange(std::function<void()> change) {
    _pendingScreenChange.Ask([this] { return CanTransition(); }, std::move(change));
}

bool NimbraMetaStateContext::HasModals() const {
    return SharedVars().ScreenManager->HasModals();
}

void NimbraMetaStateContext::BackOutScreen() {
    BackOutScreenEvent();
    // With an empty stack the event is still raised, but no screen changes.
    if (const auto entry = PopFlowStack())
        SharedVars().ScreenManager->TransitionScreen(entry->BackAction, entry->Identifier, entry->Data);
}

bool NimbraMetaStateContext::SwitchContext(MetaStateContextType type, std::shared_ptr<MetaStateTransitionData> data) {
    return SwitchContext(EnumName(type), std::move(data));
}

void NimbraMetaStateContext::AddToFlowStack(const IUIScreenController& caller, UIActions backAction) {
    AddToFlowStack({caller.ScreenID(), caller.GetUITransitionData(), backAction});
}

std::optional<NimbraFlowTransitionData> NimbraMetaStateContext::PopFlowStack() {
    if (_flowStack.empty())
        return std::nullopt;
    NimbraFlowTransitionData top = std::move(_flowStack.back());
    _flowStack.pop_back();
    return top;
}

void NimbraMetaStateContext::ReduceFlowStackUntil(const std::string& screen) {
    // The newest match ends the loop: from A, B, C, reducing until B removes C and B and leaves A
    // on top.
    while (const auto entry = PopFlowStack()) {
        if (entry->Identifier == screen)
            break;
    }
}

void NimbraMetaStateContext::ReduceFlowStackUntil(ScreenEnums screen) {
    ReduceFlowStackUntil(EnumName(screen));
}

void NimbraMetaStateContext::RemoveFloatingEntries() {
    // Stops at the first entry of another kind, so older modal entries beneath it stay.
    while (!_flowStack.empty() && _flowStack.back().BackAction == UIActions::PopModal)
        _flowStack.pop_back();
}

} // namespace Nimbra
