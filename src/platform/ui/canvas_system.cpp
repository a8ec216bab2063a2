#include "platform/ui/canvas_system.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace sudsway::platform {
namespace {

/// Canvases draw in ascending order of this.
struct DrawRank {
    bool overlay = true;
    float nearness = 0;
    int sortingOrder = 0;
    std::vector<int> treePath;

    auto operator<=>(const DrawRank&) const = default;
};

DrawRank RankOf(const Canvas& canvas) {
    DrawRank rank{.overlay = !canvas.isInWorld(), .sortingOrder = canvas.sortingOrder};
    if (const Camera* camera = rank.overlay ? nullptr : Camera::Main()) {
        rank.nearness = -glm::distance(camera->node().position(), canvas.rootCanvas().node().position());
    }
    for (const Node* node = &canvas.node(); node; node = node->parent()) rank.treePath.push_back(node->siblingIndex());
    std::ranges::reverse(rank.treePath);
    return rank;
}

template <typename Filter>
std::vector<Canvas*> InDrawingOrder(const std::vector<Ref<Canvas>>& canvases, Filter wanted) {
    std::vector<std::pair<DrawRank, Canvas*>> ranked;
    for (const Ref<Canvas>& canvas : canvases) {
        if (wanted(*canvas)) ranked.emplace_back(RankOf(*canvas), canvas.get());
    }
    std::ranges::sort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Canvas*> ordered;
    ordered.reserve(ranked.size());
    for (const auto& [rank, canvas] : ranked) ordered.push_back(canvas);
    return ordered;
}

}  // namespace

std::vector<Canvas*> CanvasSystem::BackToFront() const {
    return InDrawingOrder(canvases_, [](const Canvas&) { return true; });
}

std::vector<Canvas*> CanvasSystem::OverlaysAt(int sortingOrder) const {
    return InDrawingOrder(
        canvases_, [&](const Canvas& canvas) { return canvas.sortingOrder == sortingOrder && !canvas.isInWorld(); });
}

void CanvasSystem::FollowScreen() {
    if (std::exchange(screenSize_, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : canvases_) canvas->FitToScreen();
}

void CanvasSystem::Run(Phase phase) {
    if (phase != Phase::Pointer) return;
    FollowScreen();
    router_.Route();
}

}  // namespace sudsway::platform
