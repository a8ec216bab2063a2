/*
 * Offers the next pressure washer, presents the one just won, and runs a button that brings the
 * offer back after refusals. UpgradePressurePopup compares the two tiers and, as it hides, either
 * clears the refusal count and passes the new washer to the popup manager, or adds to the count.
 * PressurePopupButton reads that count in its Start, so a refusal made later does not bring it up
 * until Start runs again.
 */
#include "meta/offers/washer_offer.h"

#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::AnalyticsExtension;
using core::PlayerData;
using core::RemoteVariables;

constexpr float kPowerLevelsPerPoint = 3;
constexpr float kSizePercentPerTier = 7.142857f;
constexpr int kRejectionsForButton = 2;

// A required level of 6 is shown as 2.0, and 4 as 1.3.
float ShownPower(int requiredPowerLevel) {
    return static_cast<float>(requiredPowerLevel) / kPowerLevelsPerPoint;
}

}  // namespace

void UpgradePressurePopup::Start() {
    // The base Start connects the upgrade button, so it must still be called from here.
    UpgradeOfferPopup::Start();
    statArea->SetActive(RemoteVariables::pressure_popup_show_stats());
}

UpgradePressurePopup::Video UpgradePressurePopup::video() const {
    return {ads::RewardedAdCategory::Upgrade, "pressure_upgraded"};
}

void UpgradePressurePopup::FillViews() {
    const core::PressureMachineDataListSO& washers = *pressureMachineDataListSO;
    const int level = PlayerData::PressureWasherUpgradeLevel();
    oldPressureWasherUI->Init(level, washers.GetPressureMachineSpriteByLevel(level));
    newPressureWasherUI->Init(level + 1, washers.GetPressureMachineSpriteByLevel(level + 1));

    const int oldPower = washers.GetDataByLevel(level).RequiredPowerLevel;
    const int newPower = washers.GetDataByLevel(level + 1).RequiredPowerLevel;
    // A required level of 0 is raised to 1 before the division, so the first washer reads 0.3 and
    // not 0.0.
    pressureStrength->SetAsValue(ShownPower(oldPower == 0 ? 1 : oldPower), ShownPower(newPower), "Pressure Power");

    // The size grows with both the tier and the number of washers. With 7 washers this is about
    // 50, so tier 2 reads 1.0 and tier 3 reads 1.5.
    const float percentPerLevel = static_cast<float>(washers.WasherCount()) * kSizePercentPerTier;
    const auto sizeAt = [&](int tier) { return percentPerLevel * static_cast<float>(tier) / 100; };
    const float sizeNow = sizeAt(level);
    // Tier 0 works out as 0 and is shown as 1.
    waterSize->SetAsValue(sizeNow == 0 ? 1 : sizeNow, sizeAt(level + 1), "Water Size");
}

void UpgradePressurePopup::ReportShown() {
    LogShown("pressure_upgrade_shown", PlayerData::PressureWasherUpgradeLevel());
}

void UpgradePressurePopup::PreHide() {
    // After an upgrade this is already the raised level, so it finds the washer just won. That is
    // also why the report adds 1 there and 2 after a refusal.
    const int level = PlayerData::PressureWasherUpgradeLevel();
    PlayerData::LastWasherUpgradeOfferShownLevel.Set(PlayerData::LevelNumber());
    if (Upgraded) {
        PlayerData::PressureUpgradeRejectCount.Set(0);
        core::PopupManager::instance->OnUpgradePressureSuccess(pressureMachineDataListSO->GetDataByLevel(level));
        AnalyticsExtension::LogPressureUpgraded(level + 1);
    } else {
        PlayerData::PressureUpgradeRejectCount.Add(1);
        AnalyticsExtension::LogPressureUpgradeRejected(level + 2);
    }
}

void UpgradePressureCompletedPopup::SetActivePressureWasherData(const core::PressureMachineData& data) {
    activePressureWasherUI->Init(data.level, data.ui_sprite);
}

void PressurePopupButton::Awake() {
    // The button starts hidden, and stays so unless the sequence begun in Start gets to show it.
    PopupButton::Awake();
    Hide();
}

void PressurePopupButton::Start() {
    PressureWasherUpgrade::OnUpgraded.SubscribeWhileEnabled(this, &PressurePopupButton::Withdraw);
    core::GameManager::OnLevelStarted.SubscribeWhileEnabled(this, &PressurePopupButton::Withdraw);
    // All four must hold: the player is far enough on, the button is switched on, the offer was
    // refused at least twice since the last upgrade, and the washer is below the maximum. With a
    // maximum of 5, level 4 still qualifies and 5 does not.
    if (PlayerData::LevelNumber() >= RemoteVariables::popup_pressure_washer_upgrade_first_level() &&
        RemoteVariables::pressure_upgrade_popup_button_active() &&
        PlayerData::PressureUpgradeRejectCount() >= kRejectionsForButton &&
        PlayerData::PressureWasherUpgradeLevel() < RemoteVariables::popup_pressure_washer_upgrade_max_count()) {
        StartSequence(ShowWhenVideoIsReady());
    }
}

Sequence PressurePopupButton::ShowWhenVideoIsReady() {
    while (!ads::AdsManager::isRewardedAvailable()) co_await NextFrame();
    // Read after the wait, which may last many frames, so that it is up to date when the button
    // appears.
    const int next = PlayerData::PressureWasherUpgradeLevel() + 1;
    imgWasher->sprite = pressureMachineDataListSO->GetPressureMachineSpriteByLevel(next);
    txtLevel->text = LevelCaption(next + 1);
    Show(true);
}

void PressurePopupButton::Withdraw() {
    // The waiting sequence is stopped as well, or it would show the button again once a video
    // became ready.
    StopAllSequences();
    Hide();
}

void PressurePopupButton::OnClick() {
    AnalyticsExtension::LogCustomEvent("pressure_popup_button_tapped");
    PopupButton::OnClick();
}

}  // namespace sudsway::meta
