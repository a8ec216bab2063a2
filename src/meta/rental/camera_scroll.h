#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace sudsway::platform {
class VirtualCamera;
}

namespace sudsway::meta {

/// Slides the yard's camera along the row of spots as the player drags, and lets it glide on.
class CameraScroll final : public Component {
public:
    /// Along x, from one target to the next.
    static constexpr float kTargetSpacing = 16.65f;

    /// What slides.
    Ref<Node> cam;
    /// It outranks the sliding camera, and is disabled at first.
    Ref<VirtualCamera> WashCamera_CM;
    float bottomLimit = -kTargetSpacing;
    float topLimit = 10000;
    /// Roughly the seconds that a glide lasts.
    float SmoothTime = 2;
    /// Of a glide, in units a frame.
    float maxVelocity = 0.05f;

    void AddTarget(Node& target);
    /// Jumps there.
    void ScrollToTarget(const Node& target);
    void PanToClosestTarget();
    void SetManualWashing(bool washing);

private:
    void Update() override;
    void Drag();
    void Glide();
    void MoveBy(float distance);
    float CameraX() const { return cam->localPosition().x; }

    std::vector<Ref<Node>> ScrollTargets_;
    // All along x.
    float touchStart_ = 0, lastTouchPosition_ = 0, touchStartCamPosition_ = 0;
    float velocity_ = 0;
    float scrollTime_ = 0;
    bool dragging_ = false;
    bool canScroll_ = true;
};

}  // namespace sudsway::meta
