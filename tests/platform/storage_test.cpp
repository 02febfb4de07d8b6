#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Platform;

struct Record {
    void Members(auto& visit) {
        visit("id", id);
        visit("small", small);
        visit("names", names);
    }

    int64_t id = 0;
    uint8_t small = 9;
    std::vector<std::string> names;
};

TEST(JsonTest, KeepsLargeIntegersExactAndRefusesWhatDoesNotFit) {
    const auto record = FromJsonText<Record>(R"({"unknown":1,"id":9007199254740993,"names":["a"]})");
    EXPECT_EQ(ToJsonText(record.value()), R"({"id":9007199254740993,"small":9,"names":["a"]})");
    for (const std::string& text :
         {std::string(R"({"small":256})"), std::string(R"({"names":1})"), std::string("[]"), std::string(100000, '[')})
        EXPECT_FALSE(FromJsonText<Record>(text)) << text.substr(0, 20);
}

TEST(EncodingTest, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToBase64Url(Sha256("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(FromBase64("Zm9vYg"), ToBytes("foob"));
    EXPECT_FALSE(FromBase64("Zm9v*g=="));
    EXPECT_EQ(DecodeForm(EncodeForm({{"a b", "1&2=é"}})).at("a b"), "1&2=é");
}

TEST(FilesTest, ANameFromOutsideStaysBelowItsFolder) {
    EXPECT_EQ(Files::Below("/cache", "a/../b"), "/cache/b");
    for (const char* name : {"", ".", "..", "a/../../b", "/etc/passwd"})
        EXPECT_FALSE(Files::Below("/cache", name)) << name;
}

TEST(PreferencesTest, AreTypedPrivateAndSurviveARestartOrADamagedFile) {
    const TemporaryFolder folder("qelvo-test");
    const auto file = folder.Path() / "preferences.json";
    Preferences(file).SetFloat("music", -1);
    EXPECT_EQ(Preferences(file).GetFloat("music"), -1);
    EXPECT_EQ(Preferences(file).GetInt("music", 5), 5);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    ASSERT_TRUE(Files::Write(file, std::string_view("{\"music\": ")));
    EXPECT_FALSE(Preferences(file).HasKey("music"));
}

} // namespace
} // namespace Testing
