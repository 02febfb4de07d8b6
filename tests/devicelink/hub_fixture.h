#pragma once

#include "platform/encoding.h"
#include "sandbox/releases/release_service.h"
#include "sandbox/toys/toys.h"
#include "support/game_fixture.h"
#include "support/hardware_event_log.h"

namespace Testing {

/// The hardware hub by itself, with the simulated toys and the release service.
class HubTest : public GameTest {
protected:
    using Type = Nimbra::QXKitEvent::Type;

    void SetUp() override {
        GameTest::SetUp();
        log.emplace();
        CreateHub();
    }

    void CreateHub() {
        hub = SceneObject::Create("Hub")->AddComponent<Nimbra::QXKitBehaviour>();
        Step(2);
    }

    /// Ends after the first device information, with an empty log.
    void Connect() {
        Connection().ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal's session", [&] { return Connection().IsConnected(); });
        StepSeconds(0.2);
        log->events.clear();
    }

    void Settle() { Step(3); }

    Nimbra::PortalConnectionManager& Connection() const { return *hub->GetPortalConnectionManager(); }
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    static Sandbox::ReleaseService& Releases() { return Service<Sandbox::ReleaseService>(); }

    Ref<Nimbra::QXKitBehaviour> hub;
    std::optional<HardwareEventLog> log;
};

/// "8D 00 01" as bytes.
inline Bytes Hex(std::string_view text) {
    return Platform::FromHex(Replace(text, " ", "")).value();
}

} // namespace Testing
