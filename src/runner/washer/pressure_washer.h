#pragma once

#include "platform/scene/node.h"

namespace sudsway::platform {
class DecalPainter;
}

namespace sudsway::runner {

class DemoPainter;
class GroundChecker;
class PressureWasherWater;

/// The hand-held washer. While dirt lies under its nozzle it earns clean points, and money that is paid when it stops.
class PressureWasher final : public Component {
public:
    // Only a main washer raises these. They carry the point where the water lands, which is null without a floor.
    static inline StaticEvent<Node*> OnWashingStarted;
    static inline StaticEvent<Node*> OnWashingEnded;
    /// The money ticks of every washer in this level.
    static inline PerRun<int> GeneratedMoneyCount;

    int RequiredPowerLevel = 0;
    bool IsMainWasher = true;

    // The nodes of these two are active only while it washes.
    Ref<LineRenderer> water;
    Ref<DemoPainter> painter;
    Ref<DecalPainter> cleanerPainter, displacePainter;
    Ref<GroundChecker> groundChecker;
    Ref<PressureWasherWater> pressureWasherWater;
    /// The coil that the model has on display, but not in the hand.
    Ref<Node> hose;
    Ref<AudioSource> audioSource;

    /// The in-level power, less what this level's dirt takes off it; at least 1.
    static int EffectivePower();

    void Activate();
    /// Stops and pays.
    void Disable();
    void DropParticles();

    // Seconds between two ticks; 0 while there is no dirt under the nozzle.
    float MoneyCd() const;
    float CleaningPointCd() const;

    void SetPaintFrequency(float interval);

private:
    void Awake() override;
    void OnEnable() override { hose->SetActive(false); }
    void Update() override;

    void FitParticles();
    float UnclampedTickGap() const;
    void CollectMoney();
    void CollectCp();

    Ref<Node> washOrigin_;
    /// The width that is over dirt.
    float activeCleaningWidth_ = 0;
    float timePassed_ = 0, timePassedForCleaningPoint_ = 0;
    float collectedMoney_ = 0;
    float cleaningPointCooldownMultiplier_ = 0, cleaningPointMinCooldown_ = 0;
    bool isActivated_ = false;
};

}  // namespace sudsway::runner
