#include "content/models/car_dirt.h"

#include <map>

#include "content/models/car_designs.h"
#include "content/screens/kit/theme.h"

namespace sudsway::content {
namespace {

/// Smooth blotches about a unit wide, within -1..1. They depend on the place alone, so they cross the coat's seams.
float Blotches(Vec3 p) {
    return (std::sin(2.1f * p.x + 1.7f * std::sin(1.9f * p.z)) + std::sin(2.3f * p.z + 1.6f * std::sin(2.7f * p.y)) +
            std::sin(2.9f * p.y + 1.8f * std::sin(2.2f * p.x))) /
           3;
}

/// An edge that is soft enough for the cut-out to follow it between texels.
float Above(float value, float edge) {
    return glm::smoothstep(edge - 0.08f, edge + 0.08f, value);
}

/// Darker and unbroken low down; higher up the paint shows through here and there.
Color Mud(Vec3 place) {
    const float patches = Blotches(place), specks = Blotches(place * 3.3f + 5.f);
    const float lightness = 0.06f * place.y - 0.08f + 0.08f * Above(patches, 0.15f) - 0.16f * Above(specks, 0.45f);
    return theme::kDirt.Shaded(lightness).WithAlpha(Above(patches + 0.3f * specks, 0.16f * place.y - 0.9f));
}

Color Foam(Vec3 place) {
    const float bubbles = Blotches(place * 4.f);
    const Color color = Lerp(theme::kWaterPale, kWhite, Above(bubbles, -0.35f));
    return color.WithAlpha(Above(Blotches(place * 0.9f + 2.f) + 0.35f * bubbles, 0.35f - 0.22f * place.y));
}

}  // namespace

const CarDirt& CarDirtOf(int id) {
    static std::map<int, CarDirt> dirts;
    if (!dirts.contains(id)) {
        const CarCoat coat({CarDesignOf(id).body, CarDesignOf(id).cabin});
        dirts[id] = {coat.mesh(), coat.Paint(Mud), coat.Paint(Foam)};
    }
    return dirts[id];
}

}  // namespace sudsway::content
