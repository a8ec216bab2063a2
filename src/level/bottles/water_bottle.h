#pragma once

#include <vector>

#include "level/bottles/bottle_styles.h"
#include "runner/hose/water_target.h"

namespace sudsway::platform {
class FeedbackPlayer;
}

namespace sudsway::level {

class MovingObject;
class ReplaceLevelObject;

/// A bottle that water first cleans and then fills. When the character reaches it, it is thrown to the roadside and
/// pours what it holds into the water road (water_bottle_throw.cpp). Water is counted in pounds.
class WaterBottle final : public Component, public runner::IWaterTarget {
public:
    /// How a thrown bottle hangs over the water road.
    static inline const Vec3 kPouringAngles{-45, 0, 180};

    Event<> OnBottleStartedFilling, OnBottleFilled, OnBottleCollected;

    /// Off for a bottle inside another.
    bool ActivateOnStart = true;
    /// The share of a hit that is kept while the water stands above the crack.
    float crackPowerMultiplier = 0.1f;
    std::vector<CoverChoice<BottleDirtStyle, BottleStyleObject>> bottleStyleObjects;

    /// The glass with its water and its cover, which wobbles under the stream, and its cap.
    Ref<Node> body, cap;
    /// Where the body swings to in flight.
    Ref<Node> pourPose;
    Ref<LiquidVolume> liquid;
    Ref<AudioSource> fillAudio, pourAudio;
    HitParticles fillParticle;
    Ref<ParticleSystem> dropParticle;
    Ref<FeedbackPlayer> cleanFeedbacks, filledFeedbacks;

    /// `crackEffectOrigin` carries the other two, in a parent in which the full water stands 0.1 high.
    Ref<Node> crackEffectOrigin, crackObject;
    Ref<ParticleSystem> leakParticle;

    /// Its node, with the cover's name on it, is shown while the bottle is dirty.
    Ref<Slider> cleanSlider;
    Ref<Text> txtStyleName, txtFillAmount;

    void Hit(float hitPower, runner::HoseWater* water) override;
    bool ShowWaterSplashes() const override { return !cover_ || cover_->ShowWaterParticles; }
    bool ShowDirtSplashes() const override { return !IsClean() && cover_ && cover_->ShowDirtParticles; }
    bool PlayHaptic() const override { return true; }

    bool IsClean() const { return dirt_.isClean(); }
    bool IsFull() const { return level() >= 1; }
    bool IsEmpty() const { return level() <= 0; }
    bool HigherThanCrack() const { return level() >= data_->CrackHeight; }
    float level() const;
    float totalFilledAmount() const { return totalFilledAmount_; }
    WaterBottleData& GetData() const { return node().Require<WaterBottleData>(); }
    /// Null for a bottle that started clean.
    BottleStyleObject* activeStyle() const { return cover_.get(); }

    // The player's bucket capacity takes over again in the next frame.
    void SetCapacity(float capacity) { data_->Capacity = capacity; }
    void MultiplyCapacity(float factor) { data_->Capacity *= factor; }

    /// Whether it takes water and shows its labels.
    void Activate(bool active);
    /// Only the first call counts.
    void Init();
    /// One hit of water.
    void Fill(float amount);
    void FillInstant(float amount);
    /// The hand reaches for the bottle. False when it cannot be taken.
    bool OnPlayerCollide();
    void Throw();
    void DisableTutorial() { GetData().SetTutorialVisible(false); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void UpdateCapacity();
    void OnBucketUpgraded();
    void PutOnStyle();
    void Store(float amount);
    void Wash(float amount);
    bool IsLeaking() const { return data_->Cracked && !IsEmpty() && HigherThanCrack(); }
    void RefreshVisuals();
    void ShowLabels();

    void ReachPlayer();
    Sequence FlyAndPour();

    Ref<WaterBottleData> data_;
    Ref<MovingObject> movement_;
    Ref<ReplaceLevelObject> replaceLevelObject_;
    Ref<BottleStyleObject> cover_;
    CoverAmount dirt_;
    float totalFilledAmount_ = 0;
    bool isActivate_ = false;
    bool isInitialized_ = false;
    bool isThrown_ = false;
    /// Water reached it in this frame.
    bool isFilling_ = false;
};

}  // namespace sudsway::level
