/*
 * Works out how strongly one stroke acts on a point, and lays that amount on a texel. Aim has to
 * come first, and once per brush, because it multiplies the strength in place and sets the travel
 * that the other geometry rests on. AmountAt expects points in the space that ToBrush leads to,
 * and its result is the amount for Apply.
 */
#include "platform/effects/brush.h"

namespace sudsway::platform {
namespace {

constexpr float kSmallestBrush = 1e-5f;
// In the brush's own space.
constexpr float kSampleSpacing = 0.25f;
constexpr float kLeastTravel = 1e-5f;
/// As a share of a decal's shorter half side.
constexpr float kCornerRadius = 0.5f;

}  // namespace

Brush::Brush(const TexturePainter& painter, Form form, Vec3 halfExtents, TexturePtr shape)
    : form_(form),
      halfExtents_(glm::abs(halfExtents)),
      shape_(std::move(shape)),
      mode_(painter.mode),
      color_(painter.color),
      solid_(Color32::From(painter.color.WithAlpha(1))),
      hardness_(painter.hardness),
      strength_(painter.opacity) {}

bool Brush::Aim(Vec3 from, Vec3 to, Quat rotation, float pressure) {
    strength_ *= pressure;
    const bool hasSize = glm::all(glm::greaterThan(halfExtents_, Vec3{kSmallestBrush}));
    // The strength test is a negation so that NaN is turned away too.
    if (!hasSize || !(strength_ > 0) || !std::isfinite(glm::distance(from, to))) return false;

    proportions_ = Vec2(halfExtents_) / std::min(halfExtents_.x, halfExtents_.y);
    start_ = from;
    axes_ = glm::mat3_cast(rotation);
    // The conjugate undoes the rotation only for a quaternion of unit length. Moving 1 along an
    // axis with a half extent of 0.5 is a travel of 2.
    travel_ = glm::conjugate(rotation) * (to - from) / halfExtents_;
    travelLength_ = glm::length(travel_);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(travel_[axis]) > kLeastTravel) inverseTravel_[axis] = 1 / travel_[axis];
    }

    // A stroke longer than the brush would be spread thin; make up for that.
    const float middle = AverageCoverage(travel_ / 2.f);
    // For a ball of hardness 1 that travels 8, the middle averages about 0.127, so the strength
    // grows about 7.9 times. The floor of 1 keeps a shape with a clear centre from losing its
    // strength.
    if (middle > 0) strength_ *= std::max(Coverage(Vec3{0}) / middle, 1.f);
    return true;
}

Mat4 Brush::ToBrush(const Mat4& world) const {
    Mat4 fromStart = world;
    fromStart[3] -= Vec4(start_, 0);
    const glm::mat3 perUnit{axes_[0] / halfExtents_.x, axes_[1] / halfExtents_.y, axes_[2] / halfExtents_.z};
    return Mat4(glm::transpose(perUnit)) * fromStart;
}

Bounds Brush::WorldReach() const {
    return reach().Transformed({Vec4(axes_[0] * halfExtents_.x, 0), Vec4(axes_[1] * halfExtents_.y, 0),
                                Vec4(axes_[2] * halfExtents_.z, 0), Vec4(start_, 1)});
}

float Brush::Coverage(Vec3 point) const {
    // With hardness 3 the ball is solid out to two thirds of its radius; at 0.9 of it, 0.3 is
    // left.
    if (form_ == Form::Ball) return Clamp01((1 - glm::length(point)) * hardness_);
    if (shape_) return SampleSmoothly(*shape_, Vec2(point) / 2.f + 0.5f).a;

    // Measured in the shorter side, so that a wide nozzle has as crisp an edge as a narrow one.
    const Vec2 beyond = (glm::abs(Vec2(point)) - 1.f) * proportions_ + kCornerRadius;
    // Where both parts are positive the point lies in a corner, and the distance from the arc's
    // centre rounds it.
    const float outside = beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y);
    return Clamp01((1 - outside / kCornerRadius) * hardness_);
}

float Brush::AverageCoverage(Vec3 point) const {
    // The part of the stroke during which the point is within the brush's box.
    float enters = 0;
    float leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (inverseTravel_[axis] == 0) {
            if (std::abs(point[axis]) > 1) return 0;
            continue;
        }
        const float middle = point[axis] * inverseTravel_[axis];
        // With a travel of 4 along x, a point at x = 2 is inside from 0.25 to 0.75 of the way, and
        // gets 9 samples.
        enters = std::max(enters, middle - std::abs(inverseTravel_[axis]));
        leaves = std::min(leaves, middle + std::abs(inverseTravel_[axis]));
    }
    if (leaves <= enters) return 0;

    const int samples = 1 + static_cast<int>((leaves - enters) * travelLength_ / kSampleSpacing);
    const float step = (leaves - enters) / static_cast<float>(samples);
    float sum = 0;
    for (int i = 0; i < samples; ++i)
        sum += Coverage(point - travel_ * (enters + step * (static_cast<float>(i) + 0.5f)));
    return sum * step;
}

float Brush::AmountAt(Vec3 point) const {
    return std::min(AverageCoverage(point) * strength_, 1.f);
}

Color32 Brush::Apply(Color32 texel, float amount) const {
    if (mode_ == TexturePainter::Mode::Erase) {
        texel.a = static_cast<std::uint8_t>(std::max(texel.a - static_cast<int>(amount * 255 + 0.5f), 0));
        return texel;
    }
    const float laid = amount * Clamp01(color_.a);
    const float alpha = Lerp(static_cast<float>(texel.a), 255.f, laid);
    // Stops the division below from being 0 by 0.
    if (alpha <= 0) return texel;
    // Half a coat on a clear texel gives alpha 127.5 and a share of 1, so none of the hidden
    // colour shows through; on an opaque one the share is 0.5.
    const float share = laid * 255 / alpha;
    const auto mix = [&](float under, float over) {
        return static_cast<std::uint8_t>(Lerp(under, over, share) + 0.5f);
    };
    return {mix(texel.r, solid_.r), mix(texel.g, solid_.g), mix(texel.b, solid_.b),
            static_cast<std::uint8_t>(alpha + 0.5f)};
}

}  // namespace sudsway::platform
