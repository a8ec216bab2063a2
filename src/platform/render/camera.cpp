/*
 * Converts between the world and canvas points, and decides which nodes count as a camera's
 * subject or fade as one thing. WorldToScreen and ScreenToRay share HalfExtent, and must keep
 * doing so to undo each other. Of the enabled cameras, the one enabled last is the main one.
 */
#include "platform/render/camera.h"

#include "platform/input/input.h"

namespace sudsway::platform {
namespace {

const PerRun<std::vector<Camera*>> cameras;

/// Keeps the projection of a point beside the camera finite.
constexpr float kLeastDepth = 1e-4f;

}  // namespace

Camera* Camera::Main() {
    return cameras->empty() ? nullptr : cameras->back();
}

Vec2 Camera::HalfExtent() const {
    // At a height of exactly kMinHeight and 90 degrees the half height is 1; a taller screen sees
    // proportionally more.
    return Screen::Size() * (std::tan(Radians(Clamp(fieldOfView, 1, 179)) / 2) / Screen::kMinHeight);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::inverse(node().rotation()) * (point - node().position());
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    return {(Vec2(local) / (HalfExtent() * depth) + 1.f) * 0.5f * Screen::Size(), local.z};
}

bool Camera::IsOfSubject(const Node& node) const {
    if (!subject) return false;
    if (handLayers & MaskOf(node.layer())) return true;
    for (const Node* up = &node; up; up = up->parent()) {
        if (up == subject.get()) return true;
        // Meeting a hand before the subject means that the node is held by it.
        if (handLayers & MaskOf(up->layer())) return false;
    }
    return false;
}

const Node& FadeGroup::ThingOf(const Node& part) {
    for (const Node* up = &part; up; up = up->parent()) {
        if (up->Get<FadeGroup>()) return *up;
    }
    return part;
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 local{(point / Screen::Size() * 2.f - 1.f) * HalfExtent(), 1};
    return {node().position(), node().rotation() * glm::normalize(local)};
}

void Camera::OnEnable() {
    cameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*cameras, this);
}

}  // namespace sudsway::platform
