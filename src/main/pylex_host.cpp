/*
 * Waits, frame by frame, until the app has booted and can change screens, then hands the window
 * over, creates the game and starts its initialisation as a routine. Updates and quit are
 * forwarded as soon as the game exists, even while that routine is still running. Destruction
 * returns the back key to the app.
 */
#include "main/pylex_host.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "engine/scene/scene_object.h"
#include "pylex/core/pylex_game.h"
#include "pylex/ui/pylex_message_box.h"

namespace Main {

using namespace Engine;

PylexHostBehaviour::PylexHostBehaviour() = default;
PylexHostBehaviour::~PylexHostBehaviour() = default;

Ref<PylexHostBehaviour> PylexHostBehaviour::Create() {
    const Ref<SceneObject> object = SceneObject::Create("PylexHost");
    object->KeepAcrossScenes();
    return object->AddComponent<PylexHostBehaviour>();
}

void PylexHostBehaviour::OnUpdate() {
    if (!_started) {
        const auto app = Nimbra::ApplicationBehaviour::Instance();
        const auto screens = Nimbra::ApplicationBehaviour::ScreenManager();
        // The app's last screen may still be on its way in when boot ends; the window is handed over once it is.
        if (app && app->HasBootFinished() && screens && screens->CanDoAction(Nimbra::UIActions::SetScreen)) {
            // The callback can be asked for boxes before the game exists, as it is handed over
            // first; Boxes() then answers with an empty tally.
            screens->HandOver(
                [host = Ref<PylexHostBehaviour>(this)] { return host ? host->Boxes() : Nimbra::BoxTally{}; });
            _started = true;
            _game = std::make_unique<Pylex::PylexGame>();
            app->HandBackKeyOver(true);
            Nimbra::RoutineRunner::StartRoutine(Start());
        }
        // The frame that creates the game does not tick it; its first Update() comes with the next
        // frame.
        return;
    }
    if (_game)
        _game->Update();
}

Nimbra::BoxTally PylexHostBehaviour::Boxes() const {
    const Pylex::PylexMessageBoxManager* boxes = _game ? _game->MessageBoxManager() : nullptr;
    return boxes ? Nimbra::BoxTally{boxes->ShownCount(), boxes->IsBoxUp()} : Nimbra::BoxTally{};
}

Routine PylexHostBehaviour::Start() {
    // PostInit() begins only after Init() has run to its end, so the two must stay in this order.
    co_await _game->Init(Nimbra::ApplicationBehaviour::UiScreenViewManagerBehaviour());
    co_await _game->PostInit(Nimbra::ApplicationBehaviour::AssetManager());
}

void PylexHostBehaviour::OnLateUpdate() {
    if (_game)
        _game->AfterFrameUpdate();
}

void PylexHostBehaviour::OnApplicationPause(bool paused) {
    // A pause change that comes before initialisation has ended is dropped, not kept for later.
    if (_game && _game->Inited())
        Nimbra::RoutineRunner::StartRoutine(_game->OnAppPauseChanged(paused));
}

void PylexHostBehaviour::OnApplicationQuit() {
    if (_game)
        _game->OnAppQuit();
}

void PylexHostBehaviour::OnDestroy() {
    if (const auto app = Nimbra::ApplicationBehaviour::Instance())
        app->HandBackKeyOver(false);
}

} // namespace Main
