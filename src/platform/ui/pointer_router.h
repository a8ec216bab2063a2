#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/pointer.h"

namespace sudsway::platform {

/// Turns the finger's presses, moves and releases into calls of the UI's handlers. Private to the UI.
class PointerRouter {
public:
    /// Once a frame.
    void Route();
    /// Whether what the last press took has just gone from under this point, so that a press here now would be
    /// aimed at it and not at whatever lay below it.
    bool FallsThrough(Vec2 position) const;

private:
    /// What a press took, and the screen's box around it and around the graphic that it landed on.
    struct Aim {
        Ref<Node> target;
        Rect area;
        /// The sorting order of the overlay that it lay on, if it lay on one, and the frame of the press.
        std::optional<int> order;
        std::int64_t pressFrame = 0;
        /// Since the release that ended the press.
        std::optional<double> releasedAt;
    };

    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    bool HasStrayed(Vec2 position) const;
    /// What a press that landed on `hit` took, once its handlers are known.
    std::optional<Aim> AimOf(const Graphic* hit) const;

    /// The nodes whose handlers this press belongs to.
    Ref<Node> pressed_, dragged_;
    bool dragging_ = false;
    Vec2 pressPosition_{0}, lastPosition_{0};
    std::optional<Aim> lastAim_;
};

}  // namespace sudsway::platform
