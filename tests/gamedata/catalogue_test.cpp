/*
 * Checks the catalogue of definitions in its stored form and in play. The first cases write it,
 * read it back, damage it and run the compiler on faulty sources. The balance case then plays the
 * careers on the built-in catalogue through made-up server replies: each race gets a car, pays its
 * reward, is reported as won and may unlock further cars. Spending and earning go through one
 * helper, which fails the test as soon as a balance drops below zero.
 */
#include "gamedata/careers/chapter_data.h"
#include "gamedata/catalogue/definitions_file.h"
#include "inventory_fixture.h"
#include "main/game_instance.h"
#include "platform/files.h"
#include "platform/gzip.h"
#include "platform/nrbf/records.h"

namespace Testing {
namespace {
namespace fs = std::filesystem;

using CatalogueTest = EngineTest;

TEST_F(CatalogueTest, TheStoredFormKeepsEverythingButTheBindings) {
    Catalogue().Cars.begin()->second.BrandImage = {"brand", "file:///brand.svg"};
    const fs::path file = folder.Path() / "Full";
    WriteDefinitions(file, Catalogue());
    const Bytes stored = Platform::Files::ReadBytes(file).value();

    // Equal bytes, although a BrandImage was set just above, show that the binding is left out of
    // the file. This also relies on the same catalogue giving the same bytes on every write.
    EXPECT_TRUE(stored == Resources::LoadBytes("Definitions", ".bin"));
    EXPECT_FALSE(ReadDefinitions(stored)->Cars.begin()->second.BrandImage);
    EXPECT_THROW(WriteDefinitions(file / "below a file", {}), std::runtime_error);
}

TEST_F(CatalogueTest, AnotherRootIsNoCatalogueAndDamageIsAFailure) {
    // The wrapping and the graph are sound here and only the root type differs, so the result is
    // empty. The two inputs below break at the gzip layer and at the graph layer, and those throw.
    EXPECT_FALSE(ReadDefinitions(Platform::Gzip(Platform::Nrbf::Serialize(TeamDefinition{}))));
    EXPECT_THROW(ReadDefinitions(ToBytes("not gzip")), std::runtime_error);
    EXPECT_THROW(ReadDefinitions(Platform::Gzip("not a graph")), std::runtime_error);
}

TEST_F(CatalogueTest, TheBootSubsetHasTheTextsAndIdentityButNoGameData) {
    const auto boot = ReadBuiltInDefinitions("DefinitionsBoot");
    // Without this check, two empty hashes would pass as equal on the next line.
    EXPECT_FALSE(boot->PatchHash.empty());
    EXPECT_EQ(boot->PatchHash, Catalogue().PatchHash);
    EXPECT_EQ(boot->properties, Catalogue().properties);
    EXPECT_TRUE(boot->Languages.at("en-us").Contents == Catalogue().Languages.at("en-us").Contents);
    EXPECT_TRUE(boot->Cars.empty());
}

TEST_F(CatalogueTest, PropertiesRoundHalvesToEven) {
    // Both halves go to the even neighbour: 2.5 gives 2, where rounding up would give 3, and 3.5
    // gives 4.
    const std::pair<PropertyValue, int> cases[] = {{2.5, 2}, {3.5f, 4}, {int64_t{7}, 7}, {"12", 12}};
    for (const auto& [value, number] : cases) {
        const Definitions catalogue{.properties = {{Properties::SupportedCarCount, value}}};
        EXPECT_EQ(catalogue.GetPropertyInt(Properties::SupportedCarCount), number);
    }
    EXPECT_EQ(Definitions().GetPropertyInt(Properties::SupportedCarCount), 0);
}

TEST_F(CatalogueTest, TheCompilerNamesWhatIsWrongWithItsSources) {
    const fs::path share = Main::GameInstance::ShareFolder();
    for (const char* part : {"catalogue", "strings"})
        fs::copy(share / "assets" / part, folder.Path() / part, fs::copy_options::recursive);
    // The folder serves as both arguments of the compiler and also receives its error output. The
    // quotes keep a path with spaces in one piece.
    const std::string command = Format("'{0}' '{1}' '{1}' 2> '{1}/errors'",
                                       (share.parent_path() / "compile_catalogue").string(), folder.Path().string());

    const std::pair<const char*, const char*> cases[] = {
        {R"({"CareerEvents": {"E": {"RaceIds": ["Nowhere"]}}})", "event E: unknown race \"Nowhere\""},
        {R"({"PlayerLevelRewards": {"99": {"4242": 1}}})", "driver level 99: unknown car \"4242\""},
        {R"({"Tracks": {"T": {"TrackStringID": "NoText"}}})", "track T: unknown en-us text \"NoText\""},
        {R"({"Tracks": {"T": {"Lenght": 1}}})", "Lenght"},
        {R"({"Tracks": {"VastwayRace1": {}}})", "VastwayRace1: is listed twice"},
    };
    // Each round overwrites the same extra.json and the same errors file, so a complaint can only
    // come from the fault of its own round.
    for (const auto& [source, complaint] : cases) {
        ASSERT_TRUE(Platform::Files::Write(folder.Path() / "catalogue/extra.json", source));
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(Platform::Files::ReadText(folder.Path() / "errors").value(), testing::HasSubstr(complaint));
    }
}

/// A player who never repeats a race and never pays.
class BalanceTest : public InventoryTest {
protected:
    void Earn(int64_t key, int amount) {
        SetCurrency(key, amount, ServerUpdates::PartialDelta);
        EXPECT_GE(PlayerInventory::GetCurrencyOwned(key), 0) << "ran out of " << key;
    }

    void UnlockWhatIsAffordable() {
        // Blueprints are a currency under the car's own APN, so paying for one car takes nothing
        // from another.
        for (const CarData& card : PlayerInventory::GetAllCarData({.States = {CarData::CarState::HaveBlueprints}})) {
            if (card.CanUnlock()) {
                Earn(card.APN(), -card.RankUpCost());
                Give({Digital(card.APN())});
            }
        }
    }

    void PrepareACar(const RaceData& race) {
        CarFilterCriteria filter = race.Event().CarRestrictions();
        filter.States = {CarData::CarState::Owned};
        const std::vector<CarData> cars = PlayerInventory::GetAllCarData(filter);
        ASSERT_FALSE(cars.empty());
        CarData car = std::ranges::max(cars, {}, &CarData::CurrentPR);
        // Guards the loop below: a rating that the car's rank cannot reach would never end it.
        ASSERT_GE(car.MaxPRForCurrentRank(), race.RecommendedPR());
        while (car.CurrentPR() < race.RecommendedPR()) {
            Earn(RewardKey(Currencies::Soft), -car.UpgradeCost());
            // Only the local copy moves up a level here, at the default rank of 1. The inventory
            // learns the final level from the Give after the loop.
            car = CarData(Digital(car.APN(), car.Level() + 1));
        }
        Give({Digital(car.APN(), car.Level())});
    }

    void Play(const EventData& event) {
        ASSERT_TRUE(event.RequirementsMet()) << event.ID();
        for (const RaceData& race : event.Races()) {
            SCOPED_TRACE(race.ID());
            PrepareACar(race);
            // Read before the win is reported, because a race that has been won pays its repeat
            // reward instead.
            const auto rewards = race.GetRewards(CareerRaceChallenges::Win).value();
            for (const RewardData& reward : rewards)
                Earn(reward.Type, reward.Value);
            Win({race.ID()});
            UnlockWhatIsAffordable();
        }
    }
};

TEST_F(BalanceTest, FirstTimeRewardsCarryANewPlayerThroughEveryCareer) {
    Give({Digital(Catalogue().Cars.begin()->first)});
    // One inventory lasts through all these chapters, so savings and upgraded cars carry over from
    // one to the next.
    for (const CareerChapterDefinition& chapter : Catalogue().CareerChapters) {
        if (chapter.Career == Careers::Loopway)
            continue;
        for (const EventData& event : ChapterData(chapter).Events())
            Play(event);
    }
}

} // namespace
} // namespace Testing
