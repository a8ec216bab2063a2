/*
 * Brings UI nodes into the plane of their root canvas and from there onto the screen, and gathers
 * what they inherit from groups, masks and canvases. A CanvasSpace inverts the matrix of a world
 * canvas once, on construction, so it holds only until that canvas moves. UiState is built from
 * the top of the tree downwards and keeps its clip in that plane, as an upright box.
 */
#include "platform/ui/ui_tree.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"

namespace sudsway::platform {
namespace {

bool IsFlattened(Vec3 scale) {
    constexpr float kSmallestScale = 1e-5f;
    return std::abs(scale.x) < kSmallestScale || std::abs(scale.y) < kSmallestScale;
}

}  // namespace

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}};
}

Rect BoxAround(const Rect& rect, const Mat4& matrix) {
    const Vec2 center = matrix * Vec4(rect.center(), 0, 1);
    const Vec2 half = rect.size() * 0.5f;
    // Each axis adds its own reach in x and y. A 4 by 2 rectangle turned by 90 degrees has half
    // sizes 2 and 1 and gets a reach of (1, 2), so its box is 2 by 4.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

Rect Intersection(const Rect& a, const Rect& b) {
    // Rectangles that lie apart give one whose max is below its min. Callers have to expect that;
    // HasArea is false for it.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

CanvasSpace::CanvasSpace(const Canvas& canvas) : root_(canvas.rootCanvas()) {
    if (!isInWorld()) return;
    Mat4 toWorld = root_.node().worldMatrix();
    collapsed_ = IsFlattened({glm::length(toWorld[0]), glm::length(toWorld[1]), 1});
    // A matrix scaled to nothing has no inverse. fromWorld_ stays the identity, and UiState::Of
    // starts out hidden for such a canvas.
    if (collapsed_) return;
    // A canvas is flat, so its depth may well have been scaled to nothing.
    if (toWorld[2] == Vec4{0}) toWorld[2] = Vec4(root_.node().forward(), 0);
    fromWorld_ = glm::inverse(toWorld);
}

Mat4 CanvasSpace::From(const Node& node) const {
    return isInWorld() ? fromWorld_ * node.worldMatrix() : node.worldMatrix();
}

Mat4 CanvasSpace::ToWorld(Quat cameraRotation) const {
    const Node& node = root_.node();
    if (!root_.facesCamera) return node.worldMatrix();
    // Built from position and scale alone, so that the camera's rotation replaces the canvas's
    // own. From still measures against the canvas as it stands, so positions within the plane do
    // not change with the camera.
    return glm::scale(glm::translate(Mat4{1}, node.position()) * glm::mat4_cast(cameraRotation), node.worldScale());
}

std::optional<Vec2> CanvasSpace::ToScreen(Vec3 point) const {
    if (!isInWorld()) return Vec2(point);
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 projected = camera->WorldToScreen(ToWorld(camera->node().rotation()) * Vec4(point, 1));
    // Points before the near plane or beyond the far plane have no place on the screen either.
    if (projected.z < camera->nearPlane || projected.z > camera->farPlane) return std::nullopt;
    return Vec2(projected);
}

UiState UiState::Of(const Node& node, const CanvasSpace& space) {
    // Goes up to the root of the scene first and enters the nodes on the way back down, so that a
    // canvas that ignores masks drops only the clips from above it.
    UiState state = node.parent() ? Of(*node.parent(), space) : UiState{.hidden = space.isCollapsed()};
    state.Enter(node, space);
    return state;
}

void UiState::Enter(const Node& node, const CanvasSpace& space) {
    hidden = hidden || IsFlattened(node.localScale());
    for (const auto& component : node.components()) {
        // Canvases come before the test for disabled components, because a disabled canvas must
        // hide its branch, whereas a disabled group or mask simply has no effect.
        if (const auto* canvas = ComponentAs<const Canvas>(*component)) {
            hidden = hidden || !canvas->enabled();
            catchesPointer = catchesPointer && canvas->receivesInput;
            if (canvas->ignoresMasks) clip.reset();
        } else if (!component->enabled()) {
            continue;
        } else if (const auto* group = ComponentAs<const CanvasGroup>(*component)) {
            alpha *= Clamp01(group->alpha);
            catchesPointer = catchesPointer && group->blocksRaycasts;
        } else if (ComponentAs<const RectMask>(*component)) {
            const auto* rect = node.Get<RectTransform>();
            if (!rect) continue;
            // The mask of a turned node clips to the box around it, not to its exact outline.
            const Rect area = BoxAround(rect->rect(), space.From(node));
            clip = clip ? Intersection(*clip, area) : area;
        }
    }
}

}  // namespace sudsway::platform
