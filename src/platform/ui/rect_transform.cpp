/*
 * Keeps a node's position and size tied to the nearest rectangle above it. The node's local
 * position is the anchor point plus the anchored position; the anchor point and size are cached
 * and worked out on first use by Settle. FollowParent refreshes both and passes a change of size
 * down to the rectangles below. Code that alters the placement must go through it, or the cache
 * and the children go stale.
 */
#include "platform/ui/rect_transform.h"

#include "platform/input/input.h"
#include "platform/ui/ui_tree.h"

namespace sudsway::platform {

// The negative position makes the first FollowParent apply it: with position 10 and an anchor at
// 50, a node at 0 moves by 50 - (-10) to 60.
RectTransform::RectTransform(const Placement& placement) : placement_(placement), anchorPoint_(-placement.position) {}

void RectTransform::Place(const Placement& placement) {
    placement_ = placement;
    // The pivot may have moved the rectangle without resizing it, which the children must follow too.
    settled_ = false;
    // Settles against the new anchors first, then writes the position relative to them.
    SetAnchoredPosition(placement.position);
}

Vec2 RectTransform::anchoredPosition() const {
    Settle();
    return Vec2(node().localPosition()) - anchorPoint_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Settle();
    node().SetLocalPosition({anchorPoint_ + position, node().localPosition().z});
}

Vec2 RectTransform::sizeDelta() const {
    return placement_.size;
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == placement_.size) return;
    placement_.size = size;
    FollowParent();
}

Vec2 RectTransform::pivot() const {
    return placement_.pivot;
}

Rect RectTransform::rect() const {
    Settle();
    // The pivot is the local origin: a size of 100 by 40 with pivot (0.5, 0) spans x -50 to 50 and
    // y 0 to 40.
    return {-placement_.pivot * size_, (1.f - placement_.pivot) * size_};
}

Rect RectTransform::worldRect() const {
    return BoxAround(rect(), node().worldMatrix());
}

// Once settled, the anchor point is rebased on the new parent first, so FollowParent sees no shift
// and the node stays put while its size adapts. Before that, the constructor's offset must survive
// for the first settling.
void RectTransform::OnParentChanged() {
    // The node has already been given the pose it should keep.
    if (settled_) anchorPoint_ = AnchorPoint(ParentArea());
    FollowParent();
}

Rect RectTransform::ParentArea() const {
    const Node* parent = node().parent();
    const RectTransform* above = parent ? parent->GetInParent<RectTransform>() : nullptr;
    // Asking for the rectangle above settles it first, so sizes resolve from the top down. Without
    // one, the screen centred on the origin stands in.
    return above ? above->rect() : Rect{Screen::Size() * -0.5f, Screen::Size() * 0.5f};
}

Vec2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    // The pivot picks a point between the anchors: in a parent from -100 to 100, anchors 0.25 and
    // 0.75 with pivot 0 give -50, with pivot 0.5 they give 0.
    return parentArea.min + parentArea.size() * glm::mix(placement_.anchorMin, placement_.anchorMax, placement_.pivot);
}

void RectTransform::Settle() const {
    if (!settled_) FollowParent();
}

void RectTransform::FollowParent() const {
    const Rect area = ParentArea();
    const Vec2 anchorPoint = AnchorPoint(area);
    if (anchorPoint != anchorPoint_) {
        // Moves by the anchor's shift alone, which keeps the anchored position as it was.
        node().SetLocalPosition(node().localPosition() + Vec3(anchorPoint - anchorPoint_, 0));
        anchorPoint_ = anchorPoint;
    }

    // Anchors 0 and 1 in a parent 200 wide with a size of -20 give 180. The floor of 0 keeps the
    // rectangle from turning inside out.
    const Vec2 size = glm::max(area.size() * (placement_.anchorMax - placement_.anchorMin) + placement_.size, Vec2{0});
    if (settled_ && size == size_) return;
    size_ = size;
    // Must be set before the children follow: they ask for this rectangle, and an unsettled one
    // would call FollowParent again without end.
    settled_ = true;
    FollowBelow(node());
}

void RectTransform::FollowBelow(const Node& parent) {
    for (const Node* child : parent.children()) {
        if (const auto* rect = child->Get<RectTransform>()) {
            rect->FollowParent();
        } else {
            // A node without a rectangle is passed through, as ParentArea looks past it too.
            FollowBelow(*child);
        }
    }
}

Node& AddRect(Node& parent, std::string name, const Placement& placement) {
    Node& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>().Place(placement);
    return child;
}

namespace {

Tween TweenAnchoredAxis(RectTransform& rect, int axis, float to, float duration) {
    const Ref<RectTransform> target = rect;
    const auto get = [target, axis] { return target ? target->anchoredPosition()[axis] : 0.f; };
    const auto set = [target, axis](float value) {
        if (!target) return;
        // Read afresh at each step, so that tweens of x and y can run on the same rectangle
        // together.
        Vec2 position = target->anchoredPosition();
        position[axis] = value;
        target->SetAnchoredPosition(position);
    };
    return TweenProperty<float>(rect.node(), get, set, to, duration);
}

Tween TweenVector(RectTransform& rect, Vec2 (RectTransform::*getter)() const, void (RectTransform::*setter)(Vec2),
                  Vec2 to, float duration) {
    const Ref<RectTransform> target = rect;
    const auto get = [target, getter] { return target ? (*target.*getter)() : Vec2{0}; };
    const auto set = [target, setter](Vec2 value) {
        // The tween may outlive the rectangle, in which case the step does nothing.
        if (target) (*target.*setter)(value);
    };
    return TweenProperty<Vec2>(rect.node(), get, set, to, duration);
}

}  // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration) {
    return TweenVector(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween TweenAnchoredX(RectTransform& rect, float to, float duration) {
    return TweenAnchoredAxis(rect, 0, to, duration);
}

Tween TweenAnchoredY(RectTransform& rect, float to, float duration) {
    return TweenAnchoredAxis(rect, 1, to, duration);
}

Tween TweenSize(RectTransform& rect, Vec2 to, float duration) {
    // Each step goes through SetSizeDelta, so the rectangles below follow throughout the tween.
    return TweenVector(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

}  // namespace sudsway::platform
