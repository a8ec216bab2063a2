#include "platform/ui/pointer_router.h"

#include "platform/input/input.h"
#include "platform/scene/app.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace sudsway::platform {
namespace {

/// How far the finger may wander, in canvas units, before a press becomes a drag.
constexpr float kDragThreshold = 24;
/// How long after a release a press on the same place is still one of a quick run of taps, aimed at what the first
/// of them found there.
constexpr double kTapRunSeconds = 0.4;

template <typename Handler>
std::vector<Ref<Handler>> HandlersOn(const Node& node) {
    std::vector<Ref<Handler>> handlers;
    for (const auto& component : node.components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->isActiveAndEnabled()) handlers.emplace_back(handler);
    }
    return handlers;
}

template <typename Handler>
Node* NearestWith(const Graphic* hit) {
    Node* node = hit ? &hit->node() : nullptr;
    while (node && HandlersOn<Handler>(*node).empty()) node = node->parent();
    return node;
}

/// The sorting order of the overlay that the node lies on; nothing for a node in the world or on no canvas.
std::optional<int> OverlayOrderOf(const Node& node) {
    const Canvas* canvas = node.GetInParent<Canvas>();
    return canvas && !canvas->isInWorld() ? std::optional<int>(canvas->sortingOrder) : std::nullopt;
}

template <typename Handler>
void Send(const Ref<Node>& node, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (const Ref<Handler>& handler : HandlersOn<Handler>(*node)) {
        if (handler) Guarded(node->name, [&] { (*handler.*message)(event); });
    }
}

}  // namespace

void PointerRouter::Route() {
    const Vec2 position = Input::PointerPosition();
    const PointerEvent event{position, position - std::exchange(lastPosition_, position)};
    if (Input::PointerPressed()) return Press({position, Vec2{0}});
    if (event.delta != Vec2{0}) Move(event);
    if (Input::PointerReleased()) Release(event);
}

void PointerRouter::Press(const PointerEvent& event) {
    const Graphic* hit = UiQuery::HitTest(event.position);
    // A finger that came down before this came on was aimed at what lay there then, which it now covers.
    if (hit && hit->shownInFrame() > Input::PressFrame()) hit = nullptr;
    // One that comes down again at once where a window or button has just gone was aimed at that, not at what lay
    // below it; so is the rest of a quick run of taps, until a moment after the first.
    const bool fallsThrough = FallsThrough(event.position);
    if (fallsThrough) hit = nullptr;
    pressed_ = NearestWith<IPointerHandler>(hit);
    dragged_ = NearestWith<IDragHandler>(hit);
    if (!fallsThrough) lastAim_ = AimOf(hit);
    dragging_ = false;
    pressPosition_ = event.position;
    Send(pressed_, &IPointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(const PointerEvent& event) {
    if (!dragged_) return;
    if (!dragging_) {
        if (!HasStrayed(event.position)) return;
        dragging_ = true;
        if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &IPointerHandler::OnPointerUp, event);
        Send(dragged_, &IDragHandler::OnBeginDrag, event);
    }
    Send(dragged_, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(const PointerEvent& event) {
    // What a drag scrolled away was not taken from under the finger.
    if (dragging_) {
        lastAim_.reset();
    } else if (lastAim_ && !lastAim_->releasedAt) {
        lastAim_->releasedAt = Time::Unscaled();
    }
    const Ref<Node> pressed = std::exchange(pressed_, nullptr), dragged = std::exchange(dragged_, nullptr);
    bool clicked = false;
    if (pressed && !dragging_) {
        const Graphic* hit = UiQuery::HitTest(event.position);
        // A button that squashes when pressed may have shrunk from under a finger that never moved.
        const bool uncovered =
            !HasStrayed(event.position) && UiQuery::Reaches(UiQuery::ScreenCenter(*pressed), *pressed);
        clicked = pressed == NearestWith<IPointerHandler>(hit) || uncovered;
    }

    Send(pressed, &IPointerHandler::OnPointerUp, event);
    if (clicked) Send(pressed, &IPointerHandler::OnPointerClick, event);
    if (std::exchange(dragging_, false)) Send(dragged, &IDragHandler::OnEndDrag, event);
}

std::optional<PointerRouter::Aim> PointerRouter::AimOf(const Graphic* hit) const {
    if (!hit) return std::nullopt;
    const Ref<Node> target = pressed_ ? pressed_ : dragged_ ? dragged_ : Ref<Node>(&hit->node());
    std::optional<Rect> area = UiQuery::ScreenArea(hit->node());
    if (const auto around = UiQuery::ScreenArea(*target); area && around) {
        area = Rect{glm::min(area->min, around->min), glm::max(area->max, around->max)};
    }
    if (!area) return std::nullopt;
    return Aim{.target = target, .area = *area, .order = OverlayOrderOf(*target), .pressFrame = Input::PressFrame()};
}

bool PointerRouter::HasStrayed(Vec2 position) const {
    return glm::distance(position, pressPosition_) > kDragThreshold;
}

bool PointerRouter::FallsThrough(Vec2 position) const {
    if (!lastAim_ || !lastAim_->releasedAt || Time::Unscaled() - *lastAim_->releasedAt > kTapRunSeconds ||
        !lastAim_->area.Contains(position)) {
        return false;
    }
    if (lastAim_->target && UiQuery::Catches(position, *lastAim_->target)) return false;
    // What stood over it there already, such as a button over the start area that has gone, was never below it.
    const Graphic* hit = UiQuery::HitTest(position);
    const std::optional<int> order = hit ? OverlayOrderOf(hit->node()) : std::nullopt;
    return !(hit && hit->shownInFrame() <= lastAim_->pressFrame && order && lastAim_->order &&
             *order > *lastAim_->order);
}

}  // namespace sudsway::platform
