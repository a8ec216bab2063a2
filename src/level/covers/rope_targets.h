#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

// What the ends of tearable ropes are pinned to.

namespace sudsway::level {

/// Pulls a gate's rope taut.
class ParticleAttachmentTarget final : public Component {
public:
    static constexpr float kTautX = 1.5f;

private:
    void Start() override { node().SetLocalX(kTautX); }
};

/// Rattles a chain.
class ParticleAttachmentTargetShake final : public Component {
public:
    /// The far end of the rattle, in its parent.
    Vec3 endPos{0};
    /// Bounds of the seconds that one way takes.
    float min = 0, max = 0;

    bool isShake() const { return loop_.isRunning(); }
    void StartShake();
    void StopShake();
    void KillTweens() { move_.Kill(); }

private:
    void Awake() override;
    Sequence Shake();
    void MoveTo(Vec3 place);

    Vec3 startPos_{0};
    float shakeDuration_ = 0;
    SequenceHandle loop_;
    Tween move_;
};

/// Draws one end of a bottle's rope through its knot.
class ParticleAttachmentTargetBottle final : public Component {
private:
    void Start() override { StartSequence(Tie()); }
    Sequence Tie();
};

/// The end of a bottle's chain that drops when the chain breaks.
class ParticleAttachmentTargetChainBottle final : public Component {
public:
    Vec3 targetPos{0};
    Ref<RigidBody> body;

    void OpenRigid();

private:
    void Start() override;
};

/// Creeps sideways towards `target`.
class ropeEndsmoothFollow final : public Component {
public:
    Ref<Node> target;

private:
    void Update() override;
};

}  // namespace sudsway::level
