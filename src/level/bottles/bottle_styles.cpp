/*
 * Shows how far each kind of cover has been washed off, and what becomes of it when it is hidden.
 * Clear takes the share of dirt that is left, 1 for untouched and 0 for clean.
 */
#include "level/bottles/bottle_styles.h"

#include "platform/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {
namespace {

constexpr float kThinnestMud = 0.5f, kThickestMud = 0.75f;
constexpr float kTightenDelay = 0.11f, kTightenSeconds = 0.2f, kTightHeight = 0.0276f;

}  // namespace

void BottleDirty::Clear(float dirtyPercent) {
    // Half the dirt gives an alpha of 0.625. Even at 0 the mud keeps 0.5, so only hiding removes
    // it.
    dirtMesh->material.color.a = Lerp(kThinnestMud, kThickestMud, Clamp01(dirtyPercent));
}

void BottleBurning::Init() {
    hotColor_ = embers->material.color;
    hotEmission_ = embers->material.emission;
    fire.Kindle();
}

void BottleBurning::Clear(float dirtyPercent) {
    if (dirtyPercent > 0) vapour.MarkHit();
    const float cooled = Clamp01(1 - dirtyPercent);
    embers->material.color = Lerp(hotColor_, kBlack, cooled);
    embers->material.emission = Lerp(hotEmission_, kWhite, cooled);
    fire.SetStrength(dirtyPercent);
}

void BottleBurning::Hide() {
    // Detached first, so that hiding the cover does not reach the vapour.
    vapour.particles->node().SetParent(nullptr);
    vapour.particles->Stop();
    Cover::Hide();
}

void BottleFrozen::Hide() {
    if (!node().activeSelf()) return;
    ice.Break(node().parent());
    Cover::Hide();
}

void BottleRope::Hide() {
    // Cover::Hide is not called here: the node is cut loose, and only the collider is switched
    // off.
    ropes.CutRemaining();
    ropeCollider->SetActive(false);
    node().SetParent(nullptr);
    PlayAudio(false);
}

Sequence BottleChain::Tighten() {
    Sequence registering = RopeSet::RegisterSolver(node());
    co_await registering;
    co_await Seconds(kTightenDelay);
    TweenLocalMoveY(*ropeCollider, kTightHeight, kTightenSeconds).SetEase(Ease::Linear);
}

}  // namespace sudsway::level
