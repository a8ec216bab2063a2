/*
 * Keeps the collected bills in a chain of slots that sways after the character, and spends them at
 * gates. A slot copies only the sideways position of the one ahead; its place along the chain is
 * set when it is added. StackManager adds on collection, removes on a gate hit, and ticks the
 * chain in LateUpdate.
 */
#include "runner/stack/stack.h"

#include "level/collectables/collectable.h"
#include "level/upgrade_gates/gate.h"
#include "platform/physics/collider.h"
#include "platform/tween/node_tweens.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

constexpr float kChainSmoothness = 0.25f;
constexpr float kJoinSeconds = 0.2f;

}  // namespace

void StackItem::SetFollowTargetTransform(Node& target, float smoothness) {
    followTarget_ = target;
    lerpSmoothness_ = smoothness;
}

void StackItem::Tick() {
    Vec3 position = node().position();
    // At a smoothness of 0.25, a gap of 4 shrinks to 3, then to 2.25. The share applies per call,
    // whatever the frame time.
    position.x = Lerp(position.x, followTarget_->position().x, Clamp01(lerpSmoothness_));
    node().SetPosition(position);
}

void Stack::Add(Node& collectable) {
    Node& slot = stackParentOrigin->AddChild("Slot", kForward * stackZSpacing * static_cast<float>(Count()));
    auto& item = slot.Add<StackItem>();
    // It starts in line with the chain, not in the middle of the runway.
    Node& leader = stackList_.empty() ? *stackBaseFollowTarget : stackEndItem()->node();
    // A smoothness of 1 closes the whole gap in the tick below. The first slot keeps it and stays
    // rigidly in line; later ones drop to 0.25 and lag.
    item.SetFollowTargetTransform(leader, 1);
    item.Tick();
    if (!stackList_.empty()) item.SetFollowTargetTransform(leader, kChainSmoothness);
    stackList_.emplace_back(item);

    collectable.SetParent(&slot);
    TweenPunchScale(collectable, Vec3{0.2f}, kJoinSeconds).SetEase(Ease::InOutSine);
    TweenLocalMove(collectable, Vec3{0}, kJoinSeconds).SetEase(Ease::InOutSine);
}

void Stack::Remove() {
    if (stackList_.empty()) return;
    // The last slot is the one that no other follows, so no follow target is lost.
    stackEndItem()->node().SetActive(false).Destroy();
    stackList_.pop_back();
}

void Stack::Tick() {
    // Front to back, so that a slot follows where its leader is now, not where it was a frame ago.
    for (const Ref<StackItem>& item : stackList_) item->Tick();
}

void StackManager::Awake() {
    level::Collectable::OnCollect.SubscribeWhileEnabled(this, [this](Node& bill) {
        // Only the component goes; the bill's node lives on in its slot.
        bill.Require<level::Collectable>().Destroy();
        stack.Add(bill);
    });
    PlayerController::OnGateHit.SubscribeWhileEnabled(this, [this](level::Gate& gate) {
        // Without a bill the gate makes no progress; otherwise one hit costs one bill.
        if (stack.Count() == 0) return;
        gate.Progress();
        stack.Remove();
    });
}

void StackManager::OnTriggerEnter(Collider& other) {
    if (auto* gate = other.node().Get<level::Gate>()) PlayerController::TouchGate(*gate);
}

}  // namespace sudsway::runner
