#pragma once

#include <string>

#include "level/format/object_records.h"

namespace sudsway::core {
class PressureMachineDataListSO;
}

namespace sudsway::level {

class PressureWasherBottle;

/// Turns the water in its tank into a tier of washer, and shows that washer on a stand until the character takes it.
class PressureWashingStation final : public Component {
public:
    /// With the progress within the tier, 0..1, and the tier's index.
    static inline StaticEvent<float, int> OnWaterLevelUpdated;
    /// The highest tier that any station of this level has shown.
    static inline PerRun<int> CurrentLevelMaxReachedWasher;

    const core::PressureMachineDataListSO* pressureWasherDataList = nullptr;
    Ref<PressureWasherBottle> waterBottle;
    /// Where the washer is shown.
    Ref<Node> machineParent;
    Ref<Node> waterLevelUI;
    Ref<Image> imgProgress;
    Ref<Text> txtLevel;
    Ref<LevelObjectTutorial> tutorial;
    Ref<ParticleSystem> levelUpParticle;
    /// For a tier that the player has never reached before.
    Ref<Node> newBar;
    Ref<ParticleSystem> newParticle;
    /// The water road, one unit long at a z scale of 1. It is fitted to reach back to the previous dirt area.
    Ref<Node> arch;
    Ref<Node> waterOffTrigger;

    /// The filled share of the tank.
    float WaterLevel() const;
    float WaterOffDistance() const { return node().position().z - waterOffTrigger->position().z; }

    /// The character takes the washer.
    void HideGun();
    /// Freezes the tier.
    void StartCleaning() { canUpdateWaterLevel_ = false; }

    void SetTutorialText(std::string text);
    void DisableTutorial();

private:
    /// After the record, which starts by hiding the tutorial.
    int executionOrder() const override { return 1; }
    void Awake() override { data_ = node().Require<PressureWashingStationData>(); }
    void Start() override;
    void Update() override;

    void SizeTank();
    void ResetTank();
    void UpdateWaterLevel();
    void ShowTier(int tier);
    Sequence FitArch();
    bool TryFitArch();

    Ref<PressureWashingStationData> data_;
    Ref<Node> lastActiveWaterGun_;
    int lastActiveWaterGunLevel_ = -1;
    float PrevWaterLevel_ = 0;
    bool canUpdateWaterLevel_ = true;
};

/// Bobs the washer on the stand.
class AnimatedPressureWasherGun final : public Component {
    void Start() override;
};

}  // namespace sudsway::level
