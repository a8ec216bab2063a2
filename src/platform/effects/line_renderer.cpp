/*
 * Builds a ribbon in world space each time it is submitted: first the path with running distances,
 * then three vertices per point and four triangles per segment, which go to the draw list if their
 * bounds are visible. The buffers are cleared but keep their memory between calls.
 */
#include "platform/effects/line_renderer.h"

#include "platform/scene/time.h"

namespace sudsway::platform {

void LineRenderer::Submit(DrawList& list) {
    if (points.size() < 2) return;

    auto& [path, distances, vertices, indices] = *buffers_;
    path.clear();
    distances.clear();
    for (const Vec3& point : points) {
        const Vec3 world = space == Space::Self ? node().ToWorld(point) : point;
        distances.push_back(path.empty() ? 0 : distances.back() + glm::distance(path.back(), world));
        path.push_back(world);
    }
    // All points coincide, and the shares below would be 0 divided by 0.
    if (distances.back() <= 0) return;

    // Reduced in double, so that a long run time does not cost the float its fraction.
    const auto flow = static_cast<float>(std::fmod(Time::Now() * flowSpeed, 1.0));
    vertices.clear();
    indices.clear();
    Bounds bounds{path.front(), path.front()};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float share = distances[i] / distances.back();
        // The direction between both neighbours; at either end, that of the one segment there.
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        const Vec3 toCamera = Normalized(list.view().position - path[i]);
        const Vec3 side =
            alignment == Alignment::View ? Normalized(glm::cross(along, toCamera)) : node().rotation() * spread;
        const Vec3 reach = side * width.Evaluate(share) / 2.f;
        const Color32 tint = Color32::From(color.Evaluate(share, kWhite));
        // A middle row halves the shear that a widening ribbon puts on its texture.
        for (const float across : {-1.f, 0.f, 1.f}) {
            vertices.push_back({path[i] + reach * across, toCamera, {share - flow, (across + 1) / 2}, tint});
        }
        bounds = {glm::min(bounds.min, path[i] - glm::abs(reach)), glm::max(bounds.max, path[i] + glm::abs(reach))};
        if (i == 0) continue;
        const auto row = static_cast<std::uint32_t>(3 * i);
        // For i = 1 the first pass gives triangles 0 3 4 and 0 4 1, the second 1 4 5 and 1 5 2.
        for (const std::uint32_t at : {row, row + 1})
            indices.insert(indices.end(), {at - 3, at, at + 1, at - 3, at + 1, at - 2});
    }
    if (!list.IsVisible(bounds)) return;

    Material look = material;
    look.doubleSided = true;
    list.AddTriangles(vertices, indices, look, bounds.center());
}

}  // namespace sudsway::platform
