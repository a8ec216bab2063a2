#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/fwd.h"

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.

namespace sudsway::platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp it accepts crossed bounds (the lower is tested first), and it turns NaN into the lower bound.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return !(value >= low) ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Not clamped: shares outside 0..1 overshoot.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// Where `value` lies between the two ends, within 0..1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rounds half to even. Values beyond the range of int saturate, and NaN gives 0.
int RoundToInt(double value);
/// Drops the fraction, with the same care for range and NaN.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, within -180..180.
float DeltaAngle(float from, float to);

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of Euler, each angle within [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that turns the z axis to `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The unit vector along `vector`, or zero when it has no direction.
Vec3 Normalized(Vec3 vector);

/// An sRGB colour with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Color::Hex(0x3D7BE0)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Towards black for negative amounts and towards white for positive ones, -1..1.
    constexpr Color Shaded(float amount) const {
        return amount < 0 ? Lerp(*this, Color{0, 0, 0, a}, -amount) : Lerp(*this, Color{1, 1, 1, a}, amount);
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Reads 3, 4, 6 or 8 hex digits: RGB, RGBA, RRGGBB or RRGGBBAA.
std::optional<Color> ParseColorHex(std::string_view digits);
/// The same digits after a "#", as in "#3D7BE0".
std::optional<Color> ParseHtmlColor(std::string_view text);

struct Rect {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5f; }
    /// The smallest axis-aligned box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// Values keyed by time, joined by straight lines and held beyond the ends.
template <typename T>
struct Keyframes {
    struct Key {
        float time;
        T value;
    };
    /// In ascending order of time.
    std::vector<Key> keys;

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> list) : keys(list) {}

    /// The value at `time`, or `fallback` when there are no keys.
    T Evaluate(float time, const T& fallback = {}) const {
        if (keys.empty()) return fallback;
        if (time <= keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key &from = keys[i - 1], &to = keys[i];
            if (time < to.time) return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
        }
        return keys.back().value;
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace sudsway::platform
