#include "level/treadmill.h"

#include "platform/render/camera.h"

namespace sudsway::level {

void Treadmill::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    float first = std::floor(node().ToLocal(camera->node().position()).z / length);
    if (startsAtOrigin) first = std::max(first, 0.f);

    // Each child keeps to its own places in the round, so nothing changes in front of the camera.
    const auto count = static_cast<float>(node().childCount());
    for (int i = 0; i < node().childCount(); ++i) {
        node().child(i).SetLocalZ((first + Repeat(static_cast<float>(i) - first, count)) * length);
    }
}

}  // namespace sudsway::level
