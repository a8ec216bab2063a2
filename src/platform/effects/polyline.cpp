/*
 * Lays a smooth curve through given points as short straight pieces, and stores the distance from
 * the start beside each point so that At can search by distance. Both vectors grow together and
 * always have the same length.
 */
#include "platform/effects/polyline.h"

namespace sudsway::platform {
namespace {

constexpr int kStepsPerSpan = 6;

}  // namespace

void Polyline::Through(std::span<const Vec3> through) {
    points_.assign(1, through.front());
    distances_.assign(1, 0);
    // Points from the neighbour before to the one after, so two spans share one direction where
    // they meet. At the ends, the point itself stands in for the missing neighbour.
    const auto heading = [&](std::size_t i) {
        return Normalized(through[std::min(i + 1, through.size() - 1)] - through[i == 0 ? 0 : i - 1]);
    };
    for (std::size_t i = 1; i < through.size(); ++i) {
        // Handles as long as a third of their own span keep uneven spans from looping.
        const Vec3 from = through[i - 1];
        const Vec3 to = through[i];
        const float handle = glm::distance(from, to) / 3;
        const Vec3 leave = from + heading(i - 1) * handle;
        const Vec3 arrive = to - heading(i) * handle;
        for (int step = 1; step <= kStepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / kStepsPerSpan;
            const float s = 1 - t;
            const Vec3 point = s * s * s * from + 3 * s * s * t * leave + 3 * s * t * t * arrive + t * t * t * to;
            distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
            points_.push_back(point);
        }
    }
}

Vec3 Polyline::At(float distance) const {
    // The first point beyond the distance. With distances 0, 1 and 3, a distance of 2 gives index
    // 2, halfway between the last two points.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (next == 0) return points_.front();
    if (next == points_.size()) return points_.back();
    return Lerp(points_[next - 1], points_[next], InverseLerp(distances_[next - 1], distances_[next], distance));
}

}  // namespace sudsway::platform
