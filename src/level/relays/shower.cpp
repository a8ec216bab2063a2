/*
 * Passes each hit on the funnel to the targets around the shower head, at full strength and not
 * shared out. The pump runs only for frames that brought a hit, which LateUpdate settles.
 */
#include "level/relays/shower.h"

#include "level/covers/rope_tear.h"
#include "level/relays/water_transfer.h"
#include "platform/physics/collider.h"

namespace sudsway::level {

void Shower::Start() {
    pump_ = Instantiate(rope, &node()).GetInChildren<runner::HosePump>();
    Invoke(0, [this] { JoinSceneRopeUpdater(node()); });
}

void Shower::Hit(float hitPower, runner::HoseWater*) {
    constexpr float kRainRadius = 4;
    isShowering_ = true;
    showerParticle.MarkHit();

    // Starts afresh with each hit, holding just the shower itself.
    runner::WaterTrail trail;
    trail.PassThrough(node());
    for (const Ref<Collider>& collider : TargetsAround(showerMesh->position(), kRainRadius, kAllLayers)) {
        // Looks on the collider's own node only, so a target found through a parent gets no water
        // here.
        if (auto* target = collider->node().Get<runner::IWaterTarget>()) {
            trail.Deliver(collider->node(), [&] { target->Hit(hitPower, nullptr); });
        }
    }
}

void Shower::LateUpdate() {
    pump_->SetEnabled(std::exchange(isShowering_, false));
    showerParticle.EndFrame();
}

}  // namespace sudsway::level
