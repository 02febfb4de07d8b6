#include "main/options.h"
#include "main/settings.h"
#include "platform/files.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(OptionsTest, TakesValuesInBothFormsAndSaysWhatIsWrong) {
    const auto options = Main::Options::Parse({"--seed=7", "--data-dir", "/games/qelvo"});
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(options.dataFolder, "/games/qelvo");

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
        {"{", "parse error"}};
    for (const auto& [text, error] : cases) {
        ASSERT_TRUE(Platform::Files::Write(file, text));
        EXPECT_THAT([&] { Main::Settings::Load(file); }, ThrowsMessage<LoadError>(HasSubstr(error)));
    }
}

} // namespace
} // namespace Testing
