/*
 * Runs the auto-connect loop against the toy portal and the sandbox phone, and checks that it
 * connects, follows pause and resume, and gets past missing location services or Bluetooth. SetUp
 * wires a chain: the loop is given the dispatcher, the dispatcher the message box manager, and the
 * manager the box. The tests change the phone's or the toys' switches and step frames until the
 * link or a box appears.
 */
#include "devicelink/hub_fixture.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/core/pylex_portal_auto_connect.h"
#include "pylex/ui/pylex_hardware_back_button.h"
#include "pylex/ui/pylex_message_box.h"
#include "sandbox/phone/phone.h"

namespace Testing {
namespace {
using namespace Pylex;

/// Hands the phone's focus changes to the component, as the experience's host does.
class FocusForward : public Component {
public:
    void OnApplicationFocus(bool focused) override {
        if (target)
            target->OnAppFocusChanged(focused);
    }
    // Borrowed from the fixture, not owned. It is null until SetUp sets it, and focus changes are
    // dropped while it is.
    PylexPortalAutoConnect* target = nullptr;
};

class PylexAutoConnectTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        strings.Init(Resources::LoadAll<PylexLocalisationDataDefinition>("pylex/strings"), "en-US");
        box = Show("pylex/ui/PylexMessageBox")->GetComponent<PylexMessageBoxBehaviour>();
        manager.Init(box, nullptr, &back);
        dispatcher.Init(&manager, &strings);
        dispatcher.RegisterMessageBoxDefinitions(Resources::LoadAll<PylexMessageBoxDefinition>("pylex/messages"));
        // Queued messages reach the box through this update, so without it no box would come up
        // however long a test steps.
        Service<Runtime>().FrameStarted.Add(this, [this] { manager.Update(FrameSeconds); });
        autoConnect.Init(&strings, &dispatcher, nullptr);
        SceneObject::Create("focus")->AddComponent<FocusForward>()->target = &autoConnect;
    }
    void TearDown() override {
        // Shut down in the reverse order of SetUp, so that no part loses one it was initialised
        // with while it is still running.
        autoConnect.DeInit();
        dispatcher.DeInit();
        manager.DeInit();
        strings.DeInit();
        HubTest::TearDown();
    }
    // Takes a string key and compares the box with its text in the current language. Like the
    // message box tests, it waits until the box can be answered and then gives it 20 more frames.
    void WaitForBox(std::string_view key) {
        const std::string text = strings.GetLocalisedString(key);
        StepUntil(text, [&] { return !box->IsHidden() && TextOf("message") == text && box->IsUserDismissable(); }, 10);
        Step(20);
    }

    Sandbox::Phone& Phone() { return Service<Sandbox::Phone>(); }

    PylexLocalisationManager strings;
    Ref<PylexMessageBoxBehaviour> box;
    PylexHardwareBackButton back;
    PylexMessageBoxManager manager;
    PylexMessageBoxDispatcher dispatcher;
    PylexPortalAutoConnect autoConnect;
};

TEST_F(PylexAutoConnectTest, FindsAndConnectsAPortalByItselfAndOnlyOnce) {
    autoConnect.StartAutoConnect();
    // A second start while the loop runs must do no harm; the link is still up two seconds after
    // it was made.
    autoConnect.StartAutoConnect();
    StepUntil("the portal", [&] { return Connection().IsConnected(); }, 10);
    StepSeconds(2);
    EXPECT_TRUE(Connection().IsConnected());
    // Pausing drops the link within five frames, and resuming brings it back without another
    // StartAutoConnect.
    autoConnect.OnAppPauseChanged(true);
    Step(5);
    EXPECT_FALSE(Connection().IsConnected());
    autoConnect.OnAppPauseChanged(false);
    StepUntil("the portal again", [&] { return Connection().IsConnected(); }, 10);
    // Stopping ends the loop and also drops the link it made.
    autoConnect.StopAutoConnect();
    Step(5);
    EXPECT_FALSE(Connection().IsConnected());
    EXPECT_FALSE(autoConnect.IsRunning());
}

TEST_F(PylexAutoConnectTest, AsksForLocationServicesAndGoesOnOnceTheBoxIsDismissed) {
    Phone().locationEnabled = false;
    autoConnect.StartAutoConnect();
    WaitForBox("MESSAGE_REQUIRE_LOCATION_SERVICES");
    EXPECT_FALSE(Connection().IsConnected());
    // Switched on before the button is pressed, so the loop finds the services available when it
    // goes on after the box.
    Phone().locationEnabled = true;
    Press("primary");
    StepUntil("the portal", [&] { return Connection().IsConnected(); }, 12);
}

TEST_F(PylexAutoConnectTest, SendsThePlayerToTheBluetoothSettingsAndExplainsWhenTheyComeBackWithoutIt) {
    Toys().bluetooth.SetSwitchedOn(false);
    autoConnect.StartAutoConnect();
    // The settings page opens before any box is answered. The box that explains comes afterwards,
    // as Bluetooth is still off.
    StepUntil("the Bluetooth settings", [&] { return !Phone().pagesOpened.empty(); }, 5);
    EXPECT_EQ(Phone().pagesOpened.back(), Sandbox::Phone::Page::BluetoothSettings);
    WaitForBox("MESSAGE_BLUETOOTH_OPEN_SETTINGS");
    Press("primary");
    StepSeconds(2.5);
    // One page from the first attempt and one after the box's button, which makes two.
    EXPECT_EQ(Phone().pagesOpened.size(), 2u);
    Toys().bluetooth.SetSwitchedOn(true);
    StepUntil("the portal", [&] { return Connection().IsConnected(); }, 20);
}

TEST_F(PylexAutoConnectTest, ABoxTheFullQueueRefusesDoesNotHoldTheLoop) {
    manager.TryQueueMessage({.Priority = 100, .Message = "busy"});
    // Two frames let the first message move from the queue into the box, so that the ten that
    // follow fill the queue itself. Nobody answers the box, so the queue stays full.
    Step(2);
    for (int i = 0; i < 10; ++i)
        manager.TryQueueMessage({.Priority = 100, .Message = "busy"});
    Phone().locationEnabled = false;
    autoConnect.StartAutoConnect();
    // Gives the loop time to run into the disabled location services while its box is refused. If
    // it waited for an answer to that box, the portal would never be reached once the services are
    // back.
    StepSeconds(3);
    Phone().locationEnabled = true;
    StepUntil("the portal", [&] { return Connection().IsConnected(); }, 12);
}

} // namespace
} // namespace Testing
