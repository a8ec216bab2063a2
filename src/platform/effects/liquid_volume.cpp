#include "platform/effects/liquid_volume.h"

#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

constexpr float kGloss = 0.9f;
constexpr float kStiffness = 70;
constexpr float kFriction = 3.5f;
/// How hard the surface is rocked by a change of the vessel's velocity, and by a change of the level.
constexpr float kJoltResponse = 0.35f;
constexpr float kPourResponse = 9;
/// Radians a second at which the direction of the rocking from pouring turns.
constexpr double kPourTurnRate = 7;
constexpr float kSteepestSlope = 0.35f;
constexpr float kFastestRocking = 4;
/// The surface calms within this share of empty and of full, so that it never uncovers the bottom or the top.
constexpr float kCalmShare = 0.15f;

}  // namespace

void LiquidVolume::Submit(DrawList& list) {
    if (!mesh || !(level > 0) || alpha <= 0) return;
    const Mat4& world = node().worldMatrix();
    if (!list.IsVisible(mesh->bounds().Transformed(world))) return;

    // The vertices, since the box around a tilted vessel is taller than the vessel.
    const Vec4 toHeight{world[0].y, world[1].y, world[2].y, world[3].y};
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
    for (const Vertex& vertex : mesh->vertices()) {
        const float height = glm::dot(toHeight, Vec4(vertex.position, 1));
        bottom = std::min(bottom, height);
        top = std::max(top, height);
    }

    const bool opaque = alpha * std::min(color.a, surfaceColor.a) >= 1;
    const Material material{.color = color.WithAlpha(color.a * alpha),
                            .emission = emission,
                            .gloss = kGloss,
                            .shading = Shading::Liquid,
                            .blend = opaque ? Blend::Opaque : Blend::Alpha,
                            // Ahead of the glass around it.
                            .order = -1,
                            .fillHeight = Lerp(bottom, top, Clamp01(level)),
                            .fillSlope = slope_ * Clamp01(std::min(level, 1 - level) / kCalmShare),
                            .secondColor = surfaceColor.WithAlpha(surfaceColor.a * alpha)};
    list.AddMesh(mesh, material, world, true);
}

void LiquidVolume::OnEnable() {
    Drawable::OnEnable();
    hasHistory_ = false;
}

void LiquidVolume::LateUpdate() {
    if (detail == Detail::Simple) {
        slope_ = slopeSpeed_ = Vec2{0};
        hasHistory_ = false;
        return;
    }
    const float seconds = Time::Delta();
    if (seconds <= 0) return;

    const Vec3 position = node().position();
    const Vec3 velocity = hasHistory_ ? (position - lastPosition_) / seconds : Vec3{0};
    if (hasHistory_) {
        const Vec3 jolt = velocity - lastVelocity_;
        const double turn = Time::Now() * kPourTurnRate;
        slopeSpeed_ -= Vec2{jolt.x, jolt.z} * kJoltResponse;
        slopeSpeed_ += Vec2(std::cos(turn), std::sin(turn)) * (std::abs(Clamp01(level) - lastLevel_) * kPourResponse);
    }
    slopeSpeed_ -= (slope_ * kStiffness + slopeSpeed_ * kFriction) * seconds;
    slopeSpeed_ = glm::clamp(slopeSpeed_, -kFastestRocking, kFastestRocking);
    slope_ = glm::clamp(slope_ + slopeSpeed_ * seconds, -kSteepestSlope, kSteepestSlope);

    lastPosition_ = position;
    lastVelocity_ = velocity;
    lastLevel_ = Clamp01(level);
    hasHistory_ = true;
}

}  // namespace sudsway::platform
