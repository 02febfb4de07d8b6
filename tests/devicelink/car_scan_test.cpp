/*
 * Follows a toy car from a simulated portal or phone reader through the scan service to the game
 * server, the player's inventory and the screens that reveal it. Most tests start a returning
 * player, enable scanning for the screen on top, present a tag and step until a screen appears.
 * Others switch the front end's handling off and record what the service announces. The later ones
 * cover prompts that overlap a scan and phones whose reader is off or absent. The front end must
 * be running before its scan service is used.
 */
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "carview/showroom/garage.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/scan/car_scan_service.h"
#include "devicelink/scan/nfc_manager.h"
#include "frontend/context/controller_helper.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "platform/encoding.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/phone/phone.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using Sandbox::CarTag;
using Sandbox::SimulatedNfcReader;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Helpers for both readers. Scans either run through the real screens, by way of StartScanning and
// PassCeremony, or are collected in scans, by way of RecordScans.
class CarScan : public JourneyTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }
    // Current() is dereferenced unchecked, so a player has to be started before this or
    // ScanService() is called.
    static FrontendMetaStateContext& Frontend() { return *FrontendMetaStateContext::Current(); }
    static CarScanService& ScanService() { return *Frontend().CarScanService(); }

    /// A returning player in the front end, on a screen that takes scans and that a scan's screens lead back to.
    void StartScanning() {
        StartAsReturningPlayer();
        OpenScreen(ScreenEnums::SETTINGS);
        EnableScanning();
    }

    void EnableScanning() {
        // Scanning is tied to whichever screen is on top, so transitions have to end first, or the
        // wrong screen could be handed over.
        WaitUntilSettled();
        Frontend().EnableScanning(Screens().GetCurrentTopScreen());
    }

    void ConnectPortal() {
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal's session",
                  [] { return QXKitBehaviour::Instance()->GetPortalConnectionManager()->IsConnected(); });
    }

    /// Every scan that the service announces, without opening a screen for it.
    void RecordScans() {
        // The front end stops listening first, so no screen opens for a scan. The service's own
        // switch is then set, so that it goes on announcing.
        Frontend().DisableScanning();
        ScanService().ScanningEnabled = true;
        ScanService().ScanEvent.Add(
            &_recorder, [this](const ScannedCarData& car, const std::string& type) { scans.emplace_back(type, car); });
    }

    /// Lets a scan reach the service, and what it does with it.
    void Settle() { Step(4); }

    // The first car of the catalogue, which must not be empty. Each call gives the same model, so
    // tags and inventory entries can be compared across a test.
    static int64_t KnownApn() { return Catalogue().Cars.begin()->first; }

    /// A scanned car's reveal, which leads back to where the scan was made.
    void PassCeremony() {
        WaitForScreen(ScreenEnums::CAR_CEREMONY_SCREEN);
        Press("next");
    }
    static size_t PhysicalCars() { return PlayerInventory::PhysicalCarInstanceData().size(); }
    static size_t ScanCalls() { return Server().Calls(BackendEvents::CarScan).size(); }

    // Reader type and car data, in the order announced.
    std::vector<std::pair<std::string, ScannedCarData>> scans;

private:
    // Identifies the subscription that RecordScans makes.
    Object _recorder;
};

TEST_F(CarScan, ACarPutOnThePortalIsRegisteredWithTheServerAndKeepsItsIdWhenScannedAgain) {
    StartScanning();
    ConnectPortal();
    const CarTag tag = CarTag::Of(KnownApn());
    Toys().portal.PutCarOn(tag);
    WaitForScreen(ScreenEnums::CAR_SCANNED);
    Shot("car_scanned");
    PassCeremony();
    // Asserted rather than expected, as front() on an empty list is undefined.
    ASSERT_EQ(PhysicalCars(), 1u);
    // Kept as a copy, because its Id is compared after the second scan may have changed the
    // inventory.
    const CarInstanceData car = PlayerInventory::PhysicalCarInstanceData().front();
    EXPECT_EQ(car.APN, tag.apn);
    WaitForScreen(ScreenEnums::SETTINGS);

    // A rescan takes these three steps: car off, scanning enabled for the screen that is back on
    // top, car on again.
    Toys().portal.TakeCarOff();
    EnableScanning();
    Toys().portal.PutCarOn(tag);
    WaitForScreen(ScreenEnums::CAR_SCANNED);
    PassCeremony();
    ASSERT_EQ(PhysicalCars(), 1u);
    EXPECT_EQ(PlayerInventory::PhysicalCarInstanceData().front().Id, car.Id);
    // The server has to agree with the inventory: two scans of one tag leave one record there too.
    EXPECT_EQ(Server().Player().scannedCars.size(), 1u);
}

TEST_F(CarScan, AToyThatCameWithTheGameStaysOneCarWhenItIsScannedOnThePortalOrThePhone) {
    // The toys are given before the player starts, so they are in the inventory from the
    // beginning.
    Server().GiveStarterToyCars();
    StartScanning();
    ConnectPortal();
    // Collects ids rather than a count, so a toy replaced by another of the same model is noticed
    // even though the number stays at one.
    const auto toysOfTheModel = [] {
        std::vector<std::string> ids;
        for (const CarInstanceData& car : PlayerInventory::PhysicalCarInstanceData()) {
            if (car.APN == KnownApn())
                ids.push_back(car.Id);
        }
        return ids;
    };
    const std::vector<std::string> given = toysOfTheModel();
    ASSERT_EQ(given.size(), 1u);
    // Counts toys of all models, so an extra car under another APN would show as well.
    const size_t toys = PhysicalCars();

    const CarTag tag = CarTag::Of(KnownApn());
    Toys().portal.PutCarOn(tag);
    PassCeremony();
    WaitForScreen(ScreenEnums::SETTINGS);
    EXPECT_EQ(toysOfTheModel(), given);
    Toys().portal.TakeCarOff();
    EnableScanning();
    Toys().nfc.Tap(tag);
    PassCeremony();
    WaitForScreen(ScreenEnums::SETTINGS);
    EXPECT_EQ(toysOfTheModel(), given);
    EXPECT_EQ(PhysicalCars(), toys);
    // The starter toys already count as scanned on the server, so neither reader may add to them.
    EXPECT_EQ(Server().Player().scannedCars.size(), toys);
}

TEST_F(CarScan, OnlyAToyThePlayerDidNotHoldIsRevealedAsANewCar) {
    Server().GiveStarterToyCars();
    StartScanning();
    ConnectPortal();
    // The cases build on each other and must stay in this order. The tag made with 3 is new in the
    // second case and already held in the third, which is why the same tag expects two different
    // titles.
    const struct {
        const char* toy;
        CarTag tag;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {"a toy that came with the game", CarTag::Of(KnownApn()), "Car scanned!",
         "It's already in your garage and ready to race."},
        {"a second toy of that model", CarTag::Of(KnownApn(), 3), "New car!",
         "It's parked in your garage and ready to race."},
        {"that second toy once more", CarTag::Of(KnownApn(), 3), "Car scanned!",
         "It's already in your garage and ready to race."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.toy);
        Toys().portal.PutCarOn(each.tag);
        WaitForScreen(ScreenEnums::CAR_CEREMONY_SCREEN);
        // The texts are read only once the button is there, so that the reveal has got as far as
        // showing them.
        WaitFor("next");
        EXPECT_THAT(VisibleTexts(), testing::Contains(each.title));
        EXPECT_THAT(VisibleTexts(), testing::Contains(each.subtitle));
        // The std::string makes this compare characters; two const char pointers would be compared
        // by address. The first and third cases share one picture name.
        Shot(each.title == std::string("New car!") ? "ceremony_new_toy" : "ceremony_held_toy");
        Press("next");
        WaitForScreen(ScreenEnums::SETTINGS);
        Toys().portal.TakeCarOff();
        EnableScanning();
    }
}

TEST_F(CarScan, ACarHeldToThePhoneIsReadAsTheSameTagAsOnThePortal) {
    StartScanning();
    const CarTag tag = CarTag::Of(KnownApn(), 3);
    Toys().nfc.Tap(tag);
    WaitForScreen(ScreenEnums::CAR_SCANNED);
    PassCeremony();

    ASSERT_EQ(ScanCalls(), 1u);
    const Platform::Json body = Server().Calls(BackendEvents::CarScan).front();
    // The request carries base64, so it is decoded and set against the tag's raw bytes. Any change
    // made by the phone's way of reading would show here.
    EXPECT_EQ(Platform::FromBase64(body.at("uri").get<std::string>()), tag.uriRecord);
    EXPECT_EQ(Platform::FromBase64(body.at("sig").get<std::string>()), tag.signature);
    ASSERT_EQ(PhysicalCars(), 1u);
    EXPECT_EQ(Platform::FromHex(PlayerInventory::PhysicalCarInstanceData().front().Uid), tag.uid);
    // ElementsAre with one matcher also demands that there is exactly one such record.
    EXPECT_THAT(Service<Sandbox::AnalyticsSink>().Records("carscanned"),
                ElementsAre(testing::Contains(Pair("scantype", "NFC"))));
}

TEST_F(CarScan, AToyOfTheModelOnShowBecomesTheCarThatHomeShows) {
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    // A copy, as the showroom is expected to hold another car by the end.
    const CarData digital = *ControllerHelper::ShowroomCar();
    const std::string digitalRating = TextOf("HomeScreen/showroomCard/rating");
    Press("TopBar/scan");
    WaitForScreen(ScreenEnums::FTUE_SCAN_WITH_DEVICE);
    // The tag takes the APN of the car on show; a toy of another model would not test the
    // replacement.
    Toys().nfc.Tap(CarTag::Of(digital.APN()));
    WaitForScreen(ScreenEnums::CAR_CEREMONY_SCREEN);
    WaitFor("CarCeremonyScreen/next");
    const std::string toyRating = TextOf("CarCeremonyScreen/card/rating");
    // Were both ratings equal, the last check would pass even if home still showed the digital
    // car.
    ASSERT_NE(toyRating, digitalRating) << "the toy is to read otherwise than the car on show";
    Press("CarCeremonyScreen/next");
    // The ceremony leads back to the scan screen, not home, hence the step back.
    WaitForScreen(ScreenEnums::FTUE_SCAN_WITH_DEVICE);
    PressBack();
    WaitForScreen(ScreenEnums::HOME);

    ASSERT_EQ(PhysicalCars(), 1u);
    const std::string toy = PlayerInventory::PhysicalCarInstanceData().front().Id;
    // The spawned car, the stored choice and the card's text are checked separately, since each
    // could lag behind on its own.
    EXPECT_EQ(Frontend().Garage()->SpawnedCarData().InstanceID(), toy);
    EXPECT_EQ(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA), toy);
    EXPECT_EQ(TextOf("HomeScreen/showroomCard/rating"), toyRating);
}

TEST_F(CarScan, AForgedTagIsRefusedAndThePlayerIsToldSo) {
    StartScanning();
    CarTag forged = CarTag::Of(KnownApn());
    // Both parts have a genuine form, but the signature belongs to another toy of the model, so
    // only checking one against the other can reveal the forgery.
    forged.signature = CarTag::Of(KnownApn(), 1).signature;
    Toys().nfc.Tap(forged);
    // The scan screen opens before the refusal; the message box comes up on top of it and then
    // leads back.
    WaitForScreen(ScreenEnums::CAR_SCANNED);
    EXPECT_THAT(AnswerMessageBox(), HasSubstr("not genuine"));
    WaitForScreen(ScreenEnums::SETTINGS);
    EXPECT_EQ(PhysicalCars(), 0u);
}

TEST_F(CarScan, ScansAreDroppedWhileOffBlockedOrBusy) {
    StartAsReturningPlayer();
    WaitUntilSettled();
    const CarTag tag = CarTag::Of(KnownApn());

    // Off: nothing subscribes until a screen enables scanning.
    Toys().nfc.Tap(tag);
    Settle();
    // No data may be left under the key, or it could be taken for a fresh scan once scanning is
    // on.
    EXPECT_FALSE(DataManager::global().ContainsKey(Keys::SCANNED_CAR_DATA));

    RecordScans();
    UIMessageBox::Show(MessageBoxType::Ok, "Title", "Text");
    Toys().nfc.Tap(tag);
    Settle();
    AnswerMessageBox();
    // Steps on after the box has closed, so that a scan merely held back by it would turn up in
    // scans.
    Settle();

    ScanService().IsProcessingScan = true;
    Toys().nfc.Tap(tag);
    Settle();
    EXPECT_THAT(scans, IsEmpty());
    EXPECT_FALSE(DataManager::global().ContainsKey(Keys::SCANNED_CAR_DATA));

    ScanService().IsProcessingScan = false;
    // The same tag passes once nothing stands in the way. A count of exactly one also shows that
    // none of the earlier taps was queued.
    Toys().nfc.Tap(tag);
    Settle();
    EXPECT_EQ(scans.size(), 1u);
}

TEST_F(CarScan, APhoneScanAndAPortalScanOfOneFrameAreBothAnnouncedThePhoneFirst) {
    StartAsReturningPlayer();
    WaitUntilSettled();
    RecordScans();
    // Both keys are set before a single step. The portal's is written first, with Apn 7, yet the
    // phone's Apn 8 must be announced first, so the order comes from the service and not from the
    // writes.
    DataManager::global().Set(Keys::QXKIT_SCANNED_CAR_ID,
                              ScannedCarData::DebugCreateScannedCarData(7, "04A1B2C3D4E5F6", ""));
    DataManager::global().Set(Keys::SCANNED_CAR_DATA,
                              ScannedCarData::DebugCreateScannedCarData(8, "04A1B2C3D4E5F7", ""));
    Step();
    ASSERT_EQ(scans.size(), 2u);
    EXPECT_EQ(scans[0].first, "NFC");
    EXPECT_EQ(scans[0].second.Apn, 8);
    EXPECT_EQ(scans[1].first, "Long");
}

TEST_F(CarScan, TagsOfNoCarAreDroppedOnTheReadersThreadAndMissingRecordsStillArrive) {
    StartAsReturningPlayer();
    WaitUntilSettled();
    RecordScans();
    const SimulatedNfcReader::Tag car = SimulatedNfcReader::TagOf(CarTag::Of(KnownApn()));
    // A record of the wrong length drops the tag, while an absent one does not: the scan then
    // arrives with that part empty.
    struct Case {
        const char* what;
        SimulatedNfcReader::Tag tag;
        bool arrives;
    } cases[] = {
        {"a short address", {Bytes(20, 'a'), car.signature}, false},
        {"a long address", {Bytes(300, 'a'), car.signature}, false},
        {"a short signature record", {car.url, Bytes(5)}, false},
        {"no signature record", {car.url, std::nullopt}, true},
        {"no records", {}, true},
        {"the bench's car without a record", SimulatedNfcReader::TagOf(CarTag::Of(KnownApn()).WithoutRecord()), true},
    };
    for (const Case& each : cases) {
        // Cleared for each case, so the size is 0 or 1 and the checks after the loop see the last
        // case alone.
        scans.clear();
        Toys().nfc.Tap(each.tag);
        Settle();
        ASSERT_EQ(scans.size(), each.arrives ? 1u : 0u) << each.what;
    }
    // The last, empty tag.
    EXPECT_EQ(scans.at(0).second.Apn, -1);
    EXPECT_THAT(scans.at(0).second.Signature, IsEmpty());
}

TEST_F(CarScan, TheEndOfABoxOpenedBeforeTheFrontEndLeavesLaterBoxesBlocking) {
    CarScanService service;
    // An end without a beginning must not be counted. If it took a plain counter to -1, the next
    // beginning would bring it to 0 and that box would not block.
    service.BlockScan(false);
    service.BlockScan(true);
    EXPECT_TRUE(service.BlockScan());
    service.BlockScan(false);
    EXPECT_FALSE(service.BlockScan());
}

TEST_F(CarScan, ACarPutOnAsThePortalsPromptComesInStillHasItsCeremony) {
    StartScanning();
    ConnectPortal();
    // Empty until a scan is announced, which keeps "no scan yet" apart from "scan came while
    // idle".
    std::optional<bool> busyAtScan;
    Object watcher;
    ScanService().ScanEvent.Add(&watcher, [&](const ScannedCarData&, const std::string&) {
        busyAtScan = !Screens().CanDoAction(UIActions::SetScreen);
    });
    // The push starts before the car is put on, so that the scan falls into the running
    // transition. The assert below confirms that it did.
    Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentScreen().Get(), UIActions::PushModal,
                                                     ScreenEnums::CONNECT_LOOPWAY);
    Toys().portal.PutCarOn(CarTag::Of(KnownApn()));
    StepUntil("the scan", [&] { return busyAtScan.has_value(); });
    ASSERT_TRUE(*busyAtScan) << "the prompt came in before the scan";
    WaitForScreen(ScreenEnums::CAR_SCANNED);
    PassCeremony();
    WaitForScreen(ScreenEnums::SETTINGS);
}

TEST_F(CarScan, ACarWhoseCeremonyIsDueAsThePortalsPromptComesInStillHasIt) {
    StartScanning();
    ConnectPortal();
    const CarTag tag = CarTag::Of(KnownApn());
    int frame = 0;
    std::optional<int> ceremonyAt;
    Object watcher;
    // Notes only the first frame at which the ceremony is asked for, counted from when the car was
    // put on.
    Frontend().TransitionScreenEventData.Add(&watcher, [&](UIActions, const std::string& screen, const auto&) {
        if (screen == "CAR_CEREMONY_SCREEN" && !ceremonyAt)
            ceremonyAt = frame;
    });
    // A car put on again takes the same frames to its ceremony each time.
    const auto scan = [&](std::optional<int> promptAt) {
        // Runs one scan and, if promptAt is set, pushes the prompt at that frame. An empty
        // promptAt equals no frame. The loop gives up after 1800 frames, so a lost ceremony fails
        // instead of hanging.
        frame = 0;
        ceremonyAt.reset();
        Toys().portal.PutCarOn(tag);
        for (; !ceremonyAt && frame < 1800; ++frame) {
            if (frame == promptAt)
                Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentScreen().Get(),
                                                                 UIActions::PushModal, ScreenEnums::CONNECT_LOOPWAY);
            // With the ceremony due at frame 100, the prompt goes out at 96 and this looks at 100,
            // just before the step that asks for the ceremony. The prompt must still be coming in
            // then.
            if (promptAt && frame == *promptAt + 4)
                ASSERT_FALSE(Screens().CanDoAction(UIActions::PushModal)) << "the prompt came in before the ceremony";
            Step();
        }
        ASSERT_TRUE(ceremonyAt) << "the scan had no ceremony";
        PassCeremony();
        WaitForScreen(ScreenEnums::SETTINGS);
        Toys().portal.TakeCarOff();
        EnableScanning();
    };
    scan({});
    scan({});
    // An ASSERT inside the lambda leaves only the lambda, so the test has to stop itself here
    // before it dereferences ceremonyAt.
    ASSERT_FALSE(HasFatalFailure());
    // The second scan's frame is the one used, as that car was already held, just like this time.
    // The argument is worked out before the call resets ceremonyAt.
    scan(*ceremonyAt - 4);
    // The handler refers to local variables and is removed before they go.
    Frontend().TransitionScreenEventData.RemoveAll(&watcher);
}

TEST_F(CarScan, EnablingScanningTwiceStillOpensOneScreenForAScan) {
    StartScanning();
    EnableScanning();
    int transitions = 0;
    Frontend().TransitionScreenEventData.Add(&Frontend(), [&](UIActions, const std::string& screen, const auto&) {
        // The comparison adds 1 or 0. Two subscriptions left by the two enablings would make it 2.
        transitions += screen == "CAR_SCANNED";
    });
    Toys().nfc.Tap(CarTag::Of(KnownApn()));
    WaitForScreen(ScreenEnums::CAR_SCANNED);
    PassCeremony();
    EXPECT_EQ(transitions, 1);
    Frontend().TransitionScreenEventData.RemoveAll(&Frontend());
}

TEST_F(CarScan, AReaderThatIsOffLeadsToThePhonesSettingsAndBackIntoReaderMode) {
    Toys().nfc.SetSwitchedOn(false);
    auto& phone = Service<Sandbox::Phone>();
    // Plays the player who switches the reader on once the phone's settings page opens.
    phone.PageVisited.Add(&phone, [](Sandbox::Phone::Page page) {
        if (page == Sandbox::Phone::Page::NFCSettings)
            Toys().nfc.SetSwitchedOn(true);
    });
    // The box comes up during the start, so it is answered from the callback that runs within it.
    StartAsReturningPlayer([&] { EXPECT_THAT(AnswerMessageBox(MessageBoxButton::Ok), HasSubstr("NFC is off")); });
    // Here 0 is the awaited value for reader mode, so NFCEnabled() must not be read as a plain yes
    // or no.
    StepUntil("the reader mode", [] { return NfcManager::NFCEnabled() == 0; });
    EXPECT_THAT(phone.pagesOpened, ElementsAre(Sandbox::Phone::Page::NFCSettings));
    EXPECT_TRUE(CarScanService::IsNFCAvailable());

    // Switched off while the game runs, the reader asks again.
    phone.PageVisited.RemoveAll(&phone);
    Toys().nfc.SetSwitchedOn(false);
    EXPECT_THAT(AnswerMessageBox(MessageBoxButton::Cancel), HasSubstr("NFC is off"));
    EXPECT_FALSE(CarScanService::IsNFCEnabled());
}

TEST_F(CarScan, APhoneWithoutAReaderIsShownThePortalAndCarsOnItAreStillScanned) {
    // An absent reader is another case than one switched off: no box asks for it, and the scan
    // button leads to the portal's page.
    Toys().nfc.present = false;
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    EXPECT_FALSE(CarScanService::IsNFCAvailable());
    Press("scan");
    WaitForScreen(ScreenEnums::FTUE_BUY_PORTAL);
    Shot("no_nfc");
    Press("HowToBuyButton");
    StepUntil("the shop's page", [] { return Service<Platform::InAppBrowser>().IsOpen(); }, 5);
    Service<Platform::InAppBrowser>().Close();

    // EnableScanning is not called in this test, so the portal's scan depends on what the game has
    // enabled by itself.
    ConnectPortal();
    Toys().portal.PutCarOn(CarTag::Of(KnownApn()));
    WaitForScreen(ScreenEnums::CAR_SCANNED);
    PassCeremony();
    WaitForScreen(ScreenEnums::FTUE_BUY_PORTAL);
}

TEST_F(CarScan, OnceItsGuideIsDismissedTheScanButtonWaitsForThePhoneWithoutLeavingTheScreen) {
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    // With the guide still on, the button would open FTUE_SCAN_WITH_DEVICE, as it does in the
    // showroom test.
    ApplicationBehaviour::FTUEManager()->SetDontShowMeAgain(FTUEManager::FTUE_Screen::NfcCarScan, true);
    Press("scan");
    StepSeconds(0.5);
    EXPECT_TRUE(IsOnScreen(ScreenEnums::HOME));

    Toys().nfc.SetSwitchedOn(false);
    // Answers the box raised by switching the reader off. The next press must raise one of its
    // own.
    AnswerMessageBox(MessageBoxButton::Cancel);
    Press("scan");
    EXPECT_THAT(AnswerMessageBox(MessageBoxButton::Cancel), HasSubstr("NFC is off"));
}

} // namespace
} // namespace Testing
