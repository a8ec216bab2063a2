/*
 * Pushes a ball sideways, away from the stream's node, and slightly forward; a hit without a
 * stream leaves it alone.
 */
#include "level/obstacles/stream_blockers.h"

#include "platform/physics/rigid_body.h"
#include "runner/hose/hose_water.h"

namespace sudsway::level {

void WaterBall::Hit(float, runner::HoseWater* water) {
    constexpr float kForwardPush = 0.1f;
    if (water) rb->AddImpulse({Normalized(node().position() - water->node().position()).x, 0, kForwardPush});
}

}  // namespace sudsway::level
