/*
 * Tears a cover's ropes one after another as its dirty share falls. The first Clear picks a random
 * set of ropes, sized by the starting share, and hides the others. Later calls cut the next rope
 * once the share has moved far enough since the last cut, and a share of 0 cuts all that remain.
 * In active_, the ropes before nextToCut_ are torn and those from it on are whole.
 */
#include "level/covers/rope_tear.h"

#include "core/extensions.h"
#include "platform/effects/rope.h"
#include "platform/scene/scene.h"

namespace sudsway::level {
namespace {

/// So high that the halves never tear again as they spring back.
constexpr float kTornResistance = 9900;

}  // namespace

void RopeTear::Cut() {
    StopTheShake();
    rope->tearResistanceMultiplier = kTornResistance;
    rope->tearRate = 1;
    rope->tearingEnabled = true;
    rope->stretchingScale = stretchingScaleValue;
    rope->Tear(rope->elementCount() / 2);

    // A chain needs at least two targets here, since at() throws when the index is out of range.
    if (isItChainBottle) particleAttachmentTargets.at(1)->Require<ParticleAttachmentTargetChainBottle>().OpenRigid();
    if (shouldItDisappearAfter) Invoke(disabledDuration, [this] { SetDisabled(); });
}

void RopeTear::StartTheShake() {
    for (const auto& shake : shakeObjects) shake->StartShake();
}

void RopeTear::StopTheShake() {
    for (const auto& shake : shakeObjects) shake->StopShake();
}

void RopeTear::OpenOrCloseTargets(bool active) {
    for (const Ref<Node>& target : particleAttachmentTargets) target->SetActive(active);
    for (const auto& shake : shakeObjects) shake->node().SetActive(active);
}

void RopeTear::SetDisabled() {
    OpenOrCloseTargets(false);
    rope->node().SetActive(false);
}

int RopeSet::CountAt(float dirtyPercent) const {
    // With 8 ropes, a starting share of 0.5 gives 4.
    return RoundToInt(static_cast<float>(listOfAllRopeTear.size()) * Clamp01(dirtyPercent));
}

void RopeSet::Clear(float dirtyPercent) {
    // This first call only chooses ropes and tears none, even at a share of 0, where no rope is
    // shown and isAllCut is true at once.
    if (!std::exchange(isChosen_, true)) return Choose(dirtyPercent);
    if (dirtyPercent <= 0) return CutRemaining();
    if (std::abs(previousValue_ - dirtyPercent) < ropeBreakRateValue_) return;
    CutNext();
    previousValue_ = dirtyPercent;
}

void RopeSet::Choose(float dirtyPercent) {
    // Shuffling before the count is applied varies both which ropes are shown and the order in
    // which they tear.
    core::Extensions::Shuffle(listOfAllRopeTear, Random::Cosmetic());
    const auto count = static_cast<std::size_t>(CountAt(dirtyPercent));
    for (const Ref<RopeTear>& rope : listOfAllRopeTear) {
        const bool isShown = active_.size() < count;
        rope->OpenOrCloseTargets(isShown);
        rope->node().SetActive(isShown);
        if (isShown) active_.push_back(rope);
    }
    previousValue_ = dirtyPercent;
    // A start at 0.5 with 4 ropes gives a step of 0.125, so the first rope tears once the share is
    // down to 0.375. The max guards against a count of 0.
    ropeBreakRateValue_ = dirtyPercent / std::max(static_cast<float>(count), 1.f);
}

void RopeSet::CutNext() {
    if (isAllCut()) return;
    core::AudioManager::Play(tearClip);
    active_[nextToCut_++]->Cut();
}

void RopeSet::CutRemaining() {
    while (!isAllCut()) CutNext();
}

void RopeSet::SetShaking(bool shaking) {
    // Skips the ropes already cut, whose shaking Cut has stopped for good.
    for (const Ref<RopeTear>& rope : std::span(active_).subspan(nextToCut_)) {
        if (shaking) {
            rope->StartTheShake();
        } else {
            rope->StopTheShake();
        }
    }
}

// The cover is taken by value because the sequence resumes after the call has returned, when a
// reference to the caller's variable could dangle.
Sequence RopeSet::RegisterSolver(Ref<Node> cover) {
    co_await NextFrame();
    JoinSceneRopeUpdater(*cover);
}

void JoinSceneRopeUpdater(const Node& object) {
    auto* updater = Scene::Find<RopeUpdater>(Search::IncludeInactive);
    // Nothing checks for duplicates, so a solver should be handed over once. Without an updater in
    // the scene the call does nothing.
    if (updater) updater->solvers.emplace_back(object.GetInChildren<RopeSolver>());
}

}  // namespace sudsway::level
