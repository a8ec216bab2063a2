#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace sudsway::platform {

/// Points of a rectangle, as shares of its size from the bottom left.
namespace anchor {
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

/// Rectangles and canvases wake ahead of the components that read them.
inline constexpr int kUiExecutionOrder = -10000;

/// Where a UI element lies in its parent.
struct Placement {
    /// From the anchors to the pivot.
    Vec2 position{0};
    /// Added to the size of the area between the anchors.
    Vec2 size{0};
    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot = anchor::kCenter;

    /// Its centre lies at `position` from a point of the parent.
    static Placement At(Vec2 position, Vec2 size, Vec2 from = anchor::kCenter) { return {position, size, from, from}; }
    /// Covers the parent, less a margin.
    static Placement Fill(Vec2 margin = {}) { return {{}, -2.f * margin, Vec2{0}, Vec2{1}}; }
};

/// The rectangle of a UI node. The node's position is its pivot, so moving, scaling and turning the node work as
/// they do anywhere; when the parent's rectangle changes, the node keeps its distance from its anchors.
/// Nodes without a rectangle pass their parent's on; above the topmost lies one of the screen's size.
class RectTransform final : public Component {
public:
    explicit RectTransform(const Placement& placement = {});

    void Place(const Placement& placement);
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec2 pivot() const;

    /// In the node's own space.
    Rect rect() const;
    /// The box around it in world space, which under an overlay canvas is the screen.
    Rect worldRect() const;

private:
    int executionOrder() const override { return kUiExecutionOrder; }
    void Awake() override { FollowParent(); }
    void OnParentChanged() override;

    Rect ParentArea() const;
    Vec2 AnchorPoint(const Rect& parentArea) const;
    void Settle() const;
    void FollowParent() const;
    static void FollowBelow(const Node& parent);

    /// Its position is not kept up: the node holds that.
    Placement placement_;
    // Worked out on first use, because a component has no node while it is constructed.
    mutable Vec2 anchorPoint_;
    mutable Vec2 size_{0};
    mutable bool settled_ = false;
};

/// Adds a child with a RectTransform.
Node& AddRect(Node& parent, std::string name, const Placement& placement = Placement::Fill());

// The node is the target of these.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration);
Tween TweenAnchoredX(RectTransform& rect, float to, float duration);
Tween TweenAnchoredY(RectTransform& rect, float to, float duration);
Tween TweenSize(RectTransform& rect, Vec2 to, float duration);

}  // namespace sudsway::platform
