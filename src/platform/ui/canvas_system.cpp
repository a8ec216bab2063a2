#include "platform/ui/canvas_system.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace sudsway::platform {
namespace {

int DepthOf(const Node& node) {
    int depth = 0;
    for (const Node* above = node.parent(); above; above = above->parent()) ++depth;
    return depth;
}

/// Whether `a` comes before `b` when the tree is read from the top, a parent before its children.
bool IsEarlierInTree(const Node& a, const Node& b) {
    const int depthOfA = DepthOf(a), depthOfB = DepthOf(b);
    const Node *left = &a, *right = &b;
    for (int depth = depthOfA; depth > depthOfB; --depth) left = left->parent();
    for (int depth = depthOfB; depth > depthOfA; --depth) right = right->parent();
    if (left == right) return depthOfA < depthOfB;
    while (left->parent() != right->parent()) {
        left = left->parent();
        right = right->parent();
    }
    return left->siblingIndex() < right->siblingIndex();
}

/// Canvases draw in ascending order of this, and then in tree order.
struct DrawRank {
    bool overlay = true;
    float nearness = 0;
    int sortingOrder = 0;

    auto operator<=>(const DrawRank&) const = default;
};

DrawRank RankOf(const Canvas& canvas) {
    DrawRank rank{.overlay = !canvas.isInWorld(), .sortingOrder = canvas.sortingOrder};
    if (const Camera* camera = rank.overlay ? nullptr : Camera::Main()) {
        rank.nearness = -glm::distance(camera->node().position(), canvas.rootCanvas().node().position());
    }
    return rank;
}

/// Fills `ordered` with the wanted canvases in drawing order. Overlays look for theirs in every frame, so it reuses
/// the room of what it is given.
template <typename Filter>
void InDrawingOrder(const std::vector<Ref<Canvas>>& canvases, Filter wanted, std::vector<Canvas*>& ordered) {
    ordered.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        if (wanted(*canvas)) ordered.push_back(canvas.get());
    }
    std::ranges::sort(ordered, [](const Canvas* a, const Canvas* b) {
        const DrawRank first = RankOf(*a), second = RankOf(*b);
        return first != second ? first < second : IsEarlierInTree(a->node(), b->node());
    });
}

}  // namespace

std::vector<Canvas*> CanvasSystem::BackToFront() const {
    std::vector<Canvas*> ordered;
    InDrawingOrder(
        canvases_, [](const Canvas&) { return true; }, ordered);
    return ordered;
}

const std::vector<Canvas*>& CanvasSystem::OverlaysAt(int sortingOrder) {
    InDrawingOrder(
        canvases_, [&](const Canvas& canvas) { return canvas.sortingOrder == sortingOrder && !canvas.isInWorld(); },
        overlays_);
    return overlays_;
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
