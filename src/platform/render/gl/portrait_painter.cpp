#include "platform/render/gl/portrait_painter.h"

#include "platform/render/gl/target.h"
#include "platform/render/gl/world_painter.h"

namespace sudsway::platform::gl {
namespace {

/// Samples along each side of a texel.
constexpr int kSupersampling = 3;
/// In radii of the model: far enough for a gentle perspective.
constexpr float kCameraDistance = 5;
/// In the camera's axes, so that every portrait is lit from the upper left as the icons are.
const Vec3 kSunDirection{0.5f, -0.65f, 0.55f};

/// Every vertex in the camera's axes.
std::vector<Vec3> PointsOf(const Portrait& portrait, Quat rotation) {
    std::vector<Vec3> points;
    for (const Portrait::Part& part : portrait.parts) {
        if (!part.mesh) continue;
        const Mat4 matrix = glm::mat4_cast(glm::inverse(rotation)) * part.matrix;
        for (const Vertex& vertex : part.mesh->vertices()) points.emplace_back(matrix * Vec4(vertex.position, 1));
    }
    return points;
}

/// The box around what `place` makes of each point.
template <typename Place>
Bounds Around(std::span<const Vec3> points, Place place) {
    Bounds bounds{place(points.front()), place(points.front())};
    for (const Vec3& point : points) bounds = {glm::min(bounds.min, place(point)), glm::max(bounds.max, place(point))};
    return bounds;
}

/// Nothing when there is nothing to see.
std::optional<Viewpoint> Frame(const Portrait& portrait, Vec2 size) {
    const Quat rotation = LookRotation(portrait.viewDirection);
    const std::vector<Vec3> points = PointsOf(portrait, rotation);
    if (points.empty()) return {};
    const Bounds box = Around(points, std::identity{});
    const float radius = glm::length(box.size()) / 2;
    if (!(radius > 0)) return {};

    const float distance = radius * kCameraDistance;
    Vec3 eye = box.center() - kForward * distance;
    const auto project = [&](Vec3 point) { return (point - eye) / (point.z - eye.z); };
    // Perspective pushes the outline off the middle.
    eye += Vec3(Vec2(Around(points, project).center()) * distance, 0);
    const Bounds outline = Around(points, project);
    const Vec2 perPixel = Vec2(glm::max(-outline.min, outline.max)) / size;
    const Vec2 halfExtent = size * std::max(perPixel.x, perPixel.y) / (1 - 2 * Clamp(portrait.margin, 0, 0.45f));

    Environment studio;
    studio.sunDirection = rotation * kSunDirection;
    studio.fogStart = studio.fogEnd = 0;
    return Viewpoint(rotation * eye, rotation, {halfExtent, distance - 2 * radius, distance + 2 * radius}, studio);
}

/// Averages premultiplied samples into straight texels.
std::vector<Color32> Reduce(std::span<const Color32> samples, glm::ivec2 size) {
    std::vector<Color> sums(size.x * size.y, kClear);
    Color total = kClear;
    const int width = size.x * kSupersampling;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        Color& sum = sums[i % width / kSupersampling + i / width / kSupersampling * size.x];
        sum = sum + samples[i].ToColor();
    }
    for (const Color sum : sums) total = total + sum;

    std::vector<Color32> texels;
    for (const Color sum : sums) {
        // Clear texels take the model's mean colour, or filtering would draw a black line around it.
        const Color source = sum.a > 0 ? sum : total;
        const Color color = source.a > 0 ? source * (1 / source.a) : kWhite;
        texels.push_back(Color32::From(color.WithAlpha(sum.a / (kSupersampling * kSupersampling))));
    }
    return texels;
}

}  // namespace

std::vector<Color32> PaintPortrait(Device& device, const Portrait& portrait, glm::ivec2 size) {
    const std::optional<Viewpoint> viewpoint = Frame(portrait, size);
    if (!viewpoint) return Reduce({}, size);

    DrawQueue queue(device);
    queue.Begin(*viewpoint);
    for (const Portrait::Part& part : portrait.parts) queue.AddMesh(part.mesh, part.material, part.matrix, false);

    const Target target(Target::Kind::ColorAndDepth, size * kSupersampling);
    target.Bind();
    Target::ClearColor(kClear);
    Target::ClearDepth();
    WorldPainter painter(device, queue);
    painter.Prepare();
    painter.DrawOpaque(kAllLayers);
    painter.DrawBlended(kAllLayers);
    return Reduce(target.Read(), size);
}

}  // namespace sudsway::platform::gl
