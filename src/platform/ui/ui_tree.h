#pragma once

#include <array>
#include <optional>

#include "platform/ui/canvas.h"

// What drawing, hit tests and queries share: how the tree is walked and what a node inherits. Private to the UI.

namespace sudsway::platform {

/// Clockwise from the bottom left.
std::array<Vec2, 4> CornersOf(const Rect& rect);
Rect BoxAround(const Rect& rect, const Mat4& matrix);
Rect Intersection(const Rect& a, const Rect& b);
bool HasArea(const Rect& rect);

/// The plane that a root canvas lays its UI out in: the screen, or the node of a world canvas.
class CanvasSpace {
public:
    explicit CanvasSpace(const Canvas& canvas);

    bool isInWorld() const { return root_.mode == Canvas::Mode::World; }
    /// Scaled to nothing, so that nothing on it shows.
    bool isCollapsed() const { return collapsed_; }
    /// From a node's own space to this one.
    Mat4 From(const Node& node) const;
    /// From this space to the world, as seen by a camera that is turned this way.
    Mat4 ToWorld(Quat cameraRotation) const;
    /// Nothing for a point behind the camera.
    std::optional<Vec2> ToScreen(Vec3 point) const;

private:
    const Canvas& root_;
    Mat4 fromWorld_{1};
    bool collapsed_ = false;
};

/// What the groups, masks and canvases on and above a node make of it.
struct UiState {
    /// Anything fainter does not show.
    static constexpr float kFaintest = 0.004f;

    float alpha = 1;
    bool catchesPointer = true;
    /// Under a disabled canvas, or scaled to nothing.
    bool hidden = false;
    /// In the canvas's space.
    std::optional<Rect> clip;

    static UiState Of(const Node& node, const CanvasSpace& space);
    /// Takes in what lies on `node`, a child of the node that this state was of.
    void Enter(const Node& node, const CanvasSpace& space);

    bool shows() const { return !hidden && alpha >= kFaintest; }
};

/// What a walk looks for; it passes over the branches that cannot hold any.
enum class Seek { Shown, Touchable };

/// Visits a node that is in `state`, and then its branches; see WalkCanvas.
template <typename Visit>
void WalkBranch(const Node& node, const UiState& state, const CanvasSpace& space, Seek seek, Visit& visit) {
    if (state.hidden || !(seek == Seek::Shown ? state.shows() : state.catchesPointer)) return;
    for (const auto& component : node.components()) {
        if (component->isActiveAndEnabled()) visit(*component, state);
    }
    for (const Node* child : node.children()) {
        if (!child->activeInHierarchy() || child->Get<Canvas>()) continue;
        UiState below = state;
        below.Enter(*child, space);
        WalkBranch(*child, below, space, seek, visit);
    }
}

/// Visits the enabled components of a canvas in drawing order, leaving out nested canvases. `visit` is called with a
/// Component& and the UiState that lies on it. The walk runs for every canvas in every frame, so it takes the callable
/// as it is, unwrapped.
template <typename Visit>
void WalkCanvas(const Canvas& canvas, const CanvasSpace& space, Seek seek, Visit&& visit) {
    WalkBranch(canvas.node(), UiState::Of(canvas.node(), space), space, seek, visit);
}

}  // namespace sudsway::platform
