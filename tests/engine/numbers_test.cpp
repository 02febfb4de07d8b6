/*
 * Pins down how numbers, enums and dates are written as text, and how rotations, rounding and
 * curves are computed. Expected values are worked out by hand, many at edge cases such as halves,
 * negative zero and unnamed enum values.
 */
#include "support/engine_fixture.h"

namespace Testing {
namespace {

NAMED_ENUM(Gear, Reverse = -1, Neutral, Top = 0x10, Overdrive, );

TEST(FormatTest, WritesThePatternsOfTheTextTables) {
    // F0 rounds 2.5 up to 3, and -0.001 loses its minus sign. 9007199254740993 is 2^53 + 1, which
    // a double cannot hold, so integers must not pass through one. An enum value without a name is
    // written as its number.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}:{0:00}", 7, "lap"), "lap:07"},
        {Format("{0:F0} {1:F2} {2:F1}", 2.5, -0.001, 0.15f), "3 0.00 0.2"},
        {Format("{0:0.####} {1:0.####}", 1.23456f, 2.0), "1.2346 2"},
        {Format("{0:000.#} {1:000.#}", 7.26, 1234), "007.3 1234"},
        {Format("{0:N0} {1:X2}", -1234567, 10), "-1,234,567 0A"},
        {Format("{{0}} {0} {1} {", int64_t{9007199254740993}), "{0} 9007199254740993 {1} {"},
        {Format("{0} {1} {2}", Gear::Reverse, Gear::Overdrive, static_cast<Gear>(3)), "Reverse Overdrive 3"},
        {FormatDate(FromUnixMilliseconds(951827696007), "yyyy-MM-ddTHH:mm:ss.fffZ"), "2000-02-29T12:34:56.007Z"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Overdrive follows Top, so it is 16 + 1.
    EXPECT_EQ(static_cast<int>(ParseEnum<Gear>("Overdrive").value()), 17);
}

TEST(MathTest, EulerAnglesApplyZThenXThenY) {
    // X first tips up to forward, then Y turns forward to right; in the other order the result
    // would be forward.
    EXPECT_LT(glm::distance(Math::Euler({90, 90, 0}) * Math::Up, Math::Right), 1e-5);
    EXPECT_LT(glm::distance(Math::Euler({90, 0, 90}) * Math::Right, Math::Forward), 1e-5);
    // Angles come back within 0 to 360, so -30 reads as 330.
    EXPECT_LT(glm::distance(Math::EulerAngles(Math::Euler({20, -30, 40})), Vec3(20, 330, 40)), 1e-3);
    EXPECT_LT(glm::distance(Math::LookRotation(Math::Up) * Math::Forward, Math::Up), 1e-5);
}

TEST(MathTest, HalvesRoundToEvenAndCurvesAreHermiteAndFlatOutside) {
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(3.5), 4);
    // A quarter of the way, 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, times 8 is 1.25.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 2, 8).Evaluate(0.5f), 1.25f);
    const auto bent = ValueAs<Curve>(Value::ParseJson("[[0, 0], [1, 10], [3, 0]]"));
    // Points without tangents are joined by straight lines: 10 - 5 * 0.5 = 7.5.
    EXPECT_FLOAT_EQ(bent.Evaluate(1.5f), 7.5f);
    EXPECT_FLOAT_EQ(bent.Evaluate(9), 0);
}

} // namespace
} // namespace Testing
