/*
 * Checks how texts are looked up by key in the table of the language in use, and what comes back
 * when a key, a table or a language is missing. Missing things show up as marker texts, so most
 * tests compare strings and not just results. The fixture supplies an English table with two keys
 * and a French one with one of them.
 */
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex_fixture.h"

namespace Testing {
namespace {
using Pylex::PylexLocalisationDataDefinition;
using Pylex::PylexLocalisationManager;

// Keys and texts are paired by position. Their lengths are not checked here, so a test can build
// an uneven table.
std::shared_ptr<PylexLocalisationDataDefinition> Table(std::string tag, std::vector<std::string> keys,
                                                       std::vector<std::string> texts) {
    auto definition = std::make_shared<PylexLocalisationDataDefinition>();
    definition->LocalisationData = {std::move(tag), std::move(keys), std::move(texts)};
    return definition;
}

class LocalisationTest : public EngineTest {
protected:
    LocalisationTest() {
        tables = {Table("en-US", {"HELLO", "ONLY_EN"}, {"Hello", "English only"}), Table("fr", {"HELLO"}, {"Bonjour"})};
    }
    ~LocalisationTest() override { manager.DeInit(); }

    std::vector<std::shared_ptr<PylexLocalisationDataDefinition>> tables;
    PylexLocalisationManager manager;
};

TEST_F(LocalisationTest, LooksKeysUpInTheTableInUseAndMarksTheMissingOnes) {
    EXPECT_EQ(manager.GetLocalisedString("HELLO"), "!NO-LANGUAGE-SET!");
    manager.Init(tables, "fr");
    EXPECT_EQ(manager.GetLocalisedString("HELLO"), "Bonjour");
    std::string text;
    // The call succeeds even for a key the French table lacks; the marker is the sign of the gap,
    // and the English text is not used instead.
    EXPECT_TRUE(manager.TryGetLocalisedString("ONLY_EN", text));
    EXPECT_EQ(text, "!LOCKEY-ONLY_EN!");
    EXPECT_EQ(manager.SupportedLanguageList(), (std::vector<std::string>{"en-US", "fr"}));
}

TEST_F(LocalisationTest, ChangesLanguageOnceForEachTagAndNotifiesAfterTheLookupHasChanged) {
    manager.Init(tables, "en-US");
    std::vector<std::string> heard;
    manager.RegisterOnLanguageChanged(
        [&](const std::string& tag) { heard.push_back(tag + ":" + manager.GetLocalisedString("HELLO")); });
    struct Row {
        const char* tag;
        bool result;
        const char* hello;
    };
    // Asking for the exact tag in use gives false, while another spelling of it gives true. "de"
    // has no table: the call still gives true, but the French text stays.
    const Row rows[] = {
        {"en-US", false, "Hello"}, {"en-us", true, "Hello"}, {"FR", true, "Bonjour"}, {"de", true, "Bonjour"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(manager.TrySetLanguage(row.tag), row.result);
        EXPECT_EQ(manager.GetLocalisedString("HELLO"), row.hello);
    }
    // Four requests lead to two entries. Each carries the tag as its table spells it, so "FR" is
    // heard as "fr", and the text is already that of the new language.
    EXPECT_EQ(heard, (std::vector<std::string>{"en-US:Hello", "fr:Bonjour"}));
}

TEST_F(LocalisationTest, UsesThePairsThatExistOfATableWhoseListsDifferInLength) {
    // Three keys with one text leave one pair; one key with two texts also leaves one, and "y" is
    // dropped.
    tables = {Table("en-US", {"A", "B", "C"}, {"a"}), Table("fr", {"A"}, {"x", "y"})};
    manager.Init(tables, "en-US");
    EXPECT_EQ(manager.GetLocalisedString("A"), "a");
    EXPECT_EQ(manager.GetLocalisedString("B"), "!LOCKEY-B!");
    manager.TrySetLanguage("fr");
    EXPECT_EQ(manager.GetLocalisedString("A"), "x");
}

TEST_F(LocalisationTest, AnUnknownStartingTagLeavesAnEmptyLookup) {
    manager.Init(tables, "pt-BR");
    // The marker for a missing key, not the one for no language: Init did take place, but no table
    // matched.
    EXPECT_EQ(manager.GetLocalisedString("HELLO"), "!LOCKEY-HELLO!");
}

TEST(LocalisationLanguages, MapsTheFiveSystemLanguagesAndNoOther) {
    using enum Platform::SystemLanguage;
    const std::pair<Platform::SystemLanguage, const char*> rows[] = {
        {English, "en-US"}, {French, "fr"}, {German, "de"}, {Italian, "it"}, {Spanish, "es-es"}, {Unknown, ""}};
    for (const auto& [language, tag] : rows) {
        // Starts as something other than empty, so the Unknown row proves that a failed lookup
        // clears the output.
        std::string found = "x";
        // The expected result follows from the row: an empty tag means the language is not
        // supported.
        EXPECT_EQ(PylexLocalisationManager::TryGetSupportedIETFLanguageCode(language, found), *tag != 0);
        EXPECT_EQ(found, tag);
    }
    EXPECT_EQ(PylexLocalisationManager::GetSupportedIETFLanguageCodeOrDefaultForSystem(), "en-US");
}

} // namespace
} // namespace Testing
