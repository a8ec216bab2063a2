/*
 * Moves the points that rope ends are pinned to. A shaking target swings between its resting place
 * and endPos until it is stopped, a bottle's rope end is drawn through its knot in two moves, and
 * a chain end goes to its place and can later be released to physics. The follower closes part of
 * its sideways gap in each frame.
 */
#include "level/covers/rope_targets.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/random.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {
namespace {

constexpr float kTieSeconds = 0.2f;
/// An end that starts nearer than this is the front one.
constexpr float kFrontEndZ = -0.5f;
constexpr float kFrontEndTiedZ = 0.79f, kFrontEndTiedY = -0.453f;
constexpr float kBackEndTiedX = 0.866f, kBackEndTiedY = -0.588f;
constexpr float kChainTieSeconds = 0.1f;
constexpr float kFollowShare = 0.05f;

}  // namespace

void ParticleAttachmentTargetShake::Awake() {
    shakeDuration_ = Random::Cosmetic().Range(min, max);
    startPos_ = node().localPosition();
}

void ParticleAttachmentTargetShake::StartShake() {
    // A second call while the loop runs does nothing, so two loops never move the same node.
    if (!isShake()) loop_ = StartSequence(Shake());
}

void ParticleAttachmentTargetShake::StopShake() {
    // The loop has to end first, or it would wake after its wait and send the node away again.
    loop_.Stop();
    MoveTo(startPos_);
}

Sequence ParticleAttachmentTargetShake::Shake() {
    while (true) {
        MoveTo(endPos);
        co_await Seconds(shakeDuration_);
        MoveTo(startPos_);
        co_await Seconds(shakeDuration_);
    }
}

void ParticleAttachmentTargetShake::MoveTo(Vec3 place) {
    // Ends the move in progress, so that two tweens do not pull the node to different places.
    KillTweens();
    move_ = TweenLocalMove(node(), place, shakeDuration_).SetEase(Ease::Linear);
}

Sequence ParticleAttachmentTargetBottle::Tie() {
    co_await NextFrame();
    // A local z of -0.6 makes this the front end, which moves along z; at 0.2 it is the back end,
    // which moves along x.
    const bool isFrontEnd = node().localPosition().z < kFrontEndZ;
    const Tween across = isFrontEnd ? TweenLocalMoveZ(node(), kFrontEndTiedZ, kTieSeconds)
                                    : TweenLocalMoveX(node(), kBackEndTiedX, kTieSeconds);
    across.SetEase(Ease::Linear);
    // The move in y waits for the first move to end, so the path has a corner instead of a
    // diagonal.
    co_await Seconds(kTieSeconds);
    TweenLocalMoveY(node(), isFrontEnd ? kFrontEndTiedY : kBackEndTiedY, kTieSeconds).SetEase(Ease::Linear);
}

void ParticleAttachmentTargetChainBottle::Start() {
    TweenLocalMove(node(), targetPos, kChainTieSeconds).SetEase(Ease::Linear);
}

void ParticleAttachmentTargetChainBottle::OpenRigid() {
    // A kinematic body ignores gravity, so both settings are needed for the end to fall.
    body->SetKinematic(false);
    body->useGravity = true;
}

void ropeEndsmoothFollow::Update() {
    if (!target) return;
    // A gap of 10 shrinks by 0.5, then by 0.475, so the node slows down as it nears the target and
    // does not overshoot it.
    node().Translate(kRight * ((target->position().x - node().position().x) * kFollowShare), Space::World);
}

}  // namespace sudsway::level
