#pragma once

#include <vector>

#include "level/gates/gate_styles.h"
#include "runner/hose/water_target.h"

namespace sudsway::platform {
class BoxCollider;
class FeedbackPlayer;
}  // namespace sudsway::platform

namespace sudsway::level {

class MovingObject;
class ReplaceLevelObject;

/// A gate that gives its bonus to whoever runs through it clean. Water first clears its cover and then raises the
/// bonus. What it shows is in bonus_gate_display.cpp.
class BonusGate final : public Component, public runner::IWaterTarget {
public:
    /// The frame.
    std::vector<Ref<MeshRenderer>> gateMeshes;
    Ref<Node> leftStick, rightStick;
    /// One unit wide at a scale of 1.
    Ref<Node> crossbar;
    /// Ten units wide at a scale of 1.
    Ref<MeshRenderer> backgroundMesh;
    Color backgroundCleanColorPositive, backgroundCleanColorNegative;
    std::vector<CoverChoice<GateStyle, GateStyleObject>> gateStyleObjects;

    Ref<Text> txtTitle, txtAmount, txtGateStyle;
    Ref<Node> imgMoney;
    /// Its node, with the cover's name on it, goes with the cover.
    Ref<Slider> cleanSlider;
    Ref<FeedbackPlayer> cleanFeedbacks, collectFeedbacks;

    void Hit(float hitPower, runner::HoseWater* /*water*/) override { Clean(hitPower); }
    bool ShowWaterSplashes() const override { return true; }
    bool ShowDirtSplashes() const override { return !IsClean() && data_->GateStyle == GateStyle::dirty; }
    bool PlayHaptic() const override { return false; }

    bool IsClean() const { return dirt_.isClean(); }
    BonusGateData& GetData() const { return node().Require<BonusGateData>(); }
    /// Once the gate has started.
    const BonusData& GetBonus() const { return *data_->BonusData; }
    /// Null for a gate that started clean.
    GateStyleObject* activeGateStyleObject() const { return cover_.get(); }

    /// One hit of water.
    void Clean(float power);
    /// Later hits do nothing.
    void Disable();
    /// Takes the gate away, and shuts the one beside it.
    void Collect();
    void DisableTutorial();
    void CheckForNeighbor();
    /// For authoring: shows the record as it is written, whatever the remote rules and the dirt's difficulty.
    void EditorInstantiate();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    BonusData& bonus() { return *data_->BonusData; }
    bool isMultiplier() const { return GetBonus().amountType == BonusAmountType::multiply; }
    void EnsureBonus();
    bool IsOffered() const;
    void ApplyLoopPenalty();
    void ChooseCover(float dirtMultiplier);
    void Release();
    void Grow(float power);
    void StopCoverAudio();

    void ApplyWidth();
    void ShowLabels();
    void ShowAmount();
    /// In the steps that the text shows.
    int ShownAmount() const;
    void ShowStartingColors();
    void SetHidden(bool hideNumber, bool hideBonusType);
    // Each colours the frame, and gives the title away.
    void SetPositive();
    void SetNegative();
    void Reveal(Color frameColor);
    void TintFrame(Color color);
    // Each colours the panel of a clean gate.
    void LightUp();
    void LightDown();
    void Light(Color panelColor);
    bool hasGreyFrame() const { return data_->HideBonus || data_->GateStyle == GateStyle::foam; }
    void AdjustVisual();
    void Bounce();

    Ref<BonusGateData> data_;
    Ref<MovingObject> movement_;
    Ref<ReplaceLevelObject> replaceLevelObject_;
    Ref<BoxCollider> collider_;
    Ref<GateStyleObject> cover_;
    Ref<BonusGate> neighbor_;
    CoverAmount dirt_;
    Tween bounce_;
    /// Water reached the cover in this frame.
    bool isCleaning_ = false;
    bool wasDataHidden_ = false;
};

}  // namespace sudsway::level
