#pragma once

#include <vector>

#include "core/catalogues/hose_data.h"
#include "core/catalogues/liquid_color_data.h"
#include "runner/hose/hose.h"
#include "runner/hose/hose_water.h"

namespace sudsway::level {
struct BonusData;
}

namespace sudsway::runner {

/// A hand that holds a hose. It shows the player's tier, turns the stats into its stream's power, rate and length,
/// and waters whatever any stream hits.
class PlayerHoseController final : public Component {
public:
    core::HoseDataListSO* hoseDataList = nullptr;
    const core::LiquidColorDataListSO* liquidColorDataList = nullptr;
    /// By tier.
    std::vector<TemplateOf<Hose>> AllHoses;
    Ref<HoseWater> hoseWater;
    Ref<WaterActionController> actionController;
    /// Scales both power and rate.
    float AllPowerMultiplier = 1;
    /// Only the main hand's hose and water colour count towards the stats.
    bool MainHose = false;

    float Power() const;
    float Rate() const;
    float Length() const;

    /// Builds the hose of the player's tier, unless it is in the hand already.
    void ActivateHose();
    void ShowHose();
    void HideHose();
    void SetCarWashing() { hoseWater->SetCarWashing(); }

private:
    /// Steps every hose body of the scene.
    static inline StaticRef<RopeUpdater> activeRopeUpdater;

    void Start() override;
    void Update() override;

    void OnWaterHit(Node& hitObject);
    void OnBonusGateCollected(const level::BonusData& bonus);
    void OnWaterOff();
    void WearLiquidColor();
    void ShareSolver();
    void SetBodyEnabled(bool enabled);
    void AdjustLength() { hoseWater->BonusWaterLength = Length(); }

    Ref<Hose> ActiveHose_;
    Ref<Node> hoseSolver_;
    Ref<HosePump> hosePump_;
    /// What the water colour has added to the stats.
    LiquidColorBonus wornColor_;
    float haptictime_ = 0;
    bool isActivated_ = false;
};

/// Weakens the extra hand on its node.
class SecondHoseController final : public Component {
private:
    void Awake() override;
};

}  // namespace sudsway::runner
