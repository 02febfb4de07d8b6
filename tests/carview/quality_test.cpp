/*
 * Feeds short settings texts to the quality store and to a list of device descriptions, and checks
 * which lines count, how a level's sections lie over the plain ones and which listeners are told.
 * The fixture's listener notes setting names in the order of the calls. The device and shadow
 * tests leave that store alone.
 */
#include "carview/quality/context_shadow_quality_setting_override.h"
#include "carview/quality/device_quality_settings.h"
#include "carview/quality/quality_settings.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;

struct QualityFileTest : EngineTest {
    void OnChanged(const std::string& setting) { changed.push_back(setting); }

    // A missing parameter comes back as nullopt, so it can't be mistaken for one that holds 0.
    std::optional<float> Number(std::string_view setting, std::string_view parameter) const {
        float value = 0;
        return store.TryGetFloatParameter(setting, parameter, value) ? std::optional(value) : std::nullopt;
    }

    QualitySettings store;
    std::vector<std::string> changed;
};

TEST_F(QualityFileTest, OnlyWellFormedValuesDeclareAParameter) {
    // An empty text means that nothing was declared. Values with a point show two decimals unless
    // DecimalPlaces says otherwise, and 9 is cut to 4. A bare .5 is refused though -.5 is taken,
    // and 3000000000 is beyond a 32-bit int.
    const std::pair<std::string, std::string> cases[] = {{"A = 5", "A: 5 "},
                                                         {"A = +5", "A: 5 "},
                                                         {"A = 5.", "A: 5.00 "},
                                                         {"A = -.5", "A: -0.50 "},
                                                         {"A = TRUE", "A: True "},
                                                         {"A = .5", ""},
                                                         {"A = 1e3", ""},
                                                         {"A = 1.0e3", ""},
                                                         {"A = 1.2.3", ""},
                                                         {"A = 3000000000", ""},
                                                         {"# A = 1", ""},
                                                         {"A.Min = true", ""},
                                                         {"A.Step = 3", "A: 0.00 "},
                                                         {"A = 0.125\r\nA.DecimalPlaces = 9", "A: 0.1250 "}};
    for (const auto& [lines, expected] : cases) {
        store.Init();
        store.LoadFromConfigFileString("Early = 1\n[S]\n" + lines);
        EXPECT_EQ(store.CreateSettingsString(), expected) << lines;
    }
}

TEST_F(QualityFileTest, MisplacedSectionsAreIgnoredWithTheirLines) {
    // [S@1] comes before [S] and is dropped, so level 1 leaves A at 1; the second [S] is dropped
    // too, or A would be 8. At level 0 the last [S@0] gives B = 4, while its C stays unknown
    // because [S] didn't declare it.
    store.LoadFromConfigFileString("[S@1]\nA = 9\n[S]\nA = 1\nB = 1\n[S]\nA = 8\n[S@3]\nA = 7\n[S@x]\nA = 6\n"
                                   "[S@0]\nA = 5\n[S@0]\nB = 4\nC = 3");
    EXPECT_THAT(store.CreateSettingNamesList(), testing::ElementsAre("S", "S@x"));
    store.SetQualityLevel(1, true);
    EXPECT_EQ(Number("S", "A"), 1);
    store.SetQualityLevel(0, true);
    EXPECT_EQ(Number("S", "A"), 1);
    EXPECT_EQ(Number("S", "B"), 4);
    EXPECT_EQ(Number("S", "C"), std::nullopt);
}

TEST_F(QualityFileTest, ALevelChangesNumbersButNotTypesAndTellsWhoListens) {
    store.LoadFromConfigFileString("[S]\nA = 1\nOn = false\n[T]\nB = 2\n[S@-1]\nA = -2.9\nOn = 1");
    for (const char* setting : {"S", "T", "Unknown"})
        store.RegisterOnSettingChanged(setting, this, &QualityFileTest::OnChanged);
    store.SetQualityLevel(-1, true);
    store.SetQualityLevel(-1, true);
    store.SetQualityLevel(3, false);
    EXPECT_THAT(std::exchange(changed, {}), testing::ElementsAre("S"));

    // [S] made A a whole number, so the level's -2.9 is cut to -2, not rounded to -3. That A still
    // reads -2 also shows that level 3 wasn't taken.
    int number = 0;
    bool on = false;
    EXPECT_TRUE(store.TryGetIntParameter("S", "A", number) && store.TryGetBoolParameter("S", "On", on));
    EXPECT_FALSE(store.TryGetIntParameter("S", "On", number) || store.TryGetBoolParameter("S", "A", on));
    EXPECT_EQ(number, -2);
    EXPECT_TRUE(on);

    store.UnRegisterOnSettingChanged("S", this, &QualityFileTest::OnChanged);
    store.SetQualityLevel(-1, false);
    EXPECT_FALSE(store.TrySetIntParameter("T", "B", 2));
    EXPECT_TRUE(store.TrySetIntParameter("T", "B", 3));
    EXPECT_THAT(changed, testing::ElementsAre("T", "T"));
}

TEST_F(QualityFileTest, TheLastDescriptionThatFitsADeviceWins) {
    DeviceQualitySettings devices;
    // The lower-case [device] opens no description, so its 1 belongs to the Mali one above; as a
    // description without conditions it would fit the x86 device too.
    devices.LoadFromConfigFileString(
        "QualitySetting = 9\n"
        "[Device]\nprocessortype = arm\n"
        "[Device]\nGraphicsDevice = (broken\nGraphicsDevice = mali-g7.\nMinMemoryMB = 2048\n"
        "[device]\nQualitySetting = 1\n"
        "[Device]\nDeviceModel = ^old\nMaxMemoryMB = 1024\nQualitySetting = -1\n"
        "[Device]\nFamily = any\nQualitySetting = 7");
    // An ARMv7 Mali-G72 with 2048 MB fits the first two descriptions, and the later gives 1; with
    // 2047 MB the arm one remains, which names no level and yields 0. In the last row nothing
    // fits: the call returns false, yet sets 2.
    const std::tuple<const char*, const char*, const char*, int, int> cases[] = {{"ARMv7 NEON", "", "", 512, 0},
                                                                                 {"ARMv7", "Mali-G72", "", 2048, 1},
                                                                                 {"ARMv7", "Mali-G72", "", 2047, 0},
                                                                                 {"ARMv7", "", "Old 1", 1024, -1},
                                                                                 {"x86", "(broken", "Old 1", 4096, 2}};
    for (const auto& [processor, graphics, model, memory, expected] : cases) {
        int level = 99;
        EXPECT_EQ(devices.TryGetParametersForDevice("", processor, graphics, model, memory, level), expected != 2);
        EXPECT_EQ(level, expected) << processor << graphics << model << memory;
    }
}

TEST_F(QualityFileTest, AContextOnlyRaisesTheShadows) {
    GraphicsSettings& graphics = Global<GraphicsSettings>();
    // Set beforehand, so that an override which simply wrote a smaller distance of its own would
    // show.
    graphics.shadowDistance = 150;
    ContextShadowQualitySettingOverride().RaiseShadowSettings();
    EXPECT_EQ(graphics.shadowDistance, 150);
    EXPECT_EQ(graphics.shadows, ShadowQuality::HardOnly);
}

} // namespace
} // namespace Testing
