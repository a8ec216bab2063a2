#pragma once

#include <vector>

#include "platform/scene/system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"

namespace sudsway::platform {

/// Knows the enabled canvases, keeps overlays fitted to the screen and routes the pointer. Private to the UI.
class CanvasSystem final : public System {
public:
    void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    void Remove(const Canvas& canvas) { std::erase(canvases_, &canvas); }

    /// World canvases from far to near, and then the overlays.
    std::vector<Canvas*> BackToFront() const;
    /// The overlays of one sorting order, in tree order.
    std::vector<Canvas*> OverlaysAt(int sortingOrder) const;
    /// Refits the overlays if the screen has changed its shape.
    void FollowScreen();

    void Run(Phase phase) override;

private:
    std::vector<Ref<Canvas>> canvases_;
    Vec2 screenSize_{0};
    PointerRouter router_;
};

}  // namespace sudsway::platform
