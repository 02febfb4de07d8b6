/*
 * Checks the gate ahead of the Bootup scene, which passes at once if the expansion file is there
 * and otherwise asks for permission, fetches and waits.
 */
#include "app/native/permissions.h"
#include "engine/scene/scenes.h"
#include "platform/expansion_file.h"
#include "sandbox/phone/phone.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

// Fetch only counts, and no path is reported until a test sets file, so the test decides when the
// data arrives.
struct SlowStore : Platform::ExpansionFileDownloader {
    void Fetch() override { ++fetches; }
    std::optional<std::filesystem::path> MainFilePath() const override { return file; }

    int fetches = 0;
    std::optional<std::filesystem::path> file;
};

class ExpansionGate : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The base SetUp runs first, then this store is provided for the gate to find.
        Provide<Platform::ExpansionFileDownloader>(store);
    }

    const std::shared_ptr<SlowStore> store = std::make_shared<SlowStore>();
};

TEST_F(ExpansionGate, InstalledDataPassesWithoutAPromptOrAFetch) {
    Boot();
    StepUntil("the next scene", [] { return Scenes::IsLoaded("Bootup"); }, 0.1);

    EXPECT_EQ(store->fetches, 0);
    EXPECT_EQ(Service<Sandbox::Phone>().grantedPermissions, 0);
}

TEST_F(ExpansionGate, MissingDataIsAskedForFetchedAndWaitedFor) {
    Service<Sandbox::Phone>().expansionFileAvailable = false;
    Show("content/GateWithoutData");
    StepSeconds(2);
    EXPECT_TRUE(Nimbra::Permissions::HasPermission(Nimbra::Permission::ACCESS_OBB));
    // One fetch after two seconds of waiting shows that the gate does not ask anew each frame.
    EXPECT_EQ(store->fetches, 1);
    EXPECT_FALSE(Scenes::IsLoaded("Bootup"));

    // The path is all that changes, so it is what opens the gate.
    store->file = "main.obb";
    StepUntil("the next scene", [] { return Scenes::IsLoaded("Bootup"); }, 0.1);
}

} // namespace
} // namespace Testing
