/*
 * Clips graphics on the CPU and gathers them into triangle batches for the draw list. For each
 * graphic, Begin sets the transform, alpha and a single window; LeaveOut may split that window;
 * SetBrush and then Quad or Polygon add the clipped triangles. Consecutive graphics with the same
 * texture and blend share a batch. Nothing is flushed on destruction, so the last batch needs an
 * explicit Flush.
 */
#include "platform/ui/painter.h"

#include "platform/input/input.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/graphic.h"

namespace sudsway::platform {
namespace {

const Rect kEverywhere{Vec2{-1e9f}, Vec2{1e9f}};

/// Copies the part of a convex polygon that lies on one side (1: above, -1: below) of `limit` along an axis.
void Cut(const std::vector<Vertex>& polygon, int axis, float limit, float side, std::vector<Vertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        // Both ends on the same side means no crossing. Past this line one depth is negative and
        // the other is not, so the division below cannot be by zero.
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // With depths 3 and -1 the crossing lies 3 / 4 of the way along the edge.
        const float share = fromDepth / (fromDepth - toDepth);
        Vertex& crossing = kept.emplace_back(from);
        crossing.position = Lerp(from.position, to.position, share);
        // Set exactly, because the interpolation may round to just beside the limit and leave a
        // seam between neighbouring windows.
        crossing.position[axis] = limit;
        crossing.uv = Lerp(from.uv, to.uv, share);
    }
}

}  // namespace

// The buffers belong to the canvas system and are cleared here, so anything an earlier painter has
// not flushed is lost when the next one starts.
Painter::Painter(DrawList& list, const Canvas& canvas, const CanvasSpace& space)
    : list_(list), canvas_(canvas), space_(space), buffers_(System::Get<CanvasSystem>().paintBuffers()) {
    buffers_.vertices.clear();
    buffers_.indices.clear();
    if (isInWorld()) canvasToWorld_ = space.ToWorld(LookRotation(list.view().forward, list.view().up));
}

bool Painter::Begin(const Graphic& graphic, const UiState& state) {
    // Returns before anything is set: the transform and windows are still the previous graphic's,
    // so the caller must not paint after a false.
    if (graphic.color.a * state.alpha < UiState::kFaintest) return false;
    toCanvas_ = space_.From(graphic.node());
    alpha_ = state.alpha;
    const Rect whole = isInWorld() ? kEverywhere : Rect{Vec2{0}, Screen::Size()};
    buffers_.windows.assign(1, Intersection(whole, state.clip.value_or(whole)));
    return true;
}

void Painter::LeaveOut(const Graphic& cover, float inset) {
    if (!cover.isActiveAndEnabled()) return;
    const UiState state = UiState::Of(cover.node(), space_);
    const Mat4 matrix = space_.From(cover.node());
    // Only a cover whose axes stay level fills the whole box around it; a turned one would leave
    // uncovered corners inside the hole.
    const bool upright = matrix[0].y == 0 && matrix[1].x == 0;
    const Rect area = cover.rect().rect();
    const Rect solid{area.min + inset, area.max - inset};
    if (state.hidden || state.alpha * cover.color.a < 1 || !upright || !HasArea(solid)) return;

    const Rect window = buffers_.windows.front();
    // The cover hides nothing beyond its own clip, so the hole is cut down to that as well.
    const Rect hole = Intersection(BoxAround(solid, matrix), Intersection(window, state.clip.value_or(window)));
    if (!HasArea(hole)) return;
    // Strips below and above the hole at full width, then left and right of it. A window of 0 to
    // 100 with a hole from (20, 30) to (60, 80) leaves y 0 to 30, y 80 to 100, and between them x
    // 0 to 20 and 60 to 100. They do not overlap, so nothing blends twice. A hole as large as the
    // window leaves four empty strips.
    buffers_.windows = {{window.min, {window.max.x, hole.min.y}},
                        {{window.min.x, hole.max.y}, window.max},
                        {{window.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                        {{hole.max.x, hole.min.y}, {window.max.x, hole.max.y}}};
}

bool Painter::IsVisible(const Rect& area) const {
    const Rect box = BoxAround(area, toCanvas_);
    if (std::ranges::none_of(buffers_.windows,
                             [&](const Rect& window) { return HasArea(Intersection(box, window)); })) {
        return false;
    }
    return !isInWorld() ||
           list_.IsVisible(Bounds{{area.min, 0}, {area.max, 0}}.Transformed(canvasToWorld_ * toCanvas_));
}

float Painter::pixelsPerUnit() const {
    // A pop or a pulse stays within one step.
    constexpr float kMostMagnification = 1.3f;
    const float scale = std::max(glm::length(toCanvas_[0]), glm::length(toCanvas_[1]));
    // Rounds up to a power of two between a half and 4: a scale of 1.2 gives 1, 1.5 gives 2 and
    // 0.5 gives a half. A scale of 0 makes the logarithm minus infinity, which the clamp turns
    // into a half.
    const float doublings = Clamp(std::ceil(std::log2(scale / kMostMagnification)), -1, 2);
    return list_.view().pixelsPerUnit * std::exp2(doublings);
}

void Painter::SetBrush(const TexturePtr& texture, Color color, Blend blend) {
    if (texture != texture_ || blend != blend_) {
        // A batch has one texture and blend mode, so the old one must go out before they change.
        // Colour is stored per vertex and breaks no batch.
        Flush();
        texture_ = texture;
        blend_ = blend;
    }
    color_ = Color32::From(color.WithAlpha(color.a * alpha_));
}

void Painter::Quad(const Rect& area, const Rect& uv) {
    if (!HasArea(area)) return;
    const auto positions = CornersOf(area), uvs = CornersOf(uv);
    std::array<Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = {positions[i], uvs[i]};
    Polygon(corners);
}

void Painter::Polygon(std::span<const Corner> corners) {
    buffers_.polygon.clear();
    // Inside out, so that the first corner replaces both ends.
    Rect box{kEverywhere.max, kEverywhere.min};
    for (const Corner& corner : corners) {
        const Vec3 position = toCanvas_ * Vec4(corner.position, 0, 1);
        buffers_.polygon.push_back({.position = position, .uv = corner.uv, .color = color_});
        box = {glm::min(box.min, Vec2(position)), glm::max(box.max, Vec2(position))};
    }

    for (const Rect& window : buffers_.windows) {
        const Rect shown = Intersection(box, window);
        if (!HasArea(shown)) continue;
        // The windows do not overlap, so a polygon that lies wholly in one shows in no other.
        if (shown == box) return AddFan(buffers_.polygon);
        buffers_.clipped = buffers_.polygon;
        // Four cuts pass the polygon back and forth between two buffers and end in `clipped`. The
        // box may touch a window that the polygon itself misses; fewer than three corners then
        // remain and AddFan makes no triangle.
        for (const int axis : {0, 1}) {
            Cut(buffers_.clipped, axis, window.min[axis], 1, buffers_.spare);
            Cut(buffers_.spare, axis, window.max[axis], -1, buffers_.clipped);
        }
        AddFan(buffers_.clipped);
    }
}

void Painter::AddFan(std::span<const Vertex> corners) {
    const auto first = static_cast<std::uint32_t>(buffers_.vertices.size());
    buffers_.vertices.insert(buffers_.vertices.end(), corners.begin(), corners.end());
    // Works for convex outlines only, as every triangle starts at the first corner. Four corners
    // stored from index 8 give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        buffers_.indices.insert(buffers_.indices.end(), {first, first + i - 1, first + i});
}

void Painter::Flush() {
    if (buffers_.indices.empty()) return;
    if (isInWorld()) {
        // Converted in place, which is fine because the buffers are emptied below.
        for (Vertex& vertex : buffers_.vertices) vertex.position = canvasToWorld_ * Vec4(vertex.position, 1);
        const Material material{.shading = Shading::Unlit,
                                .blend = blend_,
                                .texture = texture_,
                                .order = canvas_.sortingOrder,
                                .doubleSided = true};
        list_.AddTriangles(buffers_.vertices, buffers_.indices, material, canvasToWorld_[3]);
    } else {
        for (Vertex& vertex : buffers_.vertices) vertex.position.z = 0;
        list_.AddOverlay(buffers_.vertices, buffers_.indices, texture_, blend_, std::nullopt);
    }
    buffers_.vertices.clear();
    buffers_.indices.clear();
}

}  // namespace sudsway::platform
