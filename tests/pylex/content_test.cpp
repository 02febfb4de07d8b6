/*
 * Checks the text tables and message definitions against each other, then against the keys named
 * in sources and assets, and finally shows messages on screen in several languages. The first two
 * tests only read data. The last one wires the parts by hand: the dispatcher finds a definition by
 * its id and gets its texts from the localisation manager, and the message box manager, updated
 * each frame, shows the result in the box.
 */
#include "platform/files.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/ui/pylex_hardware_back_button.h"
#include "pylex/ui/pylex_message_box.h"
#include "support/game_fixture.h"

#include <regex>

namespace Testing {
namespace {
using namespace Pylex;

using PylexContentTest = GameTest;

// As a set, the keys can be compared without regard to their order in a table.
std::set<std::string> KeysOf(const PylexLocalisationData& data) {
    return {data.Keys.begin(), data.Keys.end()};
}

TEST_F(PylexContentTest, EveryLanguageHasEveryTextAndEveryMessageFindsItsTexts) {
    const auto tables = Resources::LoadAll<PylexLocalisationDataDefinition>("pylex/strings");
    std::set<std::string> tags;
    for (const auto& table : tables)
        tags.insert(table->LocalisationData.IETFLanguageTag);
    EXPECT_EQ(tags, (std::set<std::string>{"en-US", "fr", "de", "it", "es-es"}));
    // The first table loaded is the reference, whichever language it holds. As all tables must
    // have the same keys, the choice only affects how a difference is reported.
    const std::set<std::string> english = KeysOf(tables.front()->LocalisationData);
    for (const auto& table : tables) {
        const PylexLocalisationData& data = table->LocalisationData;
        SCOPED_TRACE(data.IETFLanguageTag);
        EXPECT_EQ(KeysOf(data), english);
        // Keys and strings are parallel lists, so a difference in length would leave a key without
        // its text.
        ASSERT_EQ(data.Keys.size(), data.LocalisedStrings.size());
        EXPECT_THAT(data.LocalisedStrings, testing::Each(testing::Not(testing::IsEmpty())));
        // The language tags are themselves keys, so each table must have a text for each language.
        for (const std::string& tag : tags)
            EXPECT_TRUE(english.contains(tag)) << tag;
    }
    for (const auto& message : Resources::LoadAll<PylexMessageBoxDefinition>("pylex/messages")) {
        SCOPED_TRACE(message->Id);
        EXPECT_TRUE(english.contains(message->MessageLocId));
        // An empty button key is allowed and stands for a message without a button.
        EXPECT_TRUE(message->PrimaryButtonLocId.empty() || english.contains(message->PrimaryButtonLocId));
        EXPECT_TRUE(message->LeftSprite);
    }
}

// The experience names its texts by fields and constants whose names end in "LocId" or "LocKey" (a template's
// `pylexLocId`, a message's "MessageLocId", a panel's `UpdateButtonLocKey`), or by a literal that it looks up.
TEST_F(PylexContentTest, EveryKeyTheExperienceNamesHasATextInEveryLanguage) {
    namespace fs = std::filesystem;
    std::map<std::string, std::set<std::string>> keysOf;
    for (const auto& table : Resources::LoadAll<PylexLocalisationDataDefinition>("pylex/strings"))
        keysOf[table->LocalisationData.IETFLanguageTag] = KeysOf(table->LocalisationData);
    // Stops here if tables are missing: with an empty map the loop below would compare nothing and
    // still pass.
    ASSERT_EQ(keysOf.size(), 5u);

    // canonical resolves links, so when the shared assets folder is a link, its parent is the
    // folder that really holds the assets, with the sources beside them. It throws if the path
    // does not exist.
    const fs::path project = fs::canonical(Main::GameInstance::ShareFolder() / "assets").parent_path();
    // Captures the quoted key after a matching name or a lookup call. In `"pylexLocId":
    // "SOME_KEY"` the optional quote closes the JSON name, the colon and the space are skipped,
    // and SOME_KEY is captured. An empty value does not match, since the key needs at least one
    // character, so fields left blank are passed over.
    static const std::regex named(R"re((?:Lo[cd](?:Id|Key)\w*"?\s*[:=]\s*"|LocalisedString\(")([A-Za-z0-9_-]+)")re");
    int found = 0;
    for (const char* root : {"src/pylex", "assets/pylex", "assets/ui"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(project / root)) {
            const std::string path = file.string();
            // Under assets/ui only files with "Pylex" in their name are searched; the keys of the
            // other screens there are not held against these tables.
            if (path.find("/assets/ui/") != path.npos && file.filename().string().find("Pylex") == std::string::npos)
                continue;
            // The iterator yields folders as well as files; whatever gives no text counts as empty
            // and has no matches.
            const std::string source = Platform::Files::ReadText(file).value_or("");
            for (auto match = std::sregex_iterator(source.begin(), source.end(), named);
                 match != std::sregex_iterator(); ++match, ++found) {
                for (const auto& [tag, keys] : keysOf)
                    EXPECT_TRUE(keys.contains(match->str(1))) << match->str(1) << " in " << file << " in " << tag;
            }
        }
    }
    // Guards the scan itself: if the pattern stopped matching, no key would be checked and the
    // test would pass for nothing.
    EXPECT_GT(found, 50);
}

TEST_F(PylexContentTest, AMessageFromItsDefinitionShowsInTheLanguageInUse) {
    const Ref<PylexMessageBoxBehaviour> box =
        Show("pylex/ui/PylexMessageBox")->GetComponent<PylexMessageBoxBehaviour>();
    PylexLocalisationManager strings;
    strings.Init(Resources::LoadAll<PylexLocalisationDataDefinition>("pylex/strings"), "en-US");
    PylexHardwareBackButton back;
    PylexMessageBoxManager manager;
    manager.Init(box, nullptr, &back);
    PylexMessageBoxDispatcher dispatcher;
    dispatcher.Init(&manager, &strings);
    dispatcher.RegisterMessageBoxDefinitions(Resources::LoadAll<PylexMessageBoxDefinition>("pylex/messages"));
    Service<Runtime>().FrameStarted.Add(this, [&] { manager.Update(FrameSeconds); });

    struct Row {
        const char* tag;
        const char* button;
    };
    for (const Row& row : {Row{"en-US", "OK"}, Row{"fr", "OK"}, Row{"es-es", "Aceptar"}}) {
        strings.TrySetLanguage(row.tag);
        // An unknown id is refused through the return value, and the message after it can still be
        // queued.
        EXPECT_FALSE(dispatcher.TryQueueMessageDefinition("nothing such", {}, {}, 0));
        ASSERT_TRUE(dispatcher.TryQueueMessageDefinition("portallowbattery", {}, {}, 150));
        StepUntil("the box", [&] { return !box->IsHidden() && box->IsUserDismissable(); }, 5);
        Step(20);
        // The expected text is looked up after the language change, so it follows the row. The
        // button is compared with a literal instead, which checks the translation itself.
        EXPECT_EQ(TextOf("message"), strings.GetLocalisedString("MESSAGE_PORTAL_LOW_BATTERY"));
        EXPECT_EQ(TextOf("primary"), row.button);
        Shot(std::string("pylex_message_box_") + row.tag);
        Press("primary");
        // The box has to be gone before the next row, or the next wait would be met by the old
        // message.
        StepUntil("hidden", [&] { return box->IsHidden(); }, 5);
    }
    ASSERT_TRUE(dispatcher.TryQueueMessageDefinition("PortalDisconnected", {}, {}, 100));
    StepUntil("the box", [&] { return !box->IsHidden(); }, 5);
    Step(20);
    // The language is still that of the last row, es-es. Without a button the text appears in
    // "fullMessage" instead of "message", and the user cannot dismiss the box.
    EXPECT_EQ(TextOf("fullMessage"), strings.GetLocalisedString("MESSAGE_PORTAL_DISCONNECTED"));
    EXPECT_FALSE(FindVisible("primary"));
    EXPECT_FALSE(box->IsUserDismissable());
    Shot("pylex_message_box_without_button");
    manager.DeInit();
    strings.DeInit();
}

} // namespace
} // namespace Testing
