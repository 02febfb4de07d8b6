/*
 * Converts colours to and from hex text and holds the float maths behind angles, easing, vectors
 * and quaternions. Normalized returns the zero vector for a tiny input, and ProjectOnPlane,
 * AngleAxis and LookRotation build on that to avoid dividing by zero. Repeat is likewise the base
 * of PingPong and DeltaAngle.
 */
#include "engine/math/math.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits carry no alpha: 0xFF8000 becomes 0xFF8000FF, fully opaque.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

namespace Math {

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float Round(float value) {
    return std::nearbyint(value);
}
int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the range of int is undefined, so the clamp comes first.
    // Not-a-number would pass through Clamp and needs its own test.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger operand and has no absolute floor, so next to 0 nothing
    // but 0 matches.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // floor rounds down for negatives too: -30 over 360 gives -30 + 360 = 330. The clamp catches
    // rounding at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    // The spring is solved in closed form over deltaTime, so long steps stay stable. The caller
    // must keep velocity between calls.
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

float Angle(Vec3 from, Vec3 to) {
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where acos would lose digits.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Rad2Deg;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = Clamp(-m[2][1], -1, 1);
    // With x at 90 degrees either way, y and z turn about the same axis, so z is set to 0 and y
    // carries the whole turn.
    const Vec3 radians = std::abs(sinX) < 0.99999f
                             ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                             : Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
    // Tiny negative angles from rounding become tiny positive ones instead of nearly 360.
    const auto wrap = [](float angle) { return angle < -1e-6f ? angle * Rad2Deg + 360 : std::abs(angle) * Rad2Deg; };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * Deg2Rad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // An up parallel to forward leaves no cross product, so an axis well away from z stands in.
    if (x == Vec3(0))
        x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? Right : Forward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

} // namespace Math
} // namespace Engine
