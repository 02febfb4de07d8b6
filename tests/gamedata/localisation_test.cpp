#include "backend/server/state_update.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;
namespace fs = std::filesystem;

class LocalisationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Catalogue().Languages["en-us"].Contents = {{"Greeting", "Hello"}, {"Fuel", "{0} fuel"}, {"English", "Only"}};
        Catalogue().Languages["de-de"].Contents = {{"Greeting", "Hallo"}, {"Fuel", "Sprit: {0}"}};
    }

    static LocalisationManager& Manager() { return LocalisationManager::Instance(); }
};

TEST_F(LocalisationTest, GapsShowAsMarkersRatherThanInEnglish) {
    Manager().SetCurrentLanguage("de-de");
    EXPECT_EQ(Manager().GetLocalisedText("English"), "@English");
    EXPECT_EQ(Manager().GetEnglishText("English"), "Only");
    Manager().SetCurrentLanguage("xx");
    EXPECT_EQ(Manager().GetLocalisedText("Greeting"), "ERR:LOCLANG:xx");
    EXPECT_FALSE(Manager().Contains("Greeting"));
}

TEST_F(LocalisationTest, StartsInTheDevicesLanguageUnlessOneWasChosen) {
    int changes = 0;
    Manager().OnLanguageChanged.Add(this, [&] { ++changes; });
    Catalogue().LanguagesMetadata = {{"de-de", {"de-de", "Deutsch", Service<Platform::Device>().Info().language}}};
    Manager().Init();
    Manager().Init();
    EXPECT_EQ(Manager().CurrentLanguage(), "de-de");
    EXPECT_EQ(changes, 1);

    Restart();
    Manager().Init();
    EXPECT_EQ(Manager().CurrentLanguage(), "de-de");
}

TEST_F(LocalisationTest, LabelsFollowTheLanguageAndShowTheCurrentFuel) {
    Show("localisation/Texts");
    EXPECT_THAT(VisibleTexts(), testing::UnorderedElementsAre("Hello", "0 fuel"));

    ServerStateUpdate update;
    update.currenciesUpdate.Set("Refuel", 12);
    PlayerInventory::SyncInventory(update);
    Manager().SetCurrentLanguage("de-de");
    EXPECT_THAT(VisibleTexts(), testing::UnorderedElementsAre("Hallo", "Sprit: 12"));
}

TEST(LargeNumbers, AreAbbreviatedFromTheirThreshold) {
    EXPECT_EQ(LocalisationManager::NumberToMillions(999'999), "999999");
    EXPECT_EQ(LocalisationManager::NumberToMillions(1'000'000), "1M");
    EXPECT_EQ(LocalisationManager::NumberToMillions(1'234'567), "1.2346M");
    EXPECT_EQ(LocalisationManager::NumberToHundredThousands(99'999), "99999");
    EXPECT_EQ(LocalisationManager::NumberToHundredThousands(123'456), "123.5K");
}

/// The literal keys in a source, leaving out comments and the prefixes that code completes. Any property or field
/// whose name ends in "Key" (textKey, titleKey, "TitleLocKey", ...) holds one.
std::vector<std::string> KeysIn(const std::string& source) {
    std::vector<std::string> keys;
    for (const std::string_view opening : {"Strings(\"", "Localise(\"", "Key: \"", "Key\": \""}) {
        for (size_t at = source.find(opening); at != source.npos; at = source.find(opening, at + 1)) {
            const size_t lineStart = source.rfind('\n', at) + 1;
            const size_t start = at + opening.size();
            const size_t end = source.find('"', start);
            const bool inComment = source.substr(lineStart, at - lineStart).find("//") != source.npos;
            if (!inComment && end > start && source.compare(end, 3, "\" +") != 0)
                keys.push_back(source.substr(start, end - start));
        }
    }
    return keys;
}

using TextsTest = EngineTest;

TEST_F(TextsTest, EveryKeyInTheSourcesHasAnEnglishText) {
    const fs::path project = fs::canonical(Main::GameInstance::ShareFolder() / "assets").parent_path();
    int keysFound = 0;
    for (const char* root : {"src", "assets"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(project / root)) {
            if (file.extension() != ".cpp" && file.extension() != ".h" && file.extension() != ".qml")
                continue;
            for (const std::string& key : KeysIn(Platform::Files::ReadText(file).value())) {
                EXPECT_TRUE(LocalisationManager::Instance().Contains(key)) << key << " in " << file;
                ++keysFound;
            }
        }
    }
    EXPECT_GT(keysFound, 0);
}

// The first text of a key is the one that the game shows, so a second, different one would never be seen.
TEST_F(TextsTest, NoKeyHasTwoDifferentTexts) {
    const fs::path strings = fs::canonical(Main::GameInstance::ShareFolder() / "assets") / "strings";
    for (const fs::directory_entry& language : fs::directory_iterator(strings)) {
        std::map<std::string, std::pair<std::string, std::string>> texts;
        for (const fs::directory_entry& file : fs::directory_iterator(language.path())) {
            for (const std::string& line : Split(Platform::Files::ReadText(file.path()).value(), "\n")) {
                const size_t equals = line.find('=');
                if (Trim(line).starts_with('#') || equals == line.npos)
                    continue;
                const std::string key = Trim(line.substr(0, equals));
                const std::string text = Trim(line.substr(equals + 1));
                const std::string place = file.path().filename().string();
                const auto [earlier, isFirst] = texts.try_emplace(key, text, place);
                EXPECT_TRUE(isFirst || earlier->second.first == text)
                    << key << " in " << earlier->second.second << " and " << place;
            }
        }
    }
}

} // namespace
} // namespace Testing
