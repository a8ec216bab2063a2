/*
 * Fills two booster popups and hands out what they offer. Their buttons lead to the base class's
 * Accept, for which they supply the video and the Grant; Use skips the video.
 */
#include "runner/abilities/ability_popups.h"

#include "core/audio/audio_manager.h"
#include "core/save/player_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::runner {

void DoubleWaterAbilityPopup::Awake() {
    btnRw->OnClick.Subscribe(this, &DoubleWaterAbilityPopup::OnUse);
}

// The views are filled anew each time, so the data must be set before the popup is enabled.
void DoubleWaterAbilityPopup::OnEnable() {
    imgBackground->sprite = data->BackgroundImage;
    txtTitle->text = data->Name;
    txtDescription->text = data->Description;
    Popup::OnEnable();
}

void DoubleWaterAbilityPopup::Grant() {
    Use();
    Hide();
}

void DoubleCPPopup::Start() {
    // The view gets the same reward that Use executes, so the offer matches the gain.
    genericReward->Initialize(reward_);
    useButton->OnClick.Subscribe(this, &DoubleCPPopup::OnUse);
}

DoubleCPPopup::Video DoubleCPPopup::video() const {
    return {ads::RewardedAdCategory::Upgrade, "double_cp_used", core::PlayerData::CurrentLevel()};
}

void DoubleCPPopup::Use() {
    core::AudioManager::Play(&core::AudioManager::UpgradeCollect);
    reward_.Execute();
    Hide();
}

}  // namespace sudsway::runner
