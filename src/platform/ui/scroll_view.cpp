/*
 * Moves a content node under the view's rectangle, by finger, by momentum or to a normalised
 * position. Every change of position ends in MoveContent, which raises OnScrolled, and is held to
 * the range that Travel works out. A drag gathers finger movement in pulledTo_; LateUpdate turns
 * that into velocity_, and once the finger is up Coast spends it. Setting a position drops the
 * velocity, so a tween and a fling do not pull against each other.
 */
#include "platform/ui/scroll_view.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/layout_group.h"

namespace sudsway::platform {
namespace {

// Rates are per second.
constexpr float kFriction = 2.5f;
// In a frame of 1/60 s a fling loses about 39% of its speed past an end, against 4% within the
// range.
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kSpeedSmoothing = 20;
/// In canvas units a second.
constexpr float kSlowest = 8;
constexpr float kFastest = 9000;
/// How far the content can be pulled past an end, and how near it must spring back to count as there.
constexpr float kLongestStretch = 260;
constexpr float kSettleDistance = 0.5f;

// Holds a position to the travel range, on both axes.
Vec2 Within(const Rect& travel, Vec2 position) {
    return glm::clamp(position, travel.min, travel.max);
}

}  // namespace

// The content moves against the view, so x runs from travel.max to travel.min: the furthest left
// position shows the right end and gives 1.
Vec2 ScrollView::normalizedPosition() const {
    if (!content) return anchor::kTopLeft;
    const Rect travel = Travel();
    const Vec2 position = ContentPosition();
    return {InverseLerp(travel.max.x, travel.min.x, position.x),
            1 - InverseLerp(travel.min.y, travel.max.y, position.y)};
}

// Lays the content out first, because Travel depends on its size. With 600 units of vertical
// travel, y = 0.25 puts the node 150 below travel.max.y, which is a quarter of the way up from the
// bottom.
void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    LayOutContent();
    velocity_ = Vec2{0};
    const Rect travel = Travel();
    MoveContent(travel.max - travel.size() * Vec2{Clamp01(position.x), Clamp01(position.y)});
}

Vec2 ScrollView::PositionOf(const Node& item) const {
    if (!content || !item.IsChildOf(content->node())) return normalizedPosition();
    LayOutContent();
    // Local positions are summed, because a window that is still scaled to nothing has no world space.
    const auto* itemRect = item.Get<RectTransform>();
    Vec2 center = itemRect ? itemRect->rect().center() : Vec2{0};
    for (const Node* step = &item; step != &content->node(); step = step->parent())
        center += Vec2(step->localPosition());

    // The position the content's node would need for the item's centre to meet the view's. Near an
    // end it can lie outside the travel range.
    const Vec2 wanted = node().Require<RectTransform>().rect().center() - center;
    const Rect travel = Travel();
    return {InverseLerp(travel.max.x, travel.min.x, wanted.x), InverseLerp(travel.max.y, travel.min.y, wanted.y)};
}

void ScrollView::StopMovement() {
    velocity_ = Vec2{0};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (!content || !UiQuery::IsInteractable(node())) return;
    // A running TweenScroll would go on setting the position under the finger.
    KillTweens(*this);
    *dragging_ = true;
    velocity_ = Vec2{0};
    pulledTo_ = lastPulledTo_ = ContentPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!*dragging_ || !content) return;
    // Pointer movement is divided by the view's scale to give local units. The floor of 0.01
    // avoids dividing by zero while the view is scaled to nothing.
    pulledTo_ += Axes() * event.delta / glm::max(Vec2(node().worldScale()), Vec2{0.01f});
    const Vec2 held = Within(Travel(), pulledTo_);
    const Vec2 excess = pulledTo_ - held;
    // The further the pull, the less the content follows: 260 units past an end show as 130, and
    // the stretch never reaches kLongestStretch.
    MoveContent(held + excess * kLongestStretch / (glm::abs(excess) + kLongestStretch));
}

// Leaves velocity_ as the drag built it up, so the next LateUpdate carries on as a fling.
void ScrollView::OnEndDrag(const PointerEvent&) {
    *dragging_ = false;
}

void ScrollView::LateUpdate() {
    // Unscaled time keeps lists moving while the game's time is slowed or stopped. A frame of no
    // length is skipped, since the speed is divided by it.
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (*dragging_) {
        const Vec2 speed = (pulledTo_ - std::exchange(lastPulledTo_, pulledTo_)) / seconds;
        // At 1/60 s about 72% of the old velocity is kept and 28% comes from this frame. A finger
        // that rests before lifting thus lets the speed die away, and one jerky frame does not
        // decide the fling.
        velocity_ = glm::clamp(Lerp(speed, velocity_, std::exp(-kSpeedSmoothing * seconds)), -kFastest, kFastest);
        return;
    }
    // A finger put on a moving list stops it.
    if (velocity_ != Vec2{0} && Input::PointerPressed() && UiQuery::Reaches(Input::PointerPosition(), node())) {
        StopMovement();
    }
    // Runs even at zero velocity, so content left past an end, by a drag or by a change of size,
    // still springs back.
    Coast(seconds);
}

void ScrollView::OnDisable() {
    *dragging_ = false;
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    Vec2 position = ContentPosition() + velocity_ * seconds;
    const Vec2 held = Within(Travel(), position);
    for (const int axis : {0, 1}) {
        const float excess = position[axis] - held[axis];
        // Exponential decay makes the slowdown the same at different frame rates.
        velocity_[axis] *= std::exp(-(excess == 0 ? kFriction : kFrictionPastEnd) * seconds);
        if (std::abs(velocity_[axis]) < kSlowest) velocity_[axis] = 0;
        // An excess of 100 shrinks to about 82 in 1/60 s; below half a unit it is dropped, so the
        // content comes to rest exactly on the end.
        const float remaining = std::abs(excess) < kSettleDistance ? 0 : excess * std::exp(-kSpringRate * seconds);
        position[axis] = held[axis] + remaining;
    }
    MoveContent(position);
}

// Works in the space of the content's parent, so the positions of nodes between it and the view
// are taken off. With a view from -200 to 200 and content 1000 high whose pivot is at its top, y
// runs from 200 (top shown) to 800 (bottom shown).
Rect ScrollView::Travel() const {
    Vec2 offset{0};
    for (const Node* step = content->node().parent(); step && step != &node(); step = step->parent()) {
        offset += Vec2(step->localPosition());
    }
    const Rect view = node().Require<RectTransform>().rect(), inner = content->rect();
    const Vec2 spare = glm::max(inner.size() - view.size(), Vec2{0});
    // Content that is smaller than the view rests at its top left.
    const Vec2 rest = Vec2{view.min.x - inner.min.x, view.max.y - inner.max.y} - offset;
    return {{rest.x - spare.x, rest.y}, {rest.x, rest.y + spare.y}};
}

Vec2 ScrollView::ContentPosition() const {
    return content->node().localPosition();
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 before = ContentPosition();
    // An axis that is switched off keeps its position. A list at rest returns below without
    // raising the event.
    position = {horizontal ? position.x : before.x, vertical ? position.y : before.y};
    if (position == before) return;
    content->node().SetLocalPosition({position, content->node().localPosition().z});
    OnScrolled.Raise(normalizedPosition());
}

/// A list is often filled and scrolled in one go, ahead of the frame's layout.
void ScrollView::LayOutContent() const {
    // Walked from the back: where parents are listed ahead of their children, a nested group gets
    // its size before the group around it is rebuilt.
    const auto groups = content->node().GetAllInChildren<LayoutGroup>();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if ((*group)->enabled()) (*group)->Rebuild();
    }
}

// Both lambdas hold a reference to the view, so it must outlive the tween.
Tween TweenScroll(ScrollView& view, Vec2 normalizedPosition, float duration) {
    return TweenProperty<Vec2>(
        view, [&view] { return view.normalizedPosition(); }, [&view](Vec2 now) { view.SetNormalizedPosition(now); },
        normalizedPosition, duration);
}

}  // namespace sudsway::platform
