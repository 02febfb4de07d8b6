/*
 * Checks how launch input is turned down: command-line options, the settings file and the data
 * folder. Each failure is an exception whose message has to name the culprit, and the tests match
 * only the telling fragment of it. Settings are written to a temporary folder and read back
 * through the real loader, so parsing and validation run together.
 */
#include "main/game_instance.h"
#include "main/options.h"
#include "main/settings.h"
#include "platform/files.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A value may follow an equals sign or come as the next word, and a flag takes none. With no
// arguments the flag stays off.
TEST(OptionsTest, TakesValuesInBothFormsAndSaysWhatIsWrong) {
    const auto options = Main::Options::Parse({"--seed=7", "--data-dir", "/games/qelvo", "--pylex"});
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(options.dataFolder, "/games/qelvo");
    EXPECT_TRUE(options.pylex);
    EXPECT_FALSE(Main::Options::Parse({}).pylex);

    const std::pair<std::string, std::string> cases[] = {
        {"--fast", "unknown option --fast"}, {"--settings", "--settings needs a value"}, {"--seed=-1", "whole number"}};
    for (const auto& [argument, error] : cases)
        EXPECT_THAT([&] { Main::Options::Parse({argument}); }, ThrowsMessage<std::invalid_argument>(HasSubstr(error)));
}

TEST(SettingsTest, AMistakeNamesTheFileAndTheSetting) {
    const TemporaryFolder folder("qelvo-test");
    const auto file = folder.Path() / "settings.json";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"window": {"widht": 800}})", "settings.json: window: unknown field \"widht\""},
        {R"({"window": {"width": "wide"}})", "window: width: expected a whole number"},
        {"{", "parse error"},
        {std::string(20000, '[') + std::string(20000, ']'), "settings.json: the JSON nests deeper than 128 levels"},
        {R"({"window": )" + std::string(129, '[') + std::string(129, ']') + "}", "nests deeper than 128 levels"},
        {R"({"accounts": {"tenantUrl": "http://login.example.org", "platformUrl": "https://platform.example.org"}})",
         "accounts: tenantUrl must begin with https://, or with http:// for this machine"},
        {R"({"accounts": {"supportUrl": "http://help.example.org/qelvo"}})", "accounts: supportUrl must begin"},
        {R"({"accounts": {"findToyUrl": "ftp://[::1]/toys"}})", "accounts: findToyUrl must begin"},
        {R"({"accounts": {"ratingSealUrl": "http://rating.example.org"}})", "accounts: ratingSealUrl must begin"},
        {R"({"accounts": {"videoUrl": "http://127.0.0.1.example.org/"}})", "accounts: videoUrl must begin"},
        {R"({"analytics": {"endpoint": "http://collect.example.org"}})", "analytics: endpoint must begin"}};
    for (const auto& [text, error] : cases) {
        // Each case overwrites the same file. If a write failed, the loader would read the text of
        // the case before, so the test stops there.
        ASSERT_TRUE(Platform::Files::Write(file, text));
        EXPECT_THAT([&] { Main::Settings::Load(file); }, ThrowsMessage<LoadError>(HasSubstr(error)));
    }
}

// The local name, the IPv4 and the bracketed IPv6 loopback address all pass over plain http, with
// or without a port. A refused address makes Load throw, so its returning at all covers the
// addresses that are not compared.
TEST(SettingsTest, AddressesOnThisMachineMayGoWithoutTls) {
    const TemporaryFolder folder("qelvo-test");
    const auto file = folder.Path() / "settings.json";
    ASSERT_TRUE(Platform::Files::Write(file, R"({"accounts": {
        "tenantUrl": "http://localhost:8080/login", "platformUrl": "https://platform.example.org",
        "supportUrl": "http://127.0.0.1:9/help", "privacyUrl": "http://[::1]/privacy", "termsUrl": ""}})"));
    EXPECT_EQ(Main::Settings::Load(file).accounts.supportUrl, "http://127.0.0.1:9/help");
}

// A plain file stands where a parent folder would have to be, so the folder cannot be created
// whatever rights the user running the test has.
TEST(DataFolderTest, OneThatCannotBeWrittenIsNamedWithWhatToDo) {
    const TemporaryFolder folder("qelvo-test");
    ASSERT_TRUE(Platform::Files::Write(folder.Path() / "file", "not a folder"));
    Main::LaunchConfig config;
    config.dataFolder = folder.Path() / "file" / "qelvo";
    EXPECT_THAT([&] { Main::GameInstance game(config); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr(config.dataFolder.string() + ": the data folder cannot be written to"),
                                   HasSubstr("--data-dir"))));
}

} // namespace
} // namespace Testing
