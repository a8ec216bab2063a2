#include "platform/ui/pointer_router.h"

#include "platform/input/input.h"
#include "platform/scene/app.h"
#include "platform/ui/graphic.h"

namespace sudsway::platform {
namespace {

/// How far the finger may wander, in canvas units, before a press becomes a drag.
constexpr float kDragThreshold = 24;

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
    pressed_ = NearestWith<IPointerHandler>(hit);
    dragged_ = NearestWith<IDragHandler>(hit);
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

bool PointerRouter::HasStrayed(Vec2 position) const {
    return glm::distance(position, pressPosition_) > kDragThreshold;
}

}  // namespace sudsway::platform
