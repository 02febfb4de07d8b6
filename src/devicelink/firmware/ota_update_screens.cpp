/*
 * Leads the player through a firmware update in four screens: instructions, progress, and then
 * either completion or failure. The progress screen drives the update manager and reacts to its
 * queued hub events, handling the booster before the track. While the flow is open,
 * OTAFlowInProgress stops the manager from sending queries of its own; the start screen sets it,
 * and leaving the complete or failed screen clears it. The stored last attempt tells those two
 * screens which form to show and where to go next.
 */
#include "app/core/keys.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/widgets/progress_bars.h"
#include "devicelink/firmware/ota_update_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/protocol/service.h"
#include "devicelink/sdk/ble.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

using Device = Kolo::Qelvo::Device;
using State = OTAInfo::OTAState;
using Hw = QXKitEvent::Type;

constexpr const char* PortalAttempt = "PORTAL_OTA";
// The booster and the track share one value, as they share one form of each screen.
constexpr const char* AccessoryAttempt = "TRACK_BOOSTER_OTA";
/// The instructions count as read once they are paged this far.
constexpr float LastPagePosition = 0.93f;
// Both limits are in seconds and count the time since the last step or progress report, not the
// length of the whole update.
constexpr float PreparingTimeout = 180;
constexpr float TransferTimeout = 120;

// Null while there is no hub, so callers test the result each time and do not keep it.
std::shared_ptr<OTAUpdateManager> Manager() {
    const auto hub = QXKitBehaviour::Instance();
    return hub ? hub->GetOtaUpdateManager() : nullptr;
}

bool IsUpdateRequired(Device device) {
    const auto manager = Manager();
    return manager && manager->IsUpdateRequired(device);
}

void SetFlowInProgress(bool inProgress) {
    if (const auto manager = Manager())
        manager->OTAFlowInProgress = inProgress;
}

// When no attempt has been stored, the booster and track form is chosen.
bool LastAttemptWasPortal() {
    return DataManager::global().TryGet(Keys::LAST_OTA_ATTEMPTED).value_or("") == PortalAttempt;
}

/// The four events of each device, in the manager's order.
struct DeviceEvents {
    Device device;
    Hw required, notRequired, succeeded, failed;
};

constexpr DeviceEvents EventsOf[] = {
    {Device::Portal, Hw::PortalUpdateRequired, Hw::PortalUpdateNotRequired, Hw::PortalOTASucceeded,
     Hw::PortalOTAFailed},
    {Device::Booster, Hw::BoosterUpdateRequired, Hw::BoosterUpdateNotRequired, Hw::BoosterOTASucceeded,
     Hw::BoosterOTAFailed},
    {Device::Track, Hw::TrackUpdateRequired, Hw::TrackUpdateNotRequired, Hw::TrackOTASucceeded, Hw::TrackOTAFailed},
};

// The device must have a row in the table, because the result is dereferenced without a test.
const DeviceEvents& EventsFor(Device device) {
    return *std::ranges::find(EventsOf, device, &DeviceEvents::device);
}

// Finds the device to which an event belongs, so that one handler can serve all three. The type
// must be one of those in the table, which holds for the events these handlers are registered for.
Device DeviceOf(Hw type) {
    return std::ranges::find_if(EventsOf,
                                [type](const DeviceEvents& events) {
                                    return type == events.required || type == events.notRequired ||
                                           type == events.succeeded || type == events.failed;
                                })
        ->device;
}

/// Every update screen has a form for the portal and one for the booster and track.
class OTAUpdateScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("_portalContainer", _portalContainer);
        fields.Required("_boosterTrackContainer", _boosterTrackContainer);
    }

    void SetMode(bool isPortal) const {
        _portalContainer->SetActive(isPortal);
        _boosterTrackContainer->SetActive(!isPortal);
    }

private:
    Ref<SceneObject> _portalContainer;
    Ref<SceneObject> _boosterTrackContainer;
};

/// After an update, or when it is given up: home for the portal, else the track-set play with home behind it.
void LeaveFlow(NimbraMetaStateContext& context, bool portal) {
    // Clearing comes first, so that going back from the next screen cannot lead into the update
    // screens again.
    context.ClearFlowStack();
    if (!portal)
        context.AddToFlowStack({EnumName(ScreenEnums::HOME), nullptr, UIActions::SetScreen});
    context.TransitionScreen(nullptr, UIActions::SetScreen,
                             portal ? ScreenEnums::HOME : ScreenEnums::PHYSICAL_PLAY_SELECTION);
}

} // namespace

class OTAUpdateStartScreenViewBehaviour : public OTAUpdateScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        OTAUpdateScreenViewBehaviour::Bind(fields);
        fields.Required("StartButton", StartButton);
        fields.Required("ButtonContainer", ButtonContainer);
        fields.Required("PortalScroller", PortalScroller);
        fields.Required("BoosterTrackScroller", BoosterTrackScroller);
    }

    Ref<Button> StartButton;
    Ref<SceneObject> ButtonContainer;
    Ref<ScrollView> PortalScroller;
    Ref<ScrollView> BoosterTrackScroller;
    Ref<ScrollView> ActiveScroller;
};

class OTAUpdateStartScreenController : public NimbraUIScreenController<OTAUpdateStartScreenViewBehaviour> {
public:
    void OnInitView() override {
        // A portal update takes precedence; the accessories' form is shown only when the portal
        // needs none.
        const bool portal = IsUpdateRequired(Device::Portal);
        View->SetMode(portal);
        // Update reads this scroller every frame, so it has to be chosen while the view is
        // initialised.
        View->ActiveScroller = portal ? View->PortalScroller : View->BoosterTrackScroller;
        View->ButtonContainer->SetActive(false);
    }

    void OnActivationStart() override {
        // Removing first keeps a single handler if the screen is activated more than once.
        View->StartButton->OnClick.RemoveAll(this);
        View->StartButton->OnClick.Add(this, &OTAUpdateStartScreenController::OnStartClicked);
        SetFlowInProgress(true);
    }

    // The flow flag stays set here, because the progress screen continues the flow.
    void OnDeactivationStart() override { View->StartButton->OnClick.RemoveAll(this); }

    void Update(float) override {
        // The start button appears at 93 percent of the horizontal scroll range and hides again if
        // the player pages back.
        View->ButtonContainer->SetActive(View->ActiveScroller->NormalisedPosition().x >= LastPagePosition);
    }

    void OnStartClicked() { TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::OTA_PROGRESS_SCREEN); }
};

class OTAUpdateProgressScreenViewBehaviour : public OTAUpdateScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        OTAUpdateScreenViewBehaviour::Bind(fields);
        fields.Required("ProgressBar", ProgressBar);
        fields.Required("TitleText", TitleText);
    }

    Ref<SlicedProgressBar> ProgressBar;
    Ref<Text> TitleText;
};

// Works through the required updates one device at a time. For each it queries the channel again,
// starts the transfer on the required event, and moves on or leaves when a result event arrives. A
// timer guards against a device or server that stops answering.
class OTAUpdateProgressScreenController : public NimbraUIScreenController<OTAUpdateProgressScreenViewBehaviour> {
public:
    void OnActivationStart() override {
        _activated = true;
        _timer = 0;
        _timeoutTarget = PreparingTimeout;
        _updatesToComplete = _updatesCompleted = 0;
        View->ProgressBar->TargetPercentage = 0;

        // A portal update is done alone, even if accessories need one too. With booster and track
        // both required, two updates are counted and the booster starts; the track follows when
        // the booster has finished.
        if (IsUpdateRequired(Device::Portal)) {
            _updatesToComplete = 1;
            PrepForOTACheck(Device::Portal);
            View->SetMode(true);
        } else if (IsUpdateRequired(Device::Booster)) {
            View->SetMode(false);
            _updatesToComplete = IsUpdateRequired(Device::Track) ? 2 : 1;
            PrepForOTACheck(Device::Booster);
        } else if (IsUpdateRequired(Device::Track)) {
            View->SetMode(false);
            _updatesToComplete = 1;
            PrepForOTACheck(Device::Track);
        }
    }

    void OnDeactivationStart() override {
        // A progress report or event after this point would otherwise still reach a screen that is
        // going away.
        Kolo::Ble::Events().OnOTAUpdateProgress.RemoveAll(this);
        for (const DeviceEvents& events : EventsOf)
            RemoveHandlers(events, true);
    }

    void Update(float) override {
        // The screen is updated while it comes in, before it has counted the updates to do.
        if (!_activated || _leavingFor)
            return;
        // Nothing was required on activation, so there is nothing to wait for.
        if (_updatesToComplete <= 0)
            return Leave(ScreenEnums::OTA_COMPLETE_SCREEN);
        // A negative timer means that no time-out is running.
        if (_timer < 0)
            return;
        _timer += Time::UnscaledDelta();
        if (_timer > _timeoutTarget) {
            _timer = -1;
            // Keeps the portal connected but sends the cancel command, so that a retry remains
            // possible from the failed screen.
            if (const auto manager = Manager())
                manager->HandleOTAFailed(false, true, Kolo::Error::FAILED_OTA);
            Leave(ScreenEnums::OTA_FAILED_SCREEN);
        }
    }

private:
    // The handlers are registered before the query is sent, so that its answer cannot be missed.
    // The query also takes the device out of OTARequired, which is why whether it needs an update
    // has to be read beforehand.
    void PrepForOTACheck(Device device) {
        const DeviceEvents& events = EventsFor(device);
        QXKitBehaviour::Register(events.required, this, &OTAUpdateProgressScreenController::OnReceiveFWUpdate);
        QXKitBehaviour::Register(events.notRequired, this,
                                 &OTAUpdateProgressScreenController::OnReceiveFWUpdateNotRequired);
        QXKitBehaviour::Register(events.failed, this, &OTAUpdateProgressScreenController::OnReceiveFWUpdateFailed);
        if (const auto manager = Manager())
            manager->RequestDeviceReleaseInfo(device);
        View->TitleText->SetText(Localise(Strings("OTAProgress_Preparing")));
    }

    // The fresh query has confirmed an update, so this turns from waiting for an answer to
    // following a transfer: the two answer handlers go, and the progress and success handlers
    // come.
    void OnReceiveFWUpdate(const QXKitEvent& event) {
        const Device device = DeviceOf(event.type);
        const DeviceEvents& events = EventsFor(device);
        _timer = 0;
        View->TitleText->SetText(Localise(Strings("OTAProgress_Title")));
        Kolo::Ble::Events().OnOTAUpdateProgress.RemoveAll(this);
        Kolo::Ble::Events().OnOTAUpdateProgress.Add(this, &OTAUpdateProgressScreenController::OnProgress);
        QXKitBehaviour::DeRegister(events.required, this, &OTAUpdateProgressScreenController::OnReceiveFWUpdate);
        QXKitBehaviour::DeRegister(events.notRequired, this,
                                   &OTAUpdateProgressScreenController::OnReceiveFWUpdateNotRequired);
        QXKitBehaviour::Register(events.succeeded, this, &OTAUpdateProgressScreenController::OnReceiveFWUpdateComplete);
        // Stored before the transfer starts, so that the failed screen shows the right form even
        // if the attempt fails at once.
        DataManager::global().Set(Keys::LAST_OTA_ATTEMPTED,
                                  std::string(device == Device::Portal ? PortalAttempt : AccessoryAttempt));
        if (const auto manager = Manager())
            manager->ProceedWithOTA(device);
    }

    void OnReceiveFWUpdateNotRequired(const QXKitEvent& event) {
        const Device device = DeviceOf(event.type);
        const DeviceEvents& events = EventsFor(device);
        _timer = 0;
        QXKitBehaviour::DeRegister(events.required, this, &OTAUpdateProgressScreenController::OnReceiveFWUpdate);
        QXKitBehaviour::DeRegister(events.notRequired, this,
                                   &OTAUpdateProgressScreenController::OnReceiveFWUpdateNotRequired);
        // The track is still waiting in OTARequired if it needed an update on activation; a
        // booster without one must not end the flow before the track's turn.
        if (device == Device::Booster && IsUpdateRequired(Device::Track))
            return PrepForOTACheck(Device::Track);
        Leave(ScreenEnums::OTA_COMPLETE_SCREEN);
    }

    void OnProgress(float percent) {
        if (const auto manager = Manager()) {
            for (const DeviceEvents& events : EventsOf) {
                // The report carries no device, so the progress is credited to the one whose
                // transfer is running.
                if (manager->State(events.device) == State::OTAInProgress)
                    manager->SetPercentageUpdated(events.device, percent);
            }
        }
        // Once data flows, the shorter limit applies, and each report restarts the count below.
        _timeoutTarget = TransferTimeout;
        if (_updatesToComplete > 0) {
            // Each update fills an equal share of the bar. With one of two done and the second at
            // 40 percent, the target is 0.5 + 0.2 = 0.7. The cast matters, as 1 / 2 in whole
            // numbers would give 0.
            View->ProgressBar->TargetPercentage =
                static_cast<float>(_updatesCompleted) / _updatesToComplete + percent / 100 / _updatesToComplete;
        }
        _timer = 0;
    }

    void FinishDevice(Device device) {
        Kolo::Ble::Events().OnOTAUpdateProgress.RemoveAll(this);
        _timer = -1;
        RemoveHandlers(EventsFor(device), true);
    }

    // FinishDevice stops the timer, so it is started again before the track is prepared; otherwise
    // the second wait would have no time-out.
    void OnReceiveFWUpdateComplete(const QXKitEvent& event) {
        const Device device = DeviceOf(event.type);
        ++_updatesCompleted;
        FinishDevice(device);
        if (device == Device::Booster && IsUpdateRequired(Device::Track)) {
            _timer = 0;
            return PrepForOTACheck(Device::Track);
        }
        Leave(ScreenEnums::OTA_COMPLETE_SCREEN);
    }

    void OnReceiveFWUpdateFailed(const QXKitEvent& event) {
        FinishDevice(DeviceOf(event.type));
        Leave(ScreenEnums::OTA_FAILED_SCREEN);
    }

    void RemoveHandlers(const DeviceEvents& events, bool all) {
        using C = OTAUpdateProgressScreenController;
        QXKitBehaviour::DeRegister(events.required, this, &C::OnReceiveFWUpdate);
        QXKitBehaviour::DeRegister(events.notRequired, this, &C::OnReceiveFWUpdateNotRequired);
        if (!all)
            return;
        QXKitBehaviour::DeRegister(events.succeeded, this, &C::OnReceiveFWUpdateComplete);
        QXKitBehaviour::DeRegister(events.failed, this, &C::OnReceiveFWUpdateFailed);
    }

    /// Once: a handler may still run in the frame that the screen is left. The way on waits for the screens, which
    /// cannot change while this one is still coming in.
    void Leave(ScreenEnums next) {
        _timer = -1;
        if (_leavingFor)
            return;
        // The first destination wins. After a time-out, the failed event that the manager has
        // queued may still arrive and ask to leave again, and it must not cause a second
        // transition.
        _leavingFor = next;
        WhenScreensCanChange([this, next] { TransitionScreenNoFlow(UIActions::SetScreen, next); });
    }

    // Seconds since the last sign of progress, or negative while the time-out is off.
    float _timer = -1;
    float _timeoutTarget = PreparingTimeout;
    int _updatesToComplete = 0;
    int _updatesCompleted = 0;
    bool _activated = false;
    // Set once the screen has decided where to go; from then on Update does nothing.
    std::optional<ScreenEnums> _leavingFor;
};

class OTAUpdateCompleteScreenViewBehaviour : public OTAUpdateScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        OTAUpdateScreenViewBehaviour::Bind(fields);
        fields.Required("CloseButton", CloseButton);
    }

    Ref<Button> CloseButton;
};

class OTAUpdateCompleteScreenController : public NimbraUIScreenController<OTAUpdateCompleteScreenViewBehaviour> {
public:
    void OnInitView() override {
        // Read once and kept, so that the form shown and the way out agree.
        _portal = LastAttemptWasPortal();
        View->CloseButton->OnClick.Add(this, &OTAUpdateCompleteScreenController::OnStartClicked);
        View->SetMode(_portal);
    }

    void OnDeactivationStart() override {
        View->CloseButton->OnClick.RemoveAll(this);
        // From here the manager may send its own checks again.
        SetFlowInProgress(false);
    }

    void OnStartClicked() { LeaveFlow(*_context, _portal); }

private:
    bool _portal = false;
};

class OTAUpdateFailedScreenViewBehaviour : public OTAUpdateScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        OTAUpdateScreenViewBehaviour::Bind(fields);
        fields.Required("RetryButton", RetryButton);
        fields.Required("HomeButton", HomeButton);
    }

    Ref<Button> RetryButton;
    /// Gives up, as a lost portal does.
    Ref<Button> HomeButton;
};

class OTAUpdateFailedScreenController : public NimbraUIScreenController<OTAUpdateFailedScreenViewBehaviour> {
public:
    void OnActivationStart() override {
        _portal = LastAttemptWasPortal();
        View->RetryButton->SetInteractable(true);
        View->RetryButton->OnClick.RemoveAll(this);
        View->RetryButton->OnClick.Add(this, &OTAUpdateFailedScreenController::OnRetryClicked);
        View->HomeButton->OnClick.RemoveAll(this);
        View->HomeButton->OnClick.Add(this, &OTAUpdateFailedScreenController::GiveUp);
        // Retrying needs a connected portal, so losing it while this screen is open ends the flow.
        QXKitBehaviour::Register(Hw::disconnect, this, &OTAUpdateFailedScreenController::OnPortalDisconnected);
        View->SetMode(_portal);
    }

    void OnDeactivationStart() override {
        View->RetryButton->OnClick.RemoveAll(this);
        View->HomeButton->OnClick.RemoveAll(this);
        QXKitBehaviour::DeRegister(Hw::disconnect, this, &OTAUpdateFailedScreenController::OnPortalDisconnected);
        SetFlowInProgress(false);
    }

private:
    // Puts the failed device back to OTARequired and returns to the start screen, which picks its
    // form from that state. Without a connected portal it gives up instead, and the reset there
    // discards the state just set.
    void OnRetryClicked() {
        const auto manager = Manager();
        if (manager) {
            for (const DeviceEvents& events : EventsOf) {
                const State state = manager->State(events.device);
                if (state == State::OTAFailed || state == State::FWCheckFailed) {
                    manager->SetRequired(events.device);
                    // Only the first failed device, in the order portal, booster, track, is made
                    // ready again.
                    break;
                }
            }
        }
        Kolo::Qelvo::Service::CancelOTA();
        const auto hub = QXKitBehaviour::Instance();
        const auto connection = hub ? hub->GetPortalConnectionManager() : nullptr;
        if (!connection || !connection->IsConnected())
            return GiveUp();
        // A disconnection during the transition must no longer call GiveUp, which would send the
        // player elsewhere.
        QXKitBehaviour::DeRegister(Hw::disconnect, this, &OTAUpdateFailedScreenController::OnPortalDisconnected);
        TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::OTA_START_SCREEN);
    }

    void OnPortalDisconnected(const QXKitEvent&) { GiveUp(); }

    // Resets all three devices, so that their next reports begin a new check and no failed state
    // is left to block the manager's periodic refresh.
    void GiveUp() {
        if (const auto manager = Manager()) {
            for (const Device device : OTAUpdateManager::Devices)
                manager->ResetStatus(device);
        }
        // Removed before leaving, so that a disconnection cannot start the exit a second time.
        QXKitBehaviour::DeRegister(Hw::disconnect, this, &OTAUpdateFailedScreenController::OnPortalDisconnected);
        LeaveFlow(*_context, _portal);
    }

    bool _portal = false;
};

REGISTER_SCREEN(OTAUpdateStartScreenViewBehaviour, OTAUpdateStartScreenController);
REGISTER_SCREEN(OTAUpdateProgressScreenViewBehaviour, OTAUpdateProgressScreenController);
REGISTER_SCREEN(OTAUpdateCompleteScreenViewBehaviour, OTAUpdateCompleteScreenController);
REGISTER_SCREEN(OTAUpdateFailedScreenViewBehaviour, OTAUpdateFailedScreenController);

} // namespace Nimbra
