/*
 * Holds the maths that needs care at its edges: conversion to integers, wrapping, rotations, box
 * transforms and colour parsing. The int rounding functions go through TruncateToInt and so share
 * its treatment of NaN and range.
 */
#include "platform/math.h"

#include <charconv>
#include <limits>
#include <string>

namespace sudsway::platform {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double beyond the range of int is undefined, so it is clamped first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::int64_t TruncateToInt64(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The largest int64 is no double: as one it rounds up to 2^63, past the range.
    if (std::isnan(value)) return 0;
    if (value >= 0x1p63) return Limits::max();
    return value <= -0x1p63 ? Limits::min() : static_cast<std::int64_t>(value);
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

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value on the length itself.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3{0, 1, 0}) * glm::angleAxis(Radians(degrees.x), Vec3{1, 0, 0}) *
           glm::angleAxis(Radians(degrees.z), Vec3{0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Matrices are indexed by column, then row. Rounding can push the sine just past 1, where asin
    // gives NaN.
    const float sinPitch = Clamp(-m[2][1], -1, 1);
    Vec3 radians{std::asin(sinPitch), 0, 0};
    if (std::abs(sinPitch) < 0.99999f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to forward. Looking straight up, -z replaces it, and looking
    // straight down, +z. With forward along x that is zero as well, and the next line picks the
    // side axis that keeps y up.
    if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3{0, 0, -z.y} : Vec3{0, 1, 0}, z));
    if (x == Vec3{0}) x = {0, 0, -z.x};
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3{0};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 middle = matrix * Vec4(center(), 1);
    const Vec3 half = size() * 0.5f;
    // Absolute values give the farthest corner on each axis, whatever the signs in the matrix,
    // without transforming all eight.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

std::optional<Color> ParseColorHex(std::string_view digits) {
    std::string full;
    // Short forms double each digit: 3AF becomes 33AAFF, then gains FF for opaque. Other lengths
    // fail the test for eight digits.
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "FF";

    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    return ParseColorHex(text.substr(1));
}

}  // namespace sudsway::platform
