#pragma once

#include <vector>

#include "platform/scene/system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"
#include "platform/ui/pointer_router.h"

namespace sudsway::platform {

/// Knows the enabled canvases, keeps overlays fitted to the screen and routes the pointer. Private to the UI.
class CanvasSystem final : public System {
public:
    void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    void Remove(const Canvas& canvas) { std::erase(canvases_, &canvas); }

    /// World canvases from far to near, and then the overlays.
    std::vector<Canvas*> BackToFront() const;
    /// The overlays of one sorting order, in tree order, until the next call.
    const std::vector<Canvas*>& OverlaysAt(int sortingOrder);
    /// Refits the overlays if the screen has changed its shape.
    void FollowScreen();

    PaintBuffers& paintBuffers() { return paintBuffers_; }
    const PointerRouter& router() const { return router_; }

    void Run(Phase phase) override;

private:
    std::vector<Ref<Canvas>> canvases_;
    /// Kept from call to call, for its room.
    std::vector<Canvas*> overlays_;
    PaintBuffers paintBuffers_;
    Vec2 screenSize_{0};
    PointerRouter router_;
};

}  // namespace sudsway::platform
