/*
 * Shows live free-play readings and handles the way out. The controller subscribes to the track
 * manager's events when its view is set up and unsubscribes when deactivation starts. In between,
 * events set the speed and lap sliders and play sounds, while the engine speed is polled on each
 * update. Leaving, by the back button or by a yes to the unscanned-car question, runs through
 * OnBackButton, which sends the session's figures and then asks the context to switch. The flag
 * _endTriggered makes that happen once.
 */
#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/ui/graphics.h"
#include "loopway/freeplay/free_play_meta_state_context.h"
#include "loopway/loopway_manager_behaviour.h"
#include "minigames/widgets/slider_view_behaviour.h"

namespace Loopway {
namespace {

/// The free-play screen: the booster's engine speed, the speed of the last car through the gates and the time of
/// the last lap, over the built track.
class FreePlayViewBehaviour : public UIScreenViewBehaviour {
public:
    // The three sliders are required because the controller uses them without a null check. The
    // glow and spinner objects may be absent, which Show allows for.
    void Bind(Fields& fields) override {
        fields.Required("RPMSlider", RPMSlider);
        fields.Required("LapTimeSlider", LapTimeSlider);
        fields.Required("SpeedSlider", SpeedSlider);
        fields.Optional("RPMBlueGlow", RPMBlueGlow);
        fields.Optional("RPMRedGlow", RPMRedGlow);
        fields.Optional("RPMSpinner", RPMSpinner);
        fields.Optional("RPMRedLine", RPMRedLine);
        fields.Optional("HowToBuild", HowToBuild);
        fields.Optional("OrientationText", OrientationText);
        fields.Optional("OnCorrectPiece", OnCorrectPiece);
        fields.Optional("OnRemovePiece", OnRemovePiece);
        fields.Optional("OnLapComplete", OnLapComplete);
        fields.Optional("OnPortalConnected", OnPortalConnected);
        fields.Optional("OnPortalDisconnected", OnPortalDisconnected);
    }

    Ref<SliderViewBehaviour> RPMSlider;
    Ref<SliderViewBehaviour> LapTimeSlider;
    Ref<SliderViewBehaviour> SpeedSlider;
    Ref<SceneObject> RPMBlueGlow;
    Ref<SceneObject> RPMRedGlow;
    Ref<SceneObject> RPMSpinner;
    // Inclusive: at 3000 the gauge is red, at 2999 it is still blue.
    float RPMRedLine = 3000;
    Ref<SceneObject> HowToBuild;
    Ref<Text> OrientationText;
    std::string OnCorrectPiece = "event:/Loopway/Correct_Track";
    std::string OnRemovePiece = "event:/Loopway/Remove_Piece";
    std::string OnLapComplete = "event:/Slingshot/BlueFlashLaunch";
    std::string OnPortalConnected = "event:/UI/UI_Next_Button";
    std::string OnPortalDisconnected = "event:/UI/UI_Next_Button";
};

class FreePlayScreenController : public NimbraUIScreenController<FreePlayViewBehaviour, FreePlayMetaStateContext> {
protected:
    using C = FreePlayScreenController;

    // ScreenEntered makes the manager rebuild the track, so the lap, piece and scan handlers are
    // added before it and hear what it raises. The booster handlers are added after it, so a
    // booster event raised during that call plays no sound here.
    void OnInitView() override {
        _manager = LoopwayManagerBehaviour::Instance();
        if (_manager) {
            LoopwayManagerBehaviour& manager = *_manager;
            manager.LapComplete.Add(this, &C::OnLapCompleted);
            manager.LapStarted.Add(this, &C::OnLapStarted);
            manager.TrackPiecesAdded.Add(this, &C::OnPieceAttached);
            manager.TrackPiecesRemoved.Add(this, &C::OnPieceRemoved);
            manager.CarScanned.Add(this, &C::CarScanned);
            manager.ScreenEntered();
            manager.BoosterAttached.Add(this, &C::OnBoosterAttached);
            manager.BoosterDetached.Add(this, &C::OnBoosterDetached);
        }
        View->RPMSlider->SetGoal(0, 5000);
    }

    // The listener looks for a dropped portal just while this screen is active;
    // OnDeactivationStart turns that off again.
    void OnActivationEnd() override {
        SetBackFunction([this] { OnBackButton(); });
        if (NimbraPortalDisconnectListener* listener = Listener())
            listener->EnablePortalDisconnectScanning = true;
    }

    // Undoes OnActivationEnd and OnInitView. A handler added there needs its Remove here, or the
    // manager would go on calling a screen that has left. OnStateExiting comes last, so what the
    // manager tears down no longer reaches this screen.
    void OnDeactivationStart() override {
        if (NimbraPortalDisconnectListener* listener = Listener())
            listener->EnablePortalDisconnectScanning = false;
        SetBackFunction(nullptr);
        if (_manager) {
            LoopwayManagerBehaviour& manager = *_manager;
            manager.LapComplete.Remove(this, &C::OnLapCompleted);
            manager.LapStarted.Remove(this, &C::OnLapStarted);
            manager.TrackPiecesAdded.Remove(this, &C::OnPieceAttached);
            manager.TrackPiecesRemoved.Remove(this, &C::OnPieceRemoved);
            manager.CarScanned.Remove(this, &C::CarScanned);
            manager.BoosterAttached.Remove(this, &C::OnBoosterAttached);
            manager.BoosterDetached.Remove(this, &C::OnBoosterDetached);
            manager.OnStateExiting();
        }
    }

    void Update(float) override { RecordRPM(); }

private:
    // Null when there is no context or when the context has not been entered or has already been
    // left, so callers test it before use.
    NimbraPortalDisconnectListener* Listener() const {
        const Ref<FreePlayMetaStateContext> context = Context();
        return context ? context->PortalDisconnectListener() : nullptr;
    }

    // Polled rather than driven by an event. The three lights exclude each other: at or below the
    // gauge's MinFill the spinner shows, from RPMRedLine up the red glow, and in between the blue
    // one. With MinFill at 0, a reading of 0 gives the spinner, 1500 blue and 3200 red.
    void RecordRPM() {
        const Ref<LoopwayPortalOutput> bridge = LoopwayPortalOutput::Instance();
        if (!bridge)
            return;
        const float rpm = static_cast<float>(bridge->RPM);
        SliderViewBehaviour& gauge = *View->RPMSlider;
        const bool idle = rpm <= gauge.MinFill;
        // Idle is ruled out first, so a red line set at or below MinFill cannot light the spinner
        // and the red glow together.
        const bool red = !idle && rpm >= View->RPMRedLine;
        Show(View->RPMSpinner, idle);
        Show(View->RPMRedGlow, red);
        Show(View->RPMBlueGlow, !idle && !red);
        gauge.SetCurrent(rpm);
    }

    static void Show(const Ref<SceneObject>& object, bool shown) {
        if (object)
            object->SetActive(shown);
    }

    // Clears the lap time as well, so a time from an earlier lap does not stand beside the
    // did-not-finish mark.
    void ShowDidNotFinish() {
        View->SpeedSlider->ShowCheatDNF();
        View->LapTimeSlider->SetCurrent(0);
    }

    void OnLapStarted(const std::string&, int, float Speed, bool CheatDetected) {
        if (CheatDetected)
            ShowDidNotFinish();
        else
            RecordSpeed(Speed);
    }

    /// A crawl through the gates, at a mile an hour or less, leaves the last speed shown.
    void RecordSpeed(float speed) {
        // Strictly above 1: a reading of 1 changes nothing, 1.5 is shown.
        if (speed > 1)
            View->SpeedSlider->SetCurrent(speed);
    }

    // A lap flagged as a cheat returns before the sound, so it gets neither the fanfare nor a
    // time.
    void OnLapCompleted(const std::string&, float Time, float, int, bool CheatDetected) {
        if (CheatDetected) {
            ShowDidNotFinish();
            return;
        }
        AudioManagerUISound::PlayUISound(View->OnLapComplete);
        View->LapTimeSlider->SetCurrent(Time);
    }

    void OnPieceAttached() { AudioManagerUISound::PlayUISound(View->OnCorrectPiece); }
    void OnPieceRemoved() { AudioManagerUISound::PlayUISound(View->OnRemovePiece); }
    void OnBoosterAttached() { AudioManagerUISound::PlayUISound(View->OnPortalConnected); }
    void OnBoosterDetached() { AudioManagerUISound::PlayUISound(View->OnPortalDisconnected); }

    void CarScanned(const std::string& uid) {
        // Once the player has chosen to leave, another car asks nothing more; and the player may answer after the
        // screen has gone.
        if (_endTriggered)
            return;
        // The captured Ref is tested when the answer arrives, which may be long after this call.
        // Just a yes does something; the null stands for doing nothing on a no.
        LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(
            uid,
            [self = Ref<FreePlayScreenController>(this)] {
                if (self)
                    self->OnBackButton();
            },
            nullptr);
    }

    // Sends the session's figures, then switches context. The switch does not wait for a reply,
    // and it still happens when there is no manager or no backend; without a manager the request
    // carries no figures.
    void OnBackButton() {
        if (_endTriggered)
            return;
        // Set before any other work, so a second press, or a yes to a question still open, cannot
        // send the request twice.
        _endTriggered = true;
        RequestMiniGameEnd request;
        if (_manager) {
            // Two levels: for each car, each named figure is copied under the same key.
            for (const auto& [car, stats] : _manager->FreePlayCarStats) {
                auto& values = request.carStats[car];
                for (const auto& [key, value] : stats)
                    values[key] = value;
            }
            for (const auto& [key, value] : _manager->SessionPlayerStats)
                request.playerStats[key] = value;
        }
        if (const Ref<BackendManager> backend = ApplicationBehaviour::BackendManager())
            backend->Send(request, BackendManager::DefaultTimeoutMillis);
        if (const Ref<FreePlayMetaStateContext> context = Context())
            context->SwitchToFrontend();
    }

    Ref<LoopwayManagerBehaviour> _manager;
    // Never reset, so a controller can end free play once.
    bool _endTriggered = false;
};

} // namespace

REGISTER_SCREEN(FreePlayViewBehaviour, FreePlayScreenController);

} // namespace Loopway
