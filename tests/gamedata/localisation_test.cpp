/*
 * Checks how a language and its texts are chosen, how large numbers are shortened, and whether the
 * project's sources and string files agree. The language cases replace the catalogue's English and
 * German tables with tiny ones. The text cases read the real files instead: the first words of the
 * English keys help to pick out the keys in each source, and every key found must have a text. The
 * last case compares the string files of each language with one another.
 */
#include "backend/server/state_update.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/files.h"
#include "support/game_fixture.h"

#include <regex>

namespace Testing {
namespace {
using namespace Nimbra;
namespace fs = std::filesystem;

class LocalisationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // German lacks "English" and puts the amount last in its fuel text, which gives the cases
        // below a gap to meet and a placeholder that moves.
        Catalogue().Languages["en-us"].Contents = {{"Greeting", "Hello"}, {"Fuel", "{0} fuel"}, {"English", "Only"}};
        Catalogue().Languages["de-de"].Contents = {{"Greeting", "Hallo"}, {"Fuel", "Sprit: {0}"}};
    }

    static LocalisationManager& Manager() { return LocalisationManager::Instance(); }
};

TEST_F(LocalisationTest, GapsShowAsMarkersRatherThanInEnglish) {
    Manager().SetCurrentLanguage("de-de");
    // A key missing from the current language comes back behind an "@", while GetEnglishText reads
    // the English table whatever language is current.
    EXPECT_EQ(Manager().GetLocalisedText("English"), "@English");
    EXPECT_EQ(Manager().GetEnglishText("English"), "Only");
    Manager().SetCurrentLanguage("xx");
    // A language with no table at all gives an error text with its code, and Contains is false
    // even for a key that English has.
    EXPECT_EQ(Manager().GetLocalisedText("Greeting"), "ERR:LOCLANG:xx");
    EXPECT_FALSE(Manager().Contains("Greeting"));
}

TEST_F(LocalisationTest, StartsInTheDevicesLanguageUnlessOneWasChosen) {
    int changes = 0;
    Manager().OnLanguageChanged.Add(this, [&] { ++changes; });
    // The entry carries the language that this device reports, so German matches on whatever
    // machine the test runs.
    Catalogue().LanguagesMetadata = {{"de-de", {"de-de", "Deutsch", Service<Platform::Device>().Info().language}}};
    Manager().Init();
    // The second Init must not announce the language again: the count below stays at 1.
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
    // The screen stays open while the amount and the language change, so its labels have to
    // refresh without another Show.
    Manager().SetCurrentLanguage("de-de");
    EXPECT_THAT(VisibleTexts(), testing::UnorderedElementsAre("Hallo", "Sprit: 12"));
}

TEST(LargeNumbers, AreAbbreviatedFromTheirThreshold) {
    EXPECT_EQ(LocalisationManager::NumberToMillions(999'999), "999999");
    EXPECT_EQ(LocalisationManager::NumberToMillions(1'000'000), "1M");
    // 1.234567 million is rounded to four decimals here, while the thousands below keep one:
    // 123.456 becomes 123.5. Numbers under the threshold are printed in full.
    EXPECT_EQ(LocalisationManager::NumberToMillions(1'234'567), "1.2346M");
    EXPECT_EQ(LocalisationManager::NumberToHundredThousands(99'999), "99999");
    EXPECT_EQ(LocalisationManager::NumberToHundredThousands(123'456), "123.5K");
}

/// The first word of every English key, such as "GENUI" or "Garage".
std::set<std::string, std::less<>> KeyPrefixes() {
    std::set<std::string, std::less<>> prefixes;
    for (const auto& [key, text] : Catalogue().Languages.at("en-us").Contents) {
        // A key without an underscore adds no prefix.
        if (const size_t underscore = key.find('_'); underscore != key.npos)
            prefixes.insert(key.substr(0, underscore));
    }
    return prefixes;
}

/// The literal keys in a source, leaving out comments and the prefixes that code completes. Any property or field
/// whose name ends in "Key" (textKey, titleKey, "TitleLocKey", ...) holds one. So does any other literal that starts
/// with the first word of a key and has lower-case letters after it ("GENUI_Metadata_TopSpeed" in a table of labels,
/// unlike the screen "CAR_REWARD_SCREEN"), unless it names a view type.
std::set<std::string> KeysIn(const std::string& source, const std::set<std::string, std::less<>>& prefixes) {
    std::set<std::string> keys;
    const auto isInComment = [&](size_t at) {
        // On the first line rfind finds nothing and returns npos, and adding 1 wraps that to 0,
        // the start of the source.
        const size_t lineStart = source.rfind('\n', at) + 1;
        return source.substr(lineStart, at - lineStart).find("//") != source.npos;
    };
    // The three characters compared are the closing quote, a space and a plus, as in
    // Localise("Garage_" + name), where the literal is only the start of a key.
    const auto isCompletedByCode = [&](size_t end) { return source.compare(end, 3, "\" +") == 0; };
    // Each opening ends with the quote before the key, so the key starts right after it. An empty
    // literal is dropped by the test that end lies beyond start.
    for (const std::string_view opening : {"Strings(\"", "Localise(\"", "Key: \"", "Key\": \"", "KeyIOS\": \""}) {
        for (size_t at = source.find(opening); at != source.npos; at = source.find(opening, at + 1)) {
            const size_t start = at + opening.size();
            const size_t end = source.find('"', start);
            if (!isInComment(at) && end > start && !isCompletedByCode(end))
                keys.insert(source.substr(start, end - start));
        }
    }

    // The first group holds letters only and so stops at the first underscore, the same cut that
    // KeyPrefixes makes. Being static, the expression is compiled once for all the files.
    static const std::regex literal(R"re("([A-Za-z]+)_([A-Za-z0-9_]*[a-z][A-Za-z0-9_]*)")re");
    for (auto match = std::sregex_iterator(source.begin(), source.end(), literal); match != std::sregex_iterator();
         ++match) {
        const size_t at = match->position();
        // The match includes both quotes, so its last character is the closing one: "UI_Go" found
        // at 10 is 7 long and ends at 16.
        const size_t end = at + match->length() - 1;
        // Leaving off the first letter covers both "type: " and "Type: ". The minimum keeps the
        // start from wrapping below zero when the literal stands within the first five characters.
        const bool namesAViewType = source.compare(at - std::min<size_t>(at, 5), 5, "ype: ") == 0;
        if (prefixes.contains(match->str(1)) && !match->str(2).ends_with('_') && !namesAViewType && !isInComment(at) &&
            !isCompletedByCode(end))
            keys.insert(match->str().substr(1, match->length() - 2));
    }
    return keys;
}

using TextsTest = EngineTest;

TEST_F(TextsTest, EveryKeyInTheSourcesHasAnEnglishText) {
    // canonical resolves links, so the parent is that of the real assets folder, beside which src
    // is expected.
    const fs::path project = fs::canonical(Main::GameInstance::ShareFolder() / "assets").parent_path();
    const auto prefixes = KeyPrefixes();
    int keysFound = 0;
    for (const char* root : {"src", "assets"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(project / root)) {
            const fs::path extension = file.extension();
            if (extension != ".cpp" && extension != ".h" && extension != ".qml" && extension != ".json")
                continue;
            for (const std::string& key : KeysIn(Platform::Files::ReadText(file).value(), prefixes)) {
                EXPECT_TRUE(LocalisationManager::Instance().Contains(key)) << key << " in " << file;
                ++keysFound;
            }
        }
    }
    // A scan that finds no keys would otherwise pass without having checked anything.
    EXPECT_GT(keysFound, 0);
}

// The first text of a key is the one that the game shows, so a second, different one would never be seen.
TEST_F(TextsTest, NoKeyHasTwoDifferentTexts) {
    const fs::path strings = fs::canonical(Main::GameInstance::ShareFolder() / "assets") / "strings";
    for (const fs::directory_entry& language : fs::directory_iterator(strings)) {
        // A new map for each language, shared by all of its files: a key may differ between
        // languages but not between two files of one.
        std::map<std::string, std::pair<std::string, std::string>> texts;
        for (const fs::directory_entry& file : fs::directory_iterator(language.path())) {
            for (const std::string& line : Split(Platform::Files::ReadText(file.path()).value(), "\n")) {
                const size_t equals = line.find('=');
                if (Trim(line).starts_with('#') || equals == line.npos)
                    continue;
                // Only the first equals sign separates, so "A=b=c" is the key "A" with the text
                // "b=c".
                const std::string key = Trim(line.substr(0, equals));
                const std::string text = Trim(line.substr(equals + 1));
                const std::string place = file.path().filename().string();
                // try_emplace leaves an existing entry alone, so earlier still holds the first
                // text and the file it came from. A repeat with the same text is allowed.
                const auto [earlier, isFirst] = texts.try_emplace(key, text, place);
                EXPECT_TRUE(isFirst || earlier->second.first == text)
                    << key << " in " << earlier->second.second << " and " << place;
            }
        }
    }
}

} // namespace
} // namespace Testing
