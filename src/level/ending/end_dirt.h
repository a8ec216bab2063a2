#pragma once

#include "platform/scene/node.h"
#include "runner/hose/water_target.h"

namespace sudsway::level {

/// A pile of the ending runway. Washed away, it opens its chest and lets the character through; otherwise it ends
/// the run.
class EndDirt final : public Component, public runner::IWaterTarget {
public:
    /// The heap, which flattens as it is washed.
    Ref<MeshRenderer> dirtMesh;
    Ref<Text> txtCount;
    /// It has an "Open" clip.
    Ref<Animator> chest;
    /// Optional: it bursts out when the chest opens.
    Template openEffect;
    /// The water that washes it away.
    float Count = 50;
    float moneyReward = 8;
    /// No water washes it away, however strong: a runway that must end somewhere ends at such a pile.
    bool holds = false;

    bool IsClean() const { return Count - CleanCount_ <= 1; }

    void SetAmount(int amount);
    void SetScale(float factor) { node().SetLocalScale(node().localScale() * factor); }
    void SetBonusReward(float bonus) { moneyReward += bonus; }

    void Hit(float hitPower, runner::HoseWater* water) override;
    bool ShowWaterSplashes() const override { return true; }
    bool ShowDirtSplashes() const override { return true; }
    bool PlayHaptic() const override { return false; }

private:
    void Start() override;
    void OnDisable() override { PayChest(); }

    void Open();
    void PayChest();
    void ShowCount();
    Sequence SoundWhileHit();

    Ref<AudioSource> cleanAudio_;
    float CleanCount_ = 0;
    std::optional<int> previousDirtCount_;
    bool isCleaning_ = false;
    bool isOpen_ = false;
    bool owesReward_ = false;
};

}  // namespace sudsway::level
