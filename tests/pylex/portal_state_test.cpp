/*
 * Checks car events, the portal's state and the random index selection as plain objects, without a
 * fixture. The portal state works in two steps: adding or removing a car edits the list, and
 * ActivateOnPortalEvents then settles the active car and returns whether it changed. That answer
 * rests on the equality of car events, which leaves out the support and licence flags.
 */
#include "devicelink/hub/qxkit_event.h"
#include "pylex/core/pylex_portal_state.h"
#include "pylex/modes/pylex_friendly_random_selection.h"
#include "pylex_fixture.h"

namespace Testing {
namespace {
using Pylex::PylexCarEvent;
using Pylex::PylexPortalState;

// Both flags are set, so a test that needs an unsupported or unlicensed car has to change them
// itself.
PylexCarEvent Car(std::string uid, int64_t apn) {
    return {.Uid = std::move(uid), .Apn = apn, .IsSupported = true, .IsLicensed = true};
}

TEST(PylexCarEvent, IsEqualByUidModelSpeedAndChipOnly) {
    EXPECT_FALSE(PylexCarEvent::Invalid.IsValid());
    // The URI record and the support flag are filled in, but neither can make an event valid.
    PylexCarEvent lookalike{.Uid = "invalid", .Apn = 0, .Speed = -1.0f, .NFCURIRecord = "x", .IsSupported = true};
    EXPECT_FALSE(lookalike.IsValid());
    PylexCarEvent flagsDiffer = Car("04A1", 5);
    flagsDiffer.IsLicensed = false;
    EXPECT_EQ(flagsDiffer, Car("04A1", 5));
    // Equality tells upper from lower case in the uid, unlike the portal's list, which takes "A"
    // and "a" for the same car.
    EXPECT_NE(Car("04a1", 5), Car("04A1", 5));
}

TEST(PylexCarEvent, ShowsTheDefaultCarForUnsupportedUnlicensedAndChiplessCars) {
    struct Row {
        bool supported, licensed, chipless;
        int64_t shown;
    };
    // A car shows its own number, 42, when it is supported, licensed and has a chip. Failing one
    // of the three is enough to get the default car.
    const Row rows[] = {{true, true, false, 42},
                        {false, true, false, 1000000007},
                        {true, false, false, 1000000007},
                        {true, true, true, 1000000007}};
    for (const Row& row : rows) {
        const PylexCarEvent car{
            .Apn = 42, .IsDCC = row.chipless, .IsSupported = row.supported, .IsLicensed = row.licensed};
        EXPECT_EQ(car.GetUsableAPN(), row.shown);
    }
}

TEST(PylexCarEvent, AHubEventWithoutATagIdIsAChiplessCarWithoutScanRecords) {
    Nimbra::QXKitEvent event;
    event.apn = 77;
    event.speed = 1.5f;
    const PylexCarEvent chipless = PylexCarEvent::CreateFromQxKitEvent(event, true, true);
    EXPECT_TRUE(chipless.IsDCC);
    EXPECT_FALSE(chipless.Uid);
    EXPECT_FALSE(chipless.NFCURIRecord);
    // Setting the id is what turns the same event into a car with a chip; the scan data then
    // supplies the URI record and the signature.
    event.id = "04AB";
    event.scannedCarData = std::make_shared<Nimbra::ScannedCarData>(
        Nimbra::ScannedCarData::DebugCreateScannedCarData(77, "04AB0000000000", "signature"));
    // The two flags come from the caller, not from the event: the first argument, false, ends up
    // in IsSupported.
    const PylexCarEvent tagged = PylexCarEvent::CreateFromQxKitEvent(event, false, true);
    EXPECT_FALSE(tagged.IsDCC);
    EXPECT_EQ(tagged.Uid, "04AB");
    EXPECT_EQ(tagged.NFCURIRecord, event.scannedCarData->NFCURIRecord());
    EXPECT_EQ(tagged.Signature, "signature");
    EXPECT_FALSE(tagged.IsSupported);
}

TEST(PylexPortalState, TheFirstCarListedBecomesActiveOnlyWhenAsked) {
    PylexPortalState portal;
    portal.Init();
    portal.Connected();
    EXPECT_EQ(portal.ChargeLevel(), 1.0f);
    portal.AddCarOnPortal(Car("A", 1));
    portal.AddCarOnPortal(Car("B", 2));
    // Dropped as a duplicate of "A" despite its different number, so the list stays at two.
    portal.AddCarOnPortal(Car("a", 3));
    EXPECT_EQ(portal.CarsOnPortal().size(), 2u);
    EXPECT_FALSE(portal.CarOnPortal().IsValid());
    EXPECT_TRUE(portal.ActivateOnPortalEvents());
    EXPECT_EQ(portal.CarOnPortal().Apn, 1);
    // Takes "A" off the list, but car 1 remains active until the next activation, which passes the
    // role to car 2.
    portal.RemoveCarOnPortal(std::string("a"));
    EXPECT_EQ(portal.CarOnPortal().Apn, 1);
    EXPECT_TRUE(portal.ActivateOnPortalEvents());
    EXPECT_EQ(portal.CarOnPortal().Apn, 2);
    portal.RemoveCarOnPortal(std::string("B"));
    // Going from the last car to none counts as one change, so the call right after it returns
    // false.
    EXPECT_TRUE(portal.ActivateOnPortalEvents());
    EXPECT_FALSE(portal.ActivateOnPortalEvents());
    EXPECT_FALSE(portal.CarOnPortal().IsValid());
}

TEST(PylexPortalState, ChangedFlagsReachTheActiveCarAndTheListWithoutCountingAsAChange) {
    PylexPortalState portal;
    portal.Init();
    portal.AddCarOnPortal(Car("A", 9));
    portal.AddCarOnPortal(Car("B", 8));
    portal.ActivateOnPortalEvents();
    // Finds the car by its number, 9, and updates both the active copy and the list entry; car 8
    // keeps its flags.
    portal.UpdateOnCarPortalEventState(9, false, false);
    EXPECT_FALSE(portal.CarOnPortal().IsSupported);
    EXPECT_FALSE(portal.CarsOnPortal()[0].IsLicensed);
    EXPECT_TRUE(portal.CarsOnPortal()[1].IsLicensed);
    // The flags changed but the car still compares equal, so no change is reported.
    EXPECT_FALSE(portal.ActivateOnPortalEvents());
    portal.Disconnected();
    EXPECT_FALSE(portal.IsConnected());
    EXPECT_EQ(portal.ChargeLevel(), 0.0f);
    EXPECT_TRUE(portal.CarsOnPortal().empty());
}

TEST(FriendlyRandomSelection, NeverRepeatsTheLastIndexOverMoreThanOne) {
    // A fixed seed gives the same sequence in each run.
    Random::Seed(3);
    Pylex::PylexFriendlyRandomSelection two;
    // Init takes the highest index, not a count: 1 means a choice between 0 and 1, so the results
    // must alternate.
    two.Init(1);
    int last = two._lastIndex;
    for (int i = 0; i < 20; ++i) {
        const int next = two.SelectNext();
        EXPECT_NE(next, last);
        last = next;
    }
    Pylex::PylexFriendlyRandomSelection one;
    // With 0 as the sole index a repeat cannot be avoided, and SelectNext has to return it all the
    // same.
    one.Init(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(one.SelectNext(), 0);
}

} // namespace
} // namespace Testing
