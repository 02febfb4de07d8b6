/*
 * Boots the game against the sandbox's server and checks which player, catalogue and message boxes
 * come out. A test usually sets its scene first, with stored credentials, damaged files, a
 * published patch or a fault or answer queued on the server, because the boot makes use of them as
 * soon as it runs. It then dismisses the expected messages in their order and waits for the game
 * to be initialised. The outcome is read from both sides: what the client now holds, and which
 * calls the server received.
 */
#include "backend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/catalogue/definitions_file.h"
#include "platform/files.h"

namespace Testing {
namespace {

namespace Files = Platform::Files;
using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class AccountBootTest : public BackendTest {
protected:
    // Only the hash and the first car's product id differ from the built-in definitions, so either
    // of them tells a test that the published catalogue is in use.
    void PublishPatch() {
        Definitions patch = *ReadBuiltInDefinitions();
        patch.PatchHash = "patch-2";
        patch.Cars.begin()->second.ProductId = "patched";
        Server().PublishPatch(patch);
    }
};

TEST_F(AccountBootTest, AGuestFindsTheirSaveAgainAfterQuitting) {
    BootUntilInitialised();
    const std::string playerId = Player().PlayerId();
    EXPECT_EQ(playerId, Server().Player().id);
    EXPECT_EQ(Player().Account(), Accounts::Unregistered);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), 1000);
    ASSERT_EQ(PlayerInventory::DigitalCarCount(), 1);
    EXPECT_GT(Server().Player().ownedCars[0].fuel, 0);
    EXPECT_NEAR(TotalSeconds(Backend().ServerTime() - clock->UtcNow()), 0, 0.5);
    using std::filesystem::perms;
    // Compared for equality, so a permission for the group or for others fails the test as much as
    // a missing one for the owner.
    EXPECT_EQ(std::filesystem::status(Credentials::GetCredentialsPath()).permissions(),
              perms::owner_read | perms::owner_write);
    // No save is asked for before the restart, so the value has to be stored by setting it or by
    // quitting.
    Flags().SetLastPlayedPhysicalEventId("L_C1_E2");

    Restart();
    BootUntilInitialised();
    EXPECT_EQ(Player().PlayerId(), playerId);
    EXPECT_EQ(Flags().LastPlayedPhysicalEventId(), "L_C1_E2");
}

TEST_F(AccountBootTest, DamagedFilesDoNotStopTheStart) {
    // The text breaks off after a key and goes on with bytes that are no JSON, so a reader of any
    // of the three files meets a parse error rather than a missing file.
    for (const auto& file : {Credentials::GetCredentialsPath(), config.dataFolder / "preferences.json",
                             BackendManager::GetPatchVersionPath() / "Boot"})
        ASSERT_TRUE(Files::Write(file, "{\"Account\":\x1f\x8b"));
    // Killed rather than quit, so that no saving on the way out replaces the damaged files before
    // the next boot reads them.
    KillAndRestart();
    BootUntilInitialised();
    EXPECT_TRUE(Player().IsAuthenticated());
    // One unreadable file costs the whole patch folder, not just itself.
    EXPECT_FALSE(std::filesystem::exists(BackendManager::GetPatchPath()));
}

TEST_F(AccountBootTest, WithoutAServerBootKeepsThePlayerAndGoesOnOnceItIsBack) {
    BootUntilInitialised();
    const std::string playerId = Player().PlayerId();
    Restart();
    Server().GoDown();
    Boot();
    Dismiss("ERROR_MessageUnexpectedSetup");
    // Read from disk while the boot is still without its server: a failed setup must not overwrite
    // the stored id.
    EXPECT_EQ(Credentials::Load().PlayerId, playerId);

    Server().Restore();
    WaitUntilInitialised();
    EXPECT_EQ(Player().PlayerId(), playerId);
}

TEST_F(AccountBootTest, AFailedSetupIsSentAgainUnderItsOrderAndALostNameIsNoObstacle) {
    Credentials stored{.DisplayName = "Known Name"};
    stored.SaveCredentials();
    // Just the first setup is refused, so the one that follows the dismissed message goes through.
    // The account request fails too, which leaves the name stored above as the one to show.
    Server().Disrupt(BackendEvents::Setup, Fault::Refuse, 1);
    Server().Disrupt("account", Fault::Fail);
    Boot();
    Dismiss("ERROR_MessageUnexpectedSetup");
    WaitUntilInitialised();

    const auto setups = Server().Calls(BackendEvents::Setup);
    ASSERT_THAT(setups, SizeIs(2));
    // The whole bodies are equal, the order number included, which lets the server recognise the
    // second as a repeat of the first. The authentication below carries -1 instead, the mark of a
    // call outside the numbering.
    EXPECT_EQ(setups[0], setups[1]);
    EXPECT_GT(setups[0].at("deviceOrder"), 0);
    EXPECT_EQ(Server().Calls(BackendEvents::KoloAuth).at(0).at("deviceOrder"), -1);
    EXPECT_EQ(Player().DisplayName(), "Known Name");
}

TEST_F(AccountBootTest, TheBootReplyCanDemandAnUpdateOrAReload) {
    // Title and message arrive URL-encoded: both "%20" and "+" stand for a space, so the box has
    // to read "Please update".
    Server().AnswerNext(BackendEvents::KoloAuth,
                        R"({"code":"VersionUnsupported","title":"Too%20old","message":"Please+update"})");
    Boot();
    WaitForMessageBox();
    // Queued while the first box is still open, because answering that box sends the next
    // authentication. This reply succeeds outside and fails inside, and the inner code is the one
    // that the second box shows.
    Server().AnswerNext(BackendEvents::KoloAuth, R"({"success":true,"kolo":{"success":false,"data":{"code":"16"}}})");
    EXPECT_THAT(AnswerMessageBox(MessageBoxButton::Update), HasSubstr("Please update"));

    // The handle turns false once its root is destroyed, which is how the last line tells that the
    // game was reloaded and did not just carry on.
    const auto firstRoot = ApplicationBehaviour::Instance();
    WaitForMessageBox();
    StepSeconds(0.5);
    Shot("boot_error");
    EXPECT_THAT(AnswerMessageBox(), HasSubstr("Error code: 16"));
    EXPECT_THAT(Service<Sandbox::Phone>().pagesOpened, Contains(Sandbox::Phone::Page::PlayStore));
    WaitUntilInitialised();
    EXPECT_FALSE(firstRoot);
}

TEST_F(AccountBootTest, ALegacyPlayerIsMigratedAndTheGameReloaded) {
    Credentials stored{.Account = Accounts::Unregistered, .PlayerId = "5a0b1c"};
    stored.SaveCredentials();
    // An empty object is answer enough for the migration to count as done. The second
    // authentication comes from the boot after the reload, and the player id is then the server's,
    // no longer the stored one.
    Server().AnswerNext(BackendEvents::MigratePlayer, "{}");
    BootUntilInitialised();

    EXPECT_THAT(Server().Calls(BackendEvents::KoloAuth), SizeIs(2));
    EXPECT_EQ(Server().Calls(BackendEvents::MigratePlayer).at(0).at("GSId"), "5a0b1c");
    EXPECT_EQ(Player().PlayerId(), Server().Player().id);
}

TEST_F(AccountBootTest, APatchIsDownloadedOnceAndAgainWhenItsCopyIsDamaged) {
    PublishPatch();
    BootUntilInitialised();
    EXPECT_EQ(Catalogue().Cars.begin()->second.ProductId, "patched");
    App().Reload();
    WaitForReload();
    EXPECT_EQ(Catalogue().PatchHash, "patch-2");
    // The reload announces the same hash again, so the stored copy serves and the server sees no
    // second request.
    EXPECT_THAT(Server().Received("patch"), SizeIs(1));

    ASSERT_TRUE(Files::Write(BackendManager::GetPatchVersionPath() / "Full", "damaged"));
    App().Reload();
    // Waits just for the old root to go, since the boot after it stops at a message box before it
    // is initialised.
    StepUntil("the reload", [old = ApplicationBehaviour::Instance()] { return !old; });
    Dismiss("ERROR_MessagePatchStorageReadFailed");
    WaitUntilInitialised();
    EXPECT_EQ(Catalogue().PatchHash, "patch-2");
    EXPECT_THAT(Server().Received("patch"), SizeIs(2));
}

TEST_F(AccountBootTest, AFailedPatchDownloadIsReportedAndTriedAgain) {
    ShortenWebTimeouts();
    PublishPatch();
    // The failures are used up by the time the second box is dismissed, so the download that
    // follows succeeds.
    Server().Disrupt("patch", Fault::Fail, 3);
    Boot();
    Dismiss("ERROR_MessageGameServerUnreachable");
    Dismiss("ERROR_MessagePatchDownloadFailed");
    WaitUntilInitialised();
    EXPECT_EQ(Catalogue().PatchHash, "patch-2");
}

TEST_F(AccountBootTest, OnlyTheAnnouncedCatalogueIsStored) {
    using enum BackendManager::PersistPatchError;
    const Bytes patch = EncodeDefinitions({.PatchHash = "a"});
    EXPECT_EQ(BackendManager::PersistPatch("a", patch), None);
    EXPECT_EQ(BackendManager::LoadDefinitions(true)->PatchHash, "a");
    // The bytes are a readable catalogue, but the hash inside is "a" and not the announced "b".
    // That counts as a read error, just like bytes that are no catalogue at all, and afterwards
    // not even the good copy stored before is left.
    EXPECT_EQ(BackendManager::PersistPatch("b", patch), DataReadError);
    EXPECT_EQ(BackendManager::PersistPatch("a", ToBytes("not a catalogue")), DataReadError);
    EXPECT_FALSE(std::filesystem::exists(BackendManager::GetPatchVersionPath() / "Full"));
}

} // namespace
} // namespace Testing
