/*
 * Checks how saved values pass between typed records, the key-value store and the encoded blob
 * that the server holds. SaveStoreTest hands blobs straight to the store through ServerUpdate;
 * DamagedSaveTest takes the longer way through a started game and its server. Two rules run
 * through the tests: the store keeps nothing before the server's blob has come in, and it gives
 * nothing to send while the server's copy is unreadable.
 */
#include "backend/backend_fixture.h"
#include "backend/save/general_save.h"
#include "backend/save/save_game_manager.h"
#include "platform/encoding.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Nimbra;
namespace Nrbf = Platform::Nrbf;

struct SampleSaveData {
    static constexpr std::string_view ClassName = "SampleSaveData";

    void Members(auto& visit) {
        visit("VersionId", VersionId);
        visit("Flags", Flags);
    }

    uint8_t VersionId = 1;
    int Flags = 0;
};

/// A blob as an earlier version of the game left it on the server.
struct StoredBlob {
    static constexpr std::string_view ClassName = "Nimbra.Services.SaveDataBlob";

    void Members(auto& visit) {
        visit("keys", keys);
        visit("values", values);
    }

    std::string Encoded() const { return Platform::ToBase64(Nrbf::Serialize(*this)); }

    // keys[i] belongs to values[i], so a blob whose arrays differ in length counts as damaged.
    Platform::FixedArray<std::string> keys;
    Platform::FixedArray<Nrbf::Value> values;
};

class SaveStoreTest : public EngineTest {
protected:
    SaveStoreTest() { manager.Init(store); }

    SaveData store;
    SaveGameManager manager;
};

TEST_F(SaveStoreTest, ValuesAreKeptByTypeOnceTheServersBlobIsIn) {
    manager.SaveData("SampleSaveData", SampleSaveData{.Flags = 1});
    EXPECT_FALSE(store.HasKey("SampleSaveData"));
    EXPECT_EQ(store.Save(), nullptr);

    store.ServerUpdate("");
    manager.SaveData("SampleSaveData", SampleSaveData{.Flags = 5});
    store.ServerUpdate("");
    EXPECT_EQ(manager.LoadData<SampleSaveData>("SampleSaveData").value().Flags, 5);
    // A value of another type gives nothing, even with a default; the default of 3 is for absent
    // keys.
    EXPECT_EQ(manager.LoadData<int>("SampleSaveData", 3), std::nullopt);
    EXPECT_EQ(manager.LoadData<int>("absent", 3), 3);
}

TEST_F(SaveStoreTest, LegacyKeysMoveIntoTheGeneralRecord) {
    const StoredBlob blob{{"GarageCarSortOrder", "StoreSaveDataIds", "HasConnectedToPortal", "MixesImageIndex"},
                          {Nrbf::ToValue(259), Nrbf::ToValue(std::vector<std::string>{"x"}),
                           Nrbf::ToValue(std::string("of another type")), Nrbf::ToValue(1)}};
    store.ServerUpdate(blob.Encoded());
    GeneralSave general;
    general.Init(manager);
    manager.SaveDataToManager();

    const auto record = manager.LoadData<GeneralSave::SaveData>("GenericSave").value();
    // The stored 259 is reduced to one byte: 259 - 256 = 3.
    EXPECT_EQ(record.GarageCarSortOrder, 3);
    EXPECT_THAT(record.StoreSaveDataIds, testing::ElementsAre("x"));
    EXPECT_FALSE(record.HasConnectedToPortal);
    EXPECT_EQ(record.LastDaySeenStoreScreen, GeneralSave::SaveData::MinimumDate);
    EXPECT_FALSE(store.HasKey("GarageCarSortOrder"));
    // The general record does not take this key over, so it stays in the store.
    EXPECT_TRUE(store.HasKey("MixesImageIndex"));
    EXPECT_FALSE(general.NeedsSave());
}

TEST_F(SaveStoreTest, ADamagedBlobGivesAnEmptyStoreThatNeverReplacesTheServersCopy) {
    const std::string sound = StoredBlob{{"a"}, {Nrbf::ToValue(1)}}.Encoded();
    // Four kinds of damage: text that is not Base64, a blob cut short, a key without a value, and
    // a well-formed record of another class. The cut is rounded down to a multiple of four
    // characters (a length of 100 would become 48), so the Base64 still decodes and the damage
    // shows only in the record.
    for (const std::string& damaged :
         {std::string("%%%"), sound.substr(0, sound.size() / 8 * 4), StoredBlob{{"a"}, {}}.Encoded(),
          Platform::ToBase64(Nrbf::Serialize(SampleSaveData()))}) {
        store.ServerUpdate(sound, true);
        ASSERT_TRUE(store.HasKey("a"));
        store.ServerUpdate(damaged, true);
        EXPECT_FALSE(store.HasKey("a")) << damaged;
        EXPECT_TRUE(store.ServerCopyUnreadable()) << damaged;
        EXPECT_EQ(store.Save(), nullptr) << "a save built without the server's copy went out: " << damaged;
    }
    store.ServerUpdate(sound, true);
    EXPECT_FALSE(store.ServerCopyUnreadable());
}

TEST_F(SaveStoreTest, WithoutAStoreASaveReportsFailure) {
    manager.DeInit();
    // Left empty, it would show that the callback never ran; false means that it ran and reported
    // failure.
    std::optional<bool> saved;
    Run(manager.RequestSaveToServer([&](bool succeeded) { saved = succeeded; }));
    EXPECT_EQ(saved, false);
}

using DamagedSaveTest = BackendTest;

/// The save that the game sends replaces the server's whole: one built on an empty store would wipe what the server
/// still holds, where a later game might read it.
TEST_F(DamagedSaveTest, AnUnreadableSaveOnTheServerStaysThereWhateverThePlayerDoes) {
    StartAsReturningPlayer();
    const std::string sound = Server().Player().save;
    ASSERT_FALSE(sound.empty());
    const std::string damaged = sound.substr(0, sound.size() / 8 * 4);
    Server().EditPlayer([&](Sandbox::PlayerState& player) { player.save = damaged; });
    Restart();
    StartAsNewPlayer();

    EXPECT_TRUE(PlayerInventory::SaveInstanceData()->ServerCopyUnreadable());
    // Picks a value other than the present one, so that the setter has a change to save.
    Flags().SetGarageCarSortOrder(Flags().GarageCarSortOrder() == 4 ? 1 : 4);
    std::optional<bool> saved;
    Run(ApplicationBehaviour::SaveGameManager()->RequestSaveToServer([&](bool succeeded) { saved = succeeded; }));
    StepSeconds(1);
    // The request must finish and report; either outcome will do, as long as the server's text is
    // unchanged.
    EXPECT_TRUE(saved.has_value());
    EXPECT_EQ(Server().Player().save, damaged);
}

} // namespace
} // namespace Testing
