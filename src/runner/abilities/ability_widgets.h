#pragma once

#include <functional>

#include "meta/rewards/reward.h"
#include "platform/scene/component.h"
#include "runner/abilities/ability_data.h"

// What the HUD shows of a booster. These also switch on, as a level opens, the boosters that the player holds.

namespace sudsway::runner {

/// Counts a timed unlock down, in game time.
class AbilityTimer final : public Component {
public:
    Ref<Text> durationCounter;
    Ref<Image> fillBar;

    void Play(float totalDuration, float remainingDuration, std::function<void()> onComplete);
    void Stop();

private:
    SequenceHandle timer_;
};

/// What a booster's button and its card share.
class AbilityWidget : public Component {
public:
    Ref<AbilityData> data;
    Ref<CanvasGroup> layout;
    Ref<AbilityTimer> abilityTimer;

    /// Without a video.
    void Use() { data->Use(); }
    /// For a video.
    void OnUse();
    void StopAbilityTimer() { abilityTimer->Stop(); }

protected:
    /// Begins to listen, and uses a permanent or timed unlock. False when the player holds neither.
    bool ApplyUnlocks();
    void SetShown(bool shown);

    virtual void StartAbilityTimer();
    virtual void Data_OnUsed();
    /// Whether a reward of this type is minutes of this widget's booster.
    virtual bool IsUnlockedBy(meta::RewardType reward) const = 0;

private:
    void OnRewardClaimed(const meta::Reward& reward);

    bool videoPending_ = false;
};

/// Offers a booster for a video, and shows its timer in place of that while a timed unlock runs.
class AbilityButton : public AbilityWidget {
public:
    /// Holds the button.
    Ref<Node> buttonBase;

private:
    void Awake() override;
    void Start() override;
    void StartAbilityTimer() override;
    bool IsUnlockedBy(meta::RewardType reward) const override;

    Sequence OfferWhenVideoIsReady();

    Ref<Button> btn_;
};

/// Makes way for the next hose's button once its own hose is in use.
class ExtraHoseAbilityButton final : public AbilityButton {
public:
    Ref<AbilityButton> enableAbilityOnUse;

private:
    void Data_OnUsed() override;
};

/// A card that shows only while its booster's timed unlock runs.
class AbilityContainer final : public AbilityWidget {
private:
    void Awake() override;
    void Start() override { ApplyUnlocks(); }
    void StartAbilityTimer() override;
    bool IsUnlockedBy(meta::RewardType reward) const override;
};

}  // namespace sudsway::runner
