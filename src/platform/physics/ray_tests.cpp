/*
 * Finds where a ray enters a box or a capsule by solving for the distance directly. The box is
 * three pairs of planes; the capsule is an endless cylinder, kept to its straight part, and a
 * sphere at either end. A hit carries distance and normal, and its other fields keep their
 * defaults.
 */
#include "platform/physics/ray_tests.h"

#include <limits>

namespace sudsway::platform {
namespace {

constexpr float kNever = std::numeric_limits<float>::max();

/// The multiple of `direction` at which the ray comes within `radius` of the origin.
float EnterRadius(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = glm::dot(direction, direction);
    if (speedSquared == 0) return kNever;
    const float nearest = -glm::dot(origin, direction) / speedSquared;
    const Vec3 miss = origin + direction * nearest;
    const float room = radius * radius - glm::dot(miss, miss);
    if (room < 0) return kNever;
    const float entry = nearest - std::sqrt(room / speedSquared);
    return entry >= 0 ? entry : kNever;
}

}  // namespace

std::optional<RayHit> RayIntoBox(Vec3 origin, Vec3 direction, Vec3 halfExtents) {
    RayHit hit{.distance = -1};
    float leaves = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfExtents[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1 : 1;
        const float enters = (side * halfExtents[axis] - origin[axis]) / direction[axis];
        leaves = std::min(leaves, (-side * halfExtents[axis] - origin[axis]) / direction[axis]);
        // The ray is inside once it has passed the last of the near planes, so the largest entry
        // wins and sets the normal. Half extents of 1, a start at (-3, -2, 0) and direction (0.8,
        // 0.6, 0) give 2.5 for x and 1.67 for y: it enters at 2.5 through the x face.
        if (enters > hit.distance) {
            hit.distance = enters;
            hit.normal = Vec3{0};
            hit.normal[axis] = side;
        }
    }
    if (hit.distance < 0 || hit.distance > leaves) return std::nullopt;
    return hit;
}

std::optional<RayHit> RayIntoCapsule(Vec3 origin, Vec3 direction, float radius, float halfAxis) {
    const auto fromAxis = [&](Vec3 point) { return point - kUp * Clamp(point.y, -halfAxis, halfAxis); };
    // Needed because a start inside the capsule can lie outside a cap's sphere, which the ray
    // would then seem to enter.
    if (glm::length(fromAxis(origin)) < radius) return std::nullopt;

    const Vec3 level{1, 0, 1};
    float nearest = EnterRadius(origin * level, direction * level, radius);
    if (std::abs(origin.y + direction.y * nearest) > halfAxis) nearest = kNever;
    for (const float cap : {-halfAxis, halfAxis}) {
        nearest = std::min(nearest, EnterRadius(origin - kUp * cap, direction, radius));
    }
    if (nearest == kNever) return std::nullopt;
    return RayHit{.normal = Normalized(fromAxis(origin + direction * nearest)), .distance = nearest};
}

}  // namespace sudsway::platform
