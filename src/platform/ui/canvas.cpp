/*
 * Draws a canvas by walking its tree and letting each graphic paint itself, and keeps root
 * overlays as large as the screen. Enabling registers a canvas with CanvasSystem, which Submit
 * then asks for all overlays of the same order.
 */
#include "platform/ui/canvas.h"

#include "platform/input/input.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"

namespace sudsway::platform {
namespace {

void Draw(const Canvas& canvas, DrawList& list) {
    const CanvasSpace space(canvas);
    Painter painter(list, canvas, space);
    WalkCanvas(canvas, space, Seek::Shown, [&](Component& component, const UiState& state) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
            if (painter.Begin(*graphic, state)) graphic->Paint(painter);
        } else if (auto* content = dynamic_cast<IOverlayContent*>(&component); content && !space.isInWorld()) {
            // What was painted so far must reach the list first, or it would land on top of this
            // content.
            painter.Flush();
            content->SubmitOverlay(list, state.alpha, state.clip);
        }
    });
    painter.Flush();
}

}  // namespace

Canvas::Canvas(Mode canvasMode, int order) : mode(canvasMode), sortingOrder(order) {}

const Canvas& Canvas::rootCanvas() const {
    const Node* parent = node().parent();
    const Canvas* above = parent ? parent->GetInParent<Canvas>() : nullptr;
    // Climbs one canvas at a time until none is above.
    return above ? above->rootCanvas() : *this;
}

void Canvas::Submit(DrawList& list) {
    if (isInWorld()) return Draw(*this, list);

    auto& system = System::Get<CanvasSystem>();
    system.FollowScreen();
    // The renderer knows no order among equals, so the first of them draws them all, as the pointer finds them.
    const std::vector<Canvas*>& equals = system.OverlaysAt(sortingOrder);
    // One canvas draws for the whole group, so the others return here and nothing is drawn twice.
    if (equals.empty() || equals.front() != this) return;
    for (const Canvas* canvas : equals) Draw(*canvas, list);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    System::Get<CanvasSystem>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    System::Get<CanvasSystem>().Remove(*this);
    Drawable::OnDisable();
}

void Canvas::FitToScreen() {
    // A nested canvas keeps the rectangle that its own layout gives it.
    if (mode != Mode::Overlay || &rootCanvas() != this) return;
    auto* rect = node().Get<RectTransform>();
    if (!rect) rect = &node().Add<RectTransform>(Placement::Fill());
    rect->Place(Placement::At({}, Screen::Size()));
    // The node sits in the middle: a screen of 1920 by 1080 puts it at (960, 540).
    node().SetPosition({Screen::Size() * 0.5f, 0});
}

Tween TweenFade(CanvasGroup& group, float alpha, float duration) {
    return TweenField(group, group.alpha, alpha, duration);
}

}  // namespace sudsway::platform
