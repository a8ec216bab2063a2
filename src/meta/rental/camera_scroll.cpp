#include "meta/rental/camera_scroll.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::meta {
namespace {

/// The camera looks across the row at a slant, so a target that stands further back is seen from further left.
constexpr float kBackRowShift = 4.662f;
constexpr float kPanOffset = 15.318f;
constexpr float kPanSeconds = 0.2f;
/// Units a second, for each canvas unit that the finger has travelled.
constexpr float kDragSpeed = 0.15f * 0.15f * 3.33f;
constexpr float kRestingFinger = 0.1f;
constexpr float kRestingVelocity = 0.001f;

}  // namespace

void CameraScroll::AddTarget(Node& target) {
    topLimit = bottomLimit + static_cast<float>(ScrollTargets_.size()) * kTargetSpacing;
    ScrollTargets_.emplace_back(target);
}

void CameraScroll::ScrollToTarget(const Node& target) {
    const auto found = std::ranges::find(ScrollTargets_, &target, &Ref<Node>::get);
    if (found == ScrollTargets_.end()) return;
    const auto index = found - ScrollTargets_.begin();
    cam->SetLocalX(bottomLimit + static_cast<float>(index) * kTargetSpacing - (index % 2 == 1 ? kBackRowShift : 0));
}

void CameraScroll::PanToClosestTarget() {
    if (dragging_ || IsTweening(*cam) || ScrollTargets_.empty()) return;
    const auto viewpointOf = [](const Ref<Node>& target) { return target->position().x - kPanOffset; };
    const auto distanceTo = [&](const Ref<Node>& target) { return std::abs(viewpointOf(target) - CameraX()); };
    TweenMoveX(*cam, viewpointOf(std::ranges::min(ScrollTargets_, {}, distanceTo)), kPanSeconds).SetEase(Ease::OutSine);
}

void CameraScroll::SetManualWashing(bool washing) {
    WashCamera_CM->SetEnabled(washing);
    canScroll_ = !washing;
    // The finger that washed the car is still down, and must not scroll.
    dragging_ = false;
    velocity_ = 0;
}

void CameraScroll::Update() {
    // A finger on whatever has paused the game does not scroll.
    if (!canScroll_ || Time::Delta() == 0) return;
    Drag();
    Glide();
}

void CameraScroll::Drag() {
    const float finger = Input::PointerPosition().x;
    if (Input::PointerPressed()) {
        lastTouchPosition_ = finger;
        scrollTime_ = velocity_ = 0;
        dragging_ = true;
    }
    if (!dragging_) return;

    if (Input::PointerHeld()) {
        if (std::abs(finger - std::exchange(lastTouchPosition_, finger)) <= kRestingFinger) {
            touchStart_ = finger;
            touchStartCamPosition_ = CameraX();
        }
        scrollTime_ += Time::Delta();
        MoveBy((touchStart_ - finger) * Time::Delta() * kDragSpeed);
    } else {
        dragging_ = false;
        if (scrollTime_ > 0)
            velocity_ = Clamp((CameraX() - touchStartCamPosition_) / scrollTime_, -maxVelocity, maxVelocity);
    }
}

void CameraScroll::Glide() {
    if (std::abs(velocity_) <= kRestingVelocity) return;
    velocity_ = Lerp(velocity_, 0.f, Clamp01(Time::Delta() / SmoothTime));
    MoveBy(velocity_);
}

void CameraScroll::MoveBy(float distance) {
    cam->SetLocalX(Clamp(CameraX() + distance, bottomLimit, topLimit));
}

}  // namespace sudsway::meta
