/*
 * Sets a camera's draw distance for each layer once, at the start.
 */
#include "core/tools/layer_cull_manager.h"

#include "platform/render/camera.h"

namespace sudsway::core {
namespace {

constexpr float kUsualDistance = 200, kFarDistance = 1200;
constexpr int kFarLayers[] = {14, 16};

}  // namespace

void LayerCullManager::Start() {
    auto* camera = node().GetInChildren<Camera>();
    if (!camera) return;
    // Fills all layers first, as a later fill would wipe out the far distances.
    camera->layerDistances.fill(kUsualDistance);
    for (const int layer : kFarLayers) camera->layerDistances[layer] = kFarDistance;
}

}  // namespace sudsway::core
