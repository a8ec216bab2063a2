/*
 * Turns an arc into a profile of evenly spaced points with both ends included, so `steps` must be
 * at least 1 and gives steps + 1 points.
 */
#include "content/models/ring_section.h"

namespace sudsway::content {

std::vector<Vec2> RingSection(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps)));
        profile.push_back(center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return profile;
}

}  // namespace sudsway::content
