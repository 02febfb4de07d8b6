/*
 * Turns the first event that reports a required update into a message box, followed by a move to a
 * frontend screen. Listening is one-shot: the handler deregisters from all the types before it
 * starts the prompt, so further events open no second box until listening is started again.
 */
#include "app/core/application_behaviour.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "frontend/context/frontend_transition_data.h"

namespace Nimbra {

constexpr std::array UpdateRequiredEvents{QXKitEvent::Type::PortalUpdateRequired,
                                          QXKitEvent::Type::BoosterUpdateRequired,
                                          QXKitEvent::Type::TrackUpdateRequired};

void NimbraUIScreenManager::StartListenToOTAUpdates() {
    // Drops earlier registrations first, so that a repeated start does not leave the handler
    // registered twice.
    StopListeningToOTAUpdates();
    for (const QXKitEvent::Type type : UpdateRequiredEvents)
        QXKitBehaviour::Register(type, this, &NimbraUIScreenManager::OnUpdateRequired);
}

void NimbraUIScreenManager::StopListeningToOTAUpdates() {
    for (const QXKitEvent::Type type : UpdateRequiredEvents)
        QXKitBehaviour::DeRegister(type, this, &NimbraUIScreenManager::OnUpdateRequired);
}

void NimbraUIScreenManager::OnUpdateRequired(const QXKitEvent& event) {
    StopListeningToOTAUpdates();
    // The routine runs on after this call, so it takes a plain bool instead of the event
    // reference.
    RoutineRunner::StartRoutine(PromptForUpdate(event.type == QXKitEvent::Type::PortalUpdateRequired));
}

Routine NimbraUIScreenManager::PromptForUpdate(bool forPortal) {
    co_await UIMessageBox::Show(MessageBoxType::Ok, Strings("GENUI_OTA_Title"), Strings("GENUI_OTA_Body"));
    // A portal update leads to `HOME`, a booster or track update to `PHYSICAL_PLAY_SELECTION`.
    const ScreenEnums target = forPortal ? ScreenEnums::HOME : ScreenEnums::PHYSICAL_PLAY_SELECTION;

    // Looked up after the wait, because the context may change while the box is open.
    const Ref<NimbraMetaStateContextManager> contexts = ApplicationBehaviour::NimbraMetaStateManager();
    // Within the frontend a change of screen is enough; from elsewhere the context is entered with
    // the target in its transition data.
    if (contexts->IsCurrentContext(MetaStateContextType::Frontend)) {
        TransitionScreen(UIActions::SetScreen, target);
        co_return;
    }
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For();
    data->ScreenForReturn = target;
    contexts->EnterContext(MetaStateContextType::Frontend, data);
}

} // namespace Nimbra
