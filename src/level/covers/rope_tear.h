#pragma once

#include <vector>

#include "core/audio/audio_manager.h"
#include "level/covers/rope_targets.h"

namespace sudsway::level {

/// One rope or chain that can be torn in the middle.
class RopeTear final : public Component {
public:
    Ref<Rope> rope;
    /// The torn halves spring back to this share of their length.
    float stretchingScaleValue = 0.25f;
    std::vector<Ref<Node>> particleAttachmentTargets;
    std::vector<Ref<ParticleAttachmentTargetShake>> shakeObjects;
    bool shouldItDisappearAfter = false;
    float disabledDuration = 0.5f;
    /// The second target is a ParticleAttachmentTargetChainBottle.
    bool isItChainBottle = false;

    void Cut();
    void StartTheShake();
    void StopTheShake();
    void OpenOrCloseTargets(bool active);
    void SetDisabled();
};

/// The ropes of one cover, which tear one by one as its share falls.
class RopeSet {
public:
    std::vector<Ref<RopeTear>> listOfAllRopeTear;
    core::PlayableClip core::AudioManager::*tearClip = &core::AudioManager::RopeTear;

    /// How many ropes a cover that starts at this share has.
    int CountAt(float dirtyPercent) const;
    /// The first call chooses the ropes; each later one tears one at most, or all at a share of 0.
    void Clear(float dirtyPercent);
    void CutRemaining();
    void SetShaking(bool shaking);

    bool isChosen() const { return isChosen_; }
    bool isAllCut() const { return nextToCut_ >= active_.size(); }

    /// A frame later, hands the solver on or below `cover` to the scene's updater.
    static Sequence RegisterSolver(Ref<Node> cover);

private:
    void Choose(float dirtyPercent);
    void CutNext();

    std::vector<Ref<RopeTear>> active_;
    std::size_t nextToCut_ = 0;
    /// The share at the last tear, and how far it must fall for the next.
    float previousValue_ = 0, ropeBreakRateValue_ = 0;
    bool isChosen_ = false;
};

/// Has the scene's one updater step the rope solver on or below `object`.
void JoinSceneRopeUpdater(const Node& object);

}  // namespace sudsway::level
