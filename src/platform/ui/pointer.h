#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::platform {

struct PointerEvent {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

/// A component that hears presses on the graphics on and below its node. The nearest node with a handler gets them.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the same node, and no drag handler took over.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Likewise for drags.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// The UI as a player meets it.
class UiQuery {
public:
    /// The topmost graphic that catches the pointer at a screen point, or null.
    static Graphic* HitTest(Vec2 point);
    /// Active, on the screen, and neither faded, clipped nor scaled away.
    static bool IsVisible(const Node& node);
    /// Where a UI node's centre appears, also on a world canvas.
    static Vec2 ScreenCenter(const Node& node);
    /// Every visible text, in drawing order.
    static std::vector<Ref<Text>> VisibleTexts();
    /// Whether a press at this point would land on `node` or on something below it.
    static bool Reaches(Vec2 point, const Node& node);
    /// Whether `node` or something below it would take a press at this point, were nothing over it.
    static bool Catches(Vec2 point, const Node& node);
    /// The box around what a UI node covers on the screen; nothing when it lies behind the camera.
    static std::optional<Rect> ScreenArea(const Node& node);
    /// Whether a window or button that the last press took has only just gone from this point, so that a press here
    /// now does nothing: it is the second tap of a double tap on what was there.
    static bool IsJustVacated(Vec2 point);
    /// False when a canvas group on or above the node locks it.
    static bool IsInteractable(const Node& node);
};

}  // namespace sudsway::platform
