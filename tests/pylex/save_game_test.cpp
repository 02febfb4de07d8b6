/*
 * Checks that the player's save survives a round trip to disk, that unreadable files fall back to
 * a fresh record, and that the file is replaced whole and kept to its owner. Car records are kept
 * apart from the save: they are copied into its data before saving and rebuilt from its lists
 * after loading. Further tests cover the records' counting and lookup rules on their own, and the
 * hash that is stored for each car tag.
 */
#include "platform/nrbf/records.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex_fixture.h"

#include <sys/stat.h>

namespace Testing {
namespace {
using Pylex::PylexCarRecords;
using Pylex::PylexSaveGame;

class SaveGameTest : public PylexTest {
protected:
    // Each call reads the file anew into a separate object, as a restart would, so nothing held in
    // memory by an earlier save can leak into the result.
    PylexSaveGame Loaded() {
        PylexSaveGame save;
        save.Init();
        save.Load();
        return save;
    }
    // Writes past the save code, to put bytes on disk that it would not produce itself.
    void WriteFile(std::string_view bytes) { ASSERT_TRUE(Platform::Files::Write(PylexSaveGame::Path(), bytes)); }
};

using CarRecordsTest = EngineTest;

TEST_F(SaveGameTest, AFirstStartCreatesAnEmptyFileAndAFreshRecordWithAnIdAndTheSystemLanguage) {
    PylexSaveGame save = Loaded();
    EXPECT_TRUE(std::filesystem::exists(PylexSaveGame::Path()));
    // The file is empty, so the new id and language exist only in memory until Save is called.
    EXPECT_EQ(std::filesystem::file_size(PylexSaveGame::Path()), 0u);
    const auto& data = save.SaveData();
    EXPECT_THAT(data.InstallationId,
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(data.SettingIETFLanguage, "en-US");
    EXPECT_TRUE(data.CarRecordCarDataList.empty());
    EXPECT_FALSE(data.FTUEBootupFlowSeen);
}

TEST_F(SaveGameTest, ASavedRecordComesBackWithItsCarsInOrderAndItsKeysPairedWithTheirValues) {
    PylexSaveGame save = Loaded();
    PylexCarRecords records;
    records.Init();
    records.AddOrUpdateCar("04A1", 1000000002, "record-a", "sig-a");
    records.AddOrUpdateCar("04B2", 1000000001, "record-b", "sig-b");
    // The first and third tags carry the same APN. That gives two cars but three keys, and a seen
    // count of 2 for the first car.
    records.AddOrUpdateCar("04C3", 1000000002, "record-c", "sig-c");
    // The records do not reach the file by themselves; they have to be copied into the save's data
    // before Save.
    records.PopulateSaveData(save.SaveData());
    save.SaveData().SettingIETFLanguage = "fr";
    save.SaveData().FTUECarWashSeen = true;
    save.Save();

    PylexSaveGame again = Loaded();
    const auto& data = again.SaveData();
    EXPECT_EQ(data.InstallationId, save.SaveData().InstallationId);
    EXPECT_EQ(data.SettingIETFLanguage, "fr");
    EXPECT_TRUE(data.FTUECarWashSeen);
    EXPECT_FALSE(data.FTUEWheelChangeSeen);
    ASSERT_EQ(data.CarRecordCarDataList.size(), 2u);
    EXPECT_EQ(data.CarRecordCarDataList[0].APN, 1000000002);
    EXPECT_EQ(data.CarRecordCarDataList[0].SeenCount, 2);
    EXPECT_EQ(data.CarRecordCarDataList[0].LastSeen, clock->UtcNow());
    EXPECT_EQ(data.CarRecordLookupKeysList, (std::vector<std::string>{"04A1", "04B2", "04C3"}));

    PylexCarRecords restored;
    // Keys and values are stored as two lists that belong together by position, so both must come
    // back in the same order for a tag to find its car.
    restored.Init(data.CarRecordCarDataList, data.CarRecordLookupKeysList, data.CarRecordLookupValuesList);
    int64_t apn = 0;
    std::string qelvo;
    ASSERT_TRUE(restored.TryGetAPNAndQelvo("04B2", apn, qelvo));
    EXPECT_EQ(apn, 1000000001);
    EXPECT_EQ(qelvo, Pylex::PylexQelvoGenerator().GenerateQelvo("record-b", "sig-b"));
}

TEST_F(SaveGameTest, AFileThatCannotBeReadAsASaveGivesAFreshRecord) {
    PylexSaveGame good = Loaded();
    // The flag serves as a marker: if any of the damaged files below were accepted as this save,
    // it would read true.
    good.SaveData().FTUEBootupFlowSeen = true;
    good.Save();
    const std::string whole = *Platform::Files::ReadText(PylexSaveGame::Path());
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"garbage", "not a save at all"},
        {"another record",
         [] {
             // Well-formed in the same binary format but with a car as its root, so the reader has
             // to check the type of the record and not just whether it parses.
             const auto bytes = Platform::Nrbf::Serialize(PylexCarRecords::CarData{.APN = 5});
             return std::string(bytes.begin(), bytes.end());
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.bytes);
        PylexSaveGame save = Loaded();
        EXPECT_FALSE(save.SaveData().FTUEBootupFlowSeen);
        EXPECT_FALSE(save.SaveData().InstallationId.empty());
        EXPECT_EQ(save.SaveData().SettingIETFLanguage, "en-US");
    }
}

TEST_F(SaveGameTest, SavingReplacesTheFileWithoutLeavingATemporaryOneBeside) {
    PylexSaveGame save = Loaded();
    save.Save();
    save.SaveData().SettingAudioMuted = true;
    save.Save();
    // Exactly one entry in the folder after two saves, which is the save itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_TRUE(Loaded().SaveData().SettingAudioMuted);
}

TEST_F(SaveGameTest, TheFileIsItsOwnersAloneFromTheFirstStartAfterEverySaveAndOnceReadAgain) {
    namespace fs = std::filesystem;
    constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // The usual mask, under which a file written without care is readable by every local user.
    const mode_t previousMask = ::umask(022);
    // Mask 022 removes only the write bits of group and others, so a file asked for as 0666 would
    // end up as 0644. The expected 0600 must come from the save code. The mask belongs to the
    // whole process and is put back at the end for the tests that follow.
    PylexSaveGame save = Loaded();
    EXPECT_EQ(fs::status(PylexSaveGame::Path()).permissions(), ownerOnly) << "created at the first start";
    save.Save();
    EXPECT_EQ(fs::status(PylexSaveGame::Path()).permissions(), ownerOnly) << "saved over its own file";
    // Opened up again between the saves, so the next check cannot pass on permissions left by the
    // first one.
    fs::permissions(PylexSaveGame::Path(), ownerOnly | fs::perms::group_read | fs::perms::others_read);
    save.Save();
    EXPECT_EQ(fs::status(PylexSaveGame::Path()).permissions(), ownerOnly) << "saved over a file open to others";
    // An older build wrote it for every local user to read.
    fs::permissions(PylexSaveGame::Path(), ownerOnly | fs::perms::group_read | fs::perms::others_read);
    // Loading alone has to narrow the permissions; no Save follows.
    Loaded();
    EXPECT_EQ(fs::status(PylexSaveGame::Path()).permissions(), ownerOnly) << "read from a file open to others";
    ::umask(previousMask);
}

TEST_F(CarRecordsTest, CountsModelsAndTagsAsTheyAreSeen) {
    PylexCarRecords records;
    records.Init();
    records.AddOrUpdateCar("04A1", 1000000002, "r", "s");
    records.AddOrUpdateCar("04A1", 1000000002, "r", "s");
    records.AddOrUpdateCar("04a1", 1000000002, "r2", "s2");
    records.AddOrUpdateCar("", 1000000002, "r", "s");
    records.AddOrUpdateCar("04FF", 0, "r", "s");
    records.AddOrUpdateCar("04A1", 1000000009, "r", "s");
    // Two APNs other than zero were passed in, yet there is one car: a tag that is already known
    // does not bring in a second model. The call with APN 0 leaves neither a car nor its tag.
    EXPECT_EQ(records.Cars().size(), 1u);
    EXPECT_EQ(records.GetCarSeenCount(1000000002), 4);
    EXPECT_EQ(records.GetCarSeenCount(1000000009), 0);
    EXPECT_TRUE(records.HasCar("04a1"));
    EXPECT_FALSE(records.HasCar("04FF"));
    // Filled with other values first, to show that a failed lookup clears both outputs and does
    // not leave them as they were.
    int64_t apn = 7;
    std::string qelvo = "x";
    EXPECT_FALSE(records.TryGetAPNAndQelvo("0000", apn, qelvo));
    EXPECT_EQ(apn, 0);
    EXPECT_EQ(qelvo, "");
}

TEST_F(CarRecordsTest, LoadedEntriesWithoutAPairOrWithAnIndexOutsideTheCarListAreDropped) {
    PylexCarRecords records;
    // Each value starts with a zero-based index into the car list. "A" has 1 and finds APN 12; "B"
    // has 2, one past the end of two cars; "C" is negative; "D" has no value at its position.
    records.Init({{.APN = 11}, {.APN = 12}}, {"A", "B", "C", "D"}, {{1, "qa"}, {2, "qb"}, {-1, "qc"}});
    int64_t apn = 0;
    std::string qelvo;
    EXPECT_TRUE(records.TryGetAPNAndQelvo("A", apn, qelvo));
    EXPECT_EQ(apn, 12);
    EXPECT_FALSE(records.HasCar("B"));
    EXPECT_FALSE(records.HasCar("C"));
    EXPECT_FALSE(records.HasCar("D"));
}

TEST(QelvoGenerator, GivesTheSha1OfRecordDotSignatureInUpperCaseHexForInputOfAnyLength) {
    const Pylex::PylexQelvoGenerator generator;
    // SHA-1 of "abc." worked out apart from the code.
    EXPECT_EQ(generator.GenerateQelvo("abc", ""), "489C2872A767C2EE4949BC66D5B9710898DBDF58");
    // The input comes to 5000 + 1 + 5000 characters, and the result is still 20 bytes written as
    // 40 digits.
    const std::string long_(5000, 'x');
    EXPECT_THAT(generator.GenerateQelvo(long_, long_), testing::MatchesRegex("[0-9A-F]{40}"));
    // Without the dot both would hash "abc"; with it they are "ab.c" and "a.bc".
    EXPECT_NE(generator.GenerateQelvo("ab", "c"), generator.GenerateQelvo("a", "bc"));
}

} // namespace
} // namespace Testing
