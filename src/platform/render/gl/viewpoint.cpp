#include "platform/render/gl/viewpoint.h"

namespace sudsway::platform::gl {
namespace {

// With the default colours these add up to white on a surface that faces up.
constexpr float kSunStrength = 0.67f;
constexpr float kSkyStrength = 0.54f;
/// Stronger, for the light that the bright runway throws back.
constexpr float kGroundStrength = 0.95f;
constexpr float kGamma = 2.2f;

/// The share of the shadow distance over which shadows fade out.
constexpr float kShadowFadeShare = 0.25f;
/// Half the side of the sun's map, in shadow distances.
constexpr float kShadowReach = 0.55f;
/// Half its depth, likewise.
constexpr float kShadowDepthReach = 1.2f;
/// How far from its caster a shadow is looked for, likewise.
constexpr float kLongestShadow = 0.4f;
// In texels of the map.
constexpr float kShadowLift = 3.2f;
constexpr float kShadowSpread = 0.8f;

Vec4 Linear(Color color, float strength) {
    return {glm::pow(Vec3{color.r, color.g, color.b}, Vec3{kGamma}) * strength, 1};
}

Vec4 Encoded(Color color) {
    return {color.r, color.g, color.b, 1};
}

/// The scale and offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) {
    const float scale = from == to ? 0 : 1 / (to - from);
    return {scale, -from * scale};
}

}  // namespace

Frustum::Frustum(const Mat4& toClipSpace) {
    const Mat4 rows = glm::transpose(toClipSpace);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 center = bounds.center(), half = bounds.size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Lens& viewLens, const Environment& environment)
    : view{position, rotation * kRight, rotation * kUp, rotation * kForward}, lens(viewLens) {
    const Mat4 projection = glm::perspectiveLH_NO(2 * std::atan(lens.halfExtent.y),
                                                  lens.halfExtent.x / lens.halfExtent.y, lens.nearPlane, lens.farPlane);
    const Vec3 toSun = -Normalized(environment.sunDirection);
    uniforms = {.viewProjection = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position),
                .eye = {position, 1},
                .toSun = {toSun, 0},
                .halfway = {Normalized(toSun - view.forward), 0},
                .sunColor = Linear(environment.sunColor, kSunStrength),
                .skyAmbient = Linear(environment.skyAmbient, kSkyStrength),
                .groundAmbient = Linear(environment.groundAmbient, kGroundStrength),
                .skyColor = Encoded(environment.skyColor),
                .horizonColor = Encoded(environment.horizonColor),
                .fog = {Ramp(environment.fogStart, environment.fogEnd), 0, 0}};
    frustum = Frustum(uniforms.viewProjection);
    if (environment.fogEnd > environment.fogStart) fullFogDepth = environment.fogEnd;
}

void Viewpoint::AddShadows(float distance, int mapSize) {
    const float reach = distance * kShadowReach;
    const float texel = 2 * reach / mapSize;
    const Quat toSunSpace = glm::inverse(LookRotation(-Vec3(uniforms.toSun)));

    // The map has one size and moves by whole texels, so the edges of shadows hold still as the camera moves.
    const Vec3 center = glm::round(toSunSpace * (view.position + view.forward * (distance / 2)) / texel) * texel;
    const Mat4 scaling = glm::scale(Mat4{1}, 1.f / Vec3{reach, reach, distance * kShadowDepthReach});
    const Mat4 toClipSpace = glm::translate(scaling, -center) * glm::mat4_cast(toSunSpace);

    shadowVolume = Frustum(toClipSpace);
    shadowDistance = distance;
    uniforms.shadowMatrix = glm::translate(glm::scale(Mat4{1}, Vec3{0.5f}), Vec3{1}) * toClipSpace;
    uniforms.shadow = {Ramp(distance, distance * (1 - kShadowFadeShare)), kShadowLift * texel, kShadowSpread / mapSize};
}

bool Viewpoint::MayBeShaded(const Bounds& bounds) const {
    return shadowVolume && NearestDepth(bounds) < shadowDistance && shadowVolume->Touches(bounds);
}

bool Viewpoint::MayShadeView(const Bounds& bounds) const {
    if (!shadowVolume || !shadowVolume->Touches(bounds)) return false;
    const Vec3 cast = Vec3(uniforms.toSun) * (-shadowDistance * kLongestShadow);
    const Bounds swept{glm::min(bounds.min, bounds.min + cast), glm::max(bounds.max, bounds.max + cast)};
    return NearestDepth(swept) < shadowDistance && frustum.Touches(swept);
}

bool Viewpoint::IsLostInFog(const Bounds& bounds) const {
    return bounds.max.y < view.position.y && NearestDepth(bounds) > fullFogDepth;
}

float Viewpoint::NearestDepth(const Bounds& bounds) const {
    return glm::dot(bounds.center() - view.position, view.forward) -
           glm::dot(bounds.size() * 0.5f, glm::abs(view.forward));
}

Rect Viewpoint::Coverage(const Bounds& bounds) const {
    std::array<Vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] =
            uniforms.viewProjection * Vec4(glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    }

    Rect covered{Vec2{1}, Vec2{0}};
    const auto include = [&](Vec4 point) {
        const Vec2 place = glm::clamp(Vec2(point) / point.w * 0.5f + 0.5f, 0.f, 1.f);
        covered = {glm::min(covered.min, place), glm::max(covered.max, place)};
    };
    for (int i = 0; i < 8; ++i) {
        if (corners[i].w < lens.nearPlane) continue;
        include(corners[i]);
        // An edge that runs behind the camera counts up to the near plane.
        for (const int axis : {1, 2, 4}) {
            const Vec4 other = corners[i ^ axis];
            if (other.w < lens.nearPlane)
                include(Lerp(corners[i], other, InverseLerp(corners[i].w, other.w, lens.nearPlane)));
        }
    }
    return covered;
}

}  // namespace sudsway::platform::gl
