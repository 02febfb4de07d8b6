/*
 * Puts the portal's events on screen as they arrive. QXKitBehaviour calls a controller handler,
 * which passes the event's data to a view setter, and the setter picks the wording and the colour.
 * The other direction is the mode button: its click goes through the view's event to the
 * controller, which changes the hub and then refreshes the label. The controller holds no state of
 * its own, and the view's is the countdown that clears an old drive-by. The handlers are
 * registered after the view has its first values and removed when the view is torn down.
 */
#include "pylex/ui/pylex_debug_portal_events_screen.h"

#include "devicelink/hub/portal_connection_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Pylex {

namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Green{0.32f, 0.91f, 0.48f, 1};
constexpr Color Magenta{1, 0.18f, 0.59f, 1};
constexpr Color Cyan{0.1f, 0.89f, 0.82f, 1};

} // namespace

void PylexDebugPortalEventsScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_switchModes", _switchModes);
    fields.Required("_connectedText", _connectedText);
    fields.Required("_connectedImage", _connectedImage);
    fields.Required("_modeText", _modeText);
    fields.Required("_modeImage", _modeImage);
    fields.Required("_carOnPortalText", _carOnPortalText);
    fields.Required("_carOnPortalImage", _carOnPortalImage);
    fields.Required("_carDriveByText", _carDriveByText);
    fields.Required("_carDriveByImage", _carDriveByImage);
    fields.Required("_infraredGateAImage", _infraredGateAImage);
    fields.Required("_infraredGateBImage", _infraredGateBImage);
    fields.Optional("_logText", _logText);
}
REGISTER_SCREEN(PylexDebugPortalEventsScreenViewBehaviour, PylexDebugPortalEventsScreenController);

void PylexDebugPortalEventsScreenViewBehaviour::OnCreated() {
    _switchModes->OnClick.Add(this, [this] { OnSwitchModesButtonPressed(); });
}

// Zero or less means that no drive-by is showing, so the reset runs once for each one shown. With
// 2.0 seconds set and frames of 0.5, the fourth frame brings the timer to zero and clears the
// display.
void PylexDebugPortalEventsScreenViewBehaviour::OnUpdate() {
    if (_carDriveByCountdownTimer <= 0)
        return;
    _carDriveByCountdownTimer -= Time::UnscaledDelta();
    if (_carDriveByCountdownTimer <= 0)
        ResetCaDriveBy();
}

// The text may be null and is then skipped, but the image must be bound.
void PylexDebugPortalEventsScreenViewBehaviour::Show(const Ref<Text>& text, const Ref<Image>& image,
                                                     std::string message, Color color) {
    if (text)
        text->SetText(std::move(message));
    image->SetColor(color);
}

void PylexDebugPortalEventsScreenViewBehaviour::SetMode(bool fast) {
    Show(_modeText, _modeImage, fast ? "FAST MODE" : "PORTAL MODE", fast ? Magenta : Cyan);
}

void PylexDebugPortalEventsScreenViewBehaviour::SetConnected(bool connected) {
    Show(_connectedText, _connectedImage, connected ? "CONNECTED" : "DISCONNECTED", connected ? Green : White);
}

// An apn below 1 means no car, whatever the uid says, which is why clearing the display is done
// with 0 and an empty uid.
void PylexDebugPortalEventsScreenViewBehaviour::SetCarOnPortal(int64_t apn, const std::string& uid) {
    if (apn < 1)
        Show(_carOnPortalText, _carOnPortalImage, "NO CAR ON PORTAL", White);
    else
        Show(_carOnPortalText, _carOnPortalImage, fmt::format("APN: {}\n UID: {}", apn, uid), Green);
}

void PylexDebugPortalEventsScreenViewBehaviour::ResetCaDriveBy() {
    Show(_carDriveByText, _carDriveByImage, "NO DRIVE BY", White);
    // Zeroing matters when the last frame overshot, say to -0.01, and when a reset comes while
    // time is still left.
    _carDriveByCountdownTimer = 0;
}

void PylexDebugPortalEventsScreenViewBehaviour::TriggerCaDriveBy(const std::string& uid) {
    Show(_carDriveByText, _carDriveByImage, uid.empty() ? "UID: (none - DCC)" : "UID: " + uid, Green);
    // A second car within the time replaces the first and gets the full time again, as the
    // countdown is set and not added to.
    _carDriveByCountdownTimer = DriveByShownSeconds;
}

void PylexDebugPortalEventsScreenViewBehaviour::SetInfraredGateA(bool blocked) {
    _infraredGateAImage->SetColor(blocked ? Green : White);
}

void PylexDebugPortalEventsScreenViewBehaviour::SetInfraredGateB(bool blocked) {
    _infraredGateBImage->SetColor(blocked ? Green : White);
}

void PylexDebugPortalEventsScreenController::OnInitView() {
    View->OnSwitchModesButtonPressed.Add(this, &PylexDebugPortalEventsScreenController::SwitchModes);
    // The handlers tell only of later changes, so the mode and the connection are read from the
    // hub here. Without a hub the view shows portal mode and disconnected. The car and the gates
    // start as empty and wait for their first event.
    const auto hub = QXKitBehaviour::Instance();
    const auto connection = hub ? hub->GetPortalConnectionManager() : Ref<PortalConnectionManager>();
    View->SetMode(hub && hub->ShouldBeInFastMode());
    View->SetConnected(connection && connection->IsConnected());
    View->SetCarOnPortal(0, {});
    View->ResetCaDriveBy();
    View->SetInfraredGateA(false);
    View->SetInfraredGateB(false);
    Handlers(true);
}

void PylexDebugPortalEventsScreenController::OnDeInitView() {
    Handlers(false);
}

// One list serves both directions, so a handler added here is also removed. Were one left
// registered, its events would go on reaching this controller after OnDeInitView.
void PylexDebugPortalEventsScreenController::Handlers(bool registering) {
    using Type = QXKitEvent::Type;
    using Self = PylexDebugPortalEventsScreenController;
    const auto each = [&](Type type, auto method) {
        if (registering)
            QXKitBehaviour::Register(type, this, method);
        else
            QXKitBehaviour::DeRegister(type, this, method);
    };
    each(Type::connect, &Self::Connected);
    each(Type::disconnect, &Self::Disconnected);
    each(Type::carOnPortal, &Self::CarOnPortal);
    each(Type::carOffPortal, &Self::CarOffPortal);
    each(Type::carDriveBy, &Self::CarDriveBy);
    each(Type::InfraredGateABlocked, &Self::GateABlocked);
    each(Type::InfraredGateAUnblocked, &Self::GateAUnblocked);
    each(Type::InfraredGateBBlocked, &Self::GateBBlocked);
    each(Type::InfraredGateBUnblocked, &Self::GateBUnblocked);
}

void PylexDebugPortalEventsScreenController::SwitchModes() {
    const auto hub = QXKitBehaviour::Instance();
    if (!hub)
        return;
    hub->SetShouldBeInFastMode(!hub->ShouldBeInFastMode());
    // Reads the mode back from the hub, so the label shows what the hub now holds and not merely
    // what was asked for.
    View->SetMode(hub->ShouldBeInFastMode());
}

void PylexDebugPortalEventsScreenController::Connected(const QXKitEvent&) {
    View->SetConnected(true);
}

void PylexDebugPortalEventsScreenController::Disconnected(const QXKitEvent&) {
    View->SetConnected(false);
}

void PylexDebugPortalEventsScreenController::CarOnPortal(const QXKitEvent& event) {
    View->SetCarOnPortal(event.apn, event.id);
}

void PylexDebugPortalEventsScreenController::CarOffPortal(const QXKitEvent&) {
    View->SetCarOnPortal(0, {});
}

void PylexDebugPortalEventsScreenController::CarDriveBy(const QXKitEvent& event) {
    View->TriggerCaDriveBy(event.id);
}

} // namespace Pylex
