#pragma once

#include "meta/offers/video_offer_popup.h"
#include "meta/rewards/reward_views.h"
#include "runner/abilities/ability_data.h"

namespace sudsway::runner {

/// Introduces a booster once, when it unlocks, and offers it for this level.
class DoubleWaterAbilityPopup final : public meta::VideoOfferPopup {
public:
    Ref<AbilityData> data;
    Ref<Image> imgBackground;
    Ref<Text> txtTitle, txtDescription;
    Ref<Button> btnRw;

    void OnUse() { Accept(); }
    /// Without a video.
    void Use() { data->Use(); }

private:
    void Awake() override;
    void OnEnable() override;
    void PreShow() override { data->SetPopupShownOnce(true); }
    void PostShow() override { PulseButton(*btnRw); }

    Video video() const override { return {ads::RewardedAdCategory::Booster, data->Name}; }
    void Grant() override;
};

/// Offers ten minutes of doubled clean points.
class DoubleCPPopup final : public meta::VideoOfferPopup {
public:
    Ref<meta::GenericRewardContainer> genericReward;
    Ref<Button> useButton;

    void OnUse() { Accept(); }
    /// Without a video.
    void Use();

private:
    void Start() override;

    Video video() const override;
    void Grant() override { Use(); }

    meta::Reward reward_{.Type = meta::RewardType::DoubleCleaningPoint, .Amount = 10, .Title = "10 Min."};
};

}  // namespace sudsway::runner
