/*
 * Turns the share of dirt left into the look of a cover, breaks the ice of a frozen gate, and has
 * chains rattle for as long as water keeps hitting them.
 */
#include "level/gates/gate_styles.h"

#include "platform/effects/liquid_volume.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::level {

void GateDirty::Clear(float dirtyPercent) {
    dirtMesh->material.color.a = FilmAlpha(dirtyPercent);
}

void GateFrozen::Hide() {
    ice.Break(nullptr);
    Cover::Hide();
}

void GateFilled::Clear(float dirtyPercent) {
    // Runs opposite to the dirt: a share of 0.25 left means a tank three quarters full.
    liquid->level = Clamp01(1 - dirtyPercent);
}

void GateChain::Clear(float dirtyPercent) {
    if (ropes.isChosen()) {
        wasHit_ = true;
        if (!std::exchange(isShaking_, true)) ropes.SetShaking(true);
    }
    GateRope::Clear(dirtyPercent);
}

void GateChain::LateUpdate() {
    // The first exchange resets wasHit_ every frame. The second runs only after a frame without a
    // hit, and so stops the rattle once.
    if (!std::exchange(wasHit_, false) && std::exchange(isShaking_, false)) ropes.SetShaking(false);
}

}  // namespace sudsway::level
