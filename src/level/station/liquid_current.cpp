/*
 * Draws a flowing surface that follows a liquid's level and colour. It runs each frame, and hides
 * the mesh when the level is too low.
 */
#include "level/station/liquid_current.h"

#include "platform/effects/liquid_volume.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace sudsway::level {
namespace {

/// Below this level it would flicker against the bottom.
constexpr float kLeastLevel = 0.02f;

}  // namespace

void LiquidCurrent::LateUpdate() {
    auto& body = node().Require<MeshRenderer>();
    body.SetEnabled(liquid->level > kLeastLevel);
    if (!body.enabled()) return;
    node().SetLocalScale({1, liquid->level, 1});
    body.material.color = liquid->color.Shaded(0.15f);
    body.material.emission = liquid->emission;
    // Follows the length in the world, so that a longer stretch repeats the texture and does not
    // stretch it.
    body.material.textureScale.y = node().worldScale().z * repeatsPerUnit;
    // Wrapping at a whole repeat does not show, and keeps the offset from growing.
    body.material.textureOffset.y = Repeat(body.material.textureOffset.y - flowSpeed * Time::Delta(), 1);
}

}  // namespace sudsway::level
