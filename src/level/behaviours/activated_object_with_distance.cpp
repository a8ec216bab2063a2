/*
 * Hides an object below its place and raises it by the same depth once the player is near. One
 * sequence does it all, from sinking through polling the distance to the two tweens that bring it
 * back.
 */
#include "level/behaviours/activated_object_with_distance.h"

#include "level/behaviours/nearness.h"
#include "level/format/bottle_records.h"
#include "level/format/gate_records.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {
namespace {

constexpr float kDepth = 2, kTiedGateDepth = 3.4f, kTiedBottleDepth = 2.9f;

}  // namespace

bool ActivatedObjectWithDistance::IsPlayerNear() const {
    // With no player the distance is infinite, so the object stays down.
    return activatedObjectData->distance > DistanceAhead(node());
}

Sequence ActivatedObjectWithDistance::WaitAndPopUp() {
    co_await NextFrame();
    if (!activatedObjectData) SetEnabled(false);
    if (!isInUse()) co_return;

    const std::vector<Ref<Collider>> colliders = node().GetAllInChildren<Collider>();
    SetCollidersEnabled(colliders, false);
    // Must be read before Sink, which may set the width and the depth of the object to zero.
    const Vec3 initialScale = node().localScale();
    const float depth = Sink();

    while (!IsPlayerNear()) co_await Seconds(kNearnessInterval);

    OnObjectActivated.Raise();
    // The move is relative, so it undoes exactly what Sink took off. The colliders return only
    // when the rise is complete.
    TweenLocalMoveY(node(), depth, kPopSeconds).SetRelative().SetEase(Ease::OutBack).OnComplete([colliders] {
        SetCollidersEnabled(colliders, true);
    });
    TweenScale(node(), initialScale, kPopSeconds).SetEase(Ease::OutBack, 1.2f);
}

float ActivatedObjectWithDistance::Sink() {
    const auto* gate = node().Get<BonusGateData>();
    const auto* bottle = node().Get<WaterBottleData>();
    float depth = kDepth;
    // Ropes cannot be scaled, so what is tied sinks whole, and deeper.
    if (gate && (gate->GateStyle == GateStyle::rope || gate->GateStyle == GateStyle::chain)) {
        depth = kTiedGateDepth;
    } else if (bottle && (bottle->DirtStyle == BottleDirtStyle::rope || bottle->DirtStyle == BottleDirtStyle::chain)) {
        depth = kTiedBottleDepth;
    } else {
        node().SetLocalScale({0, node().localScale().y, 0});
    }
    node().SetLocalY(node().localPosition().y - depth);
    return depth;
}

}  // namespace sudsway::level
