#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace sudsway::runner {

/// One place in the money stack. It follows another sideways, and carries a bill.
class StackItem final : public Component {
public:
    /// `smoothness` is the share of the gap that it closes in a frame.
    void SetFollowTargetTransform(Node& target, float smoothness);
    void Tick();

private:
    Ref<Node> followTarget_;
    float lerpSmoothness_ = 0.25f;
};

/// The bills that the character has picked up, in a chain that swings after it.
class Stack {
public:
    /// What the first bill follows.
    Ref<Node> stackBaseFollowTarget;
    /// The chain runs along its z axis.
    Ref<Node> stackParentOrigin;
    float stackZSpacing = 1;

    int Count() const { return static_cast<int>(stackList_.size()); }
    /// Null when the stack is empty.
    StackItem* stackEndItem() const { return stackList_.empty() ? nullptr : stackList_.back().get(); }

    void Add(Node& collectable);
    /// Destroys the last bill, if there is one.
    void Remove();
    void Tick();

private:
    std::vector<Ref<StackItem>> stackList_;
};

/// Adds collected bills to the stack, and pays upgrade gates from it. With a RigidBody on its node, a bill that
/// touches a gate counts as the character touching it.
class StackManager final : public Component {
public:
    Stack stack;

private:
    void Awake() override;
    void LateUpdate() override { stack.Tick(); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace sudsway::runner
