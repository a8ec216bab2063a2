#pragma once

#include "platform/ui/pointer.h"

namespace sudsway::platform {

/// Turns the finger's presses, moves and releases into calls of the UI's handlers. Private to the UI.
class PointerRouter {
public:
    /// Once a frame.
    void Route();

private:
    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    bool HasStrayed(Vec2 position) const;

    /// The nodes whose handlers this press belongs to.
    Ref<Node> pressed_, dragged_;
    bool dragging_ = false;
    Vec2 pressPosition_{0}, lastPosition_{0};
};

}  // namespace sudsway::platform
