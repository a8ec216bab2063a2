/*
 * Finds water targets around a point and pours a load into each over time. TransferAround starts
 * one sequence per collider found, and each carries the full load, not a share.
 */
#include "level/relays/water_transfer.h"

#include "core/layers.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "runner/hose/water_target.h"

namespace sudsway::level {
namespace {

constexpr float kBlastRadius = 5;
constexpr std::size_t kMostTargets = 10;

// Takes its arguments by value, because it runs on for frames after the caller has returned.
Sequence Transfer(runner::WaterTrail trail, Ref<Node> object, float load, float seconds) {
    for (float left = load; left > 0 && object && object->activeInHierarchy();) {
        // A load of 50 over 0.5 seconds gives 2 in a frame of 0.02. The cap on what is left keeps
        // the sum at the load, even when a frame is long.
        const float portion = std::min(load * Time::Delta() / seconds, left);
        left -= portion;
        trail.Deliver(*object, [&] { object->GetInParent<runner::IWaterTarget>()->Hit(portion, nullptr); });
        co_await NextFrame();
    }
}

}  // namespace

std::vector<Ref<Collider>> TargetsAround(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found = Physics::OverlapSphere(center, radius, layers);
    // Transfer uses the target without a check and relies on this filter.
    std::erase_if(found,
                  [](const Ref<Collider>& collider) { return !collider->node().GetInParent<runner::IWaterTarget>(); });
    std::ranges::stable_sort(found, {}, [center](const Ref<Collider>& collider) {
        return glm::distance(collider->node().position(), center);
    });
    // Cut after the sort, so the farthest ones are dropped.
    found.resize(std::min(found.size(), kMostTargets));
    return found;
}

void TransferAround(Component& relay, const runner::WaterTrail& trail, Vec3 center, float load, float seconds) {
    for (const Ref<Collider>& collider : TargetsAround(center, kBlastRadius, MaskOf(core::layer::kHoseRaycastTarget))) {
        relay.StartSequence(Transfer(trail, collider->node(), load, seconds));
    }
}

}  // namespace sudsway::level
