/*
 * Fills the hose, bucket and liquid offers with the present tier and the next, and records how
 * each one ended. The base popup drives the order: FillViews before showing, ReportShown once
 * shown, RaiseTrack after a watched video, and PreHide last. Saved levels count from 0 while
 * players and reports see them from 1, which is why 1 or 2 is added throughout.
 */
#include "meta/offers/equipment_offers.h"

#include <fmt/core.h>

#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using ads::RewardedAdCategory;
using core::AnalyticsExtension;
using core::PlayerData;
using core::RemoteVariables;

/// Summed as a double, so that no remote or saved number overflows.
int CapacityAt(int bucketLevel) {
    // With a default of 100, 20 per upgrade and a bonus of 10, level 2 gives 40 + 100 + 10 = 150.
    const double upgrades = static_cast<double>(bucketLevel) * RemoteVariables::bucket_capacity_per_upgrade();
    return TruncateToInt(upgrades + RemoteVariables::default_bucket_capacity() + PlayerData::BonusBucketCapacity());
}

}  // namespace

void UpgradeHosePopup::Start() {
    UpgradeOfferPopup::Start();
    ads::AdsManager::RewardedAdCallback.Subscribe(this, [this](bool watched, std::string_view source) {
        // Results of other placements arrive here too, so the source must match the one that
        // RequestVideo sent.
        if (source == video().source) OnVideoEnded(watched);
    });
}

UpgradeHosePopup::Video UpgradeHosePopup::video() const {
    return {RewardedAdCategory::Upgrade, "hose_upgraded", PlayerData::CurrentLevel()};
}

// Passes no callback with the request, unlike the base method. The result comes back through the
// subscription made in Start, and without that the popup would stay locked.
void UpgradeHosePopup::RequestVideo() {
    const Video request = video();
    ads::AdsManager::ShowRewarded(request.category, request.source, request.level);
}

void UpgradeHosePopup::FillViews() {
    const int level = PlayerData::HoseSkinLevel();
    // The next tier must exist in the catalogue; HoseSkinBar::HasNextHose checks that before the
    // bar is shown.
    newHoseUI->Init(GetHoseUI(level + 1), &GetHoseUI(level));
}

void UpgradeHosePopup::ReportShown() {
    LogShown("hose_upgrade_shown", PlayerData::HoseSkinLevel());
}

void UpgradeHosePopup::PreHide() {
    PlayerData::LastHoseOfferRejected.Set(!Upgraded);
    // LevelCompletePanel::ChooseHoseBar reads this count and the flag above to decide how long the
    // bar rests. A refusal itself counts as the first try.
    PlayerData::HoseOfferTryCountAfterReject.Set(Upgraded ? 0 : 1);
    if (Upgraded) {
        // Both branches name the offered tier. An offer made at saved level 0 is for tier 2: after
        // an upgrade the saved level is already 1, so 1 is added, and after a refusal it is still
        // 0, so 2 is added.
        AnalyticsExtension::LogHoseUpgraded(PlayerData::HoseSkinLevel() + 1, PlayerData::CurrentLevel());
    } else {
        AnalyticsExtension::LogHoseUpgradeRejected(PlayerData::HoseSkinLevel() + 2, PlayerData::CurrentLevel());
    }
}

UpgradeBucketPopup::Video UpgradeBucketPopup::video() const {
    return {RewardedAdCategory::Upgrade, "capacity_upgraded"};
}

void UpgradeBucketPopup::FillViews() {
    const int level = PlayerData::BucketUpgradeLevel();
    const int before = CapacityAt(level), after = CapacityAt(level + 1);
    statUI->SetAsValue(before, after, "Capacity");
    oldBucketUI->Init(level + 1, before, false);
    newBucketUI->Init(level + 2, after, true);
    txtIncreaseAmount->text = fmt::format("+{} Capacity Increase", RemoteVariables::bucket_capacity_per_upgrade());
}

void UpgradeBucketPopup::ReportShown() {
    LogShown("capacity_upgrade_shown", PlayerData::BucketUpgradeLevel());
}

void UpgradeBucketPopup::RaiseTrack() {
    // Recorded on acceptance alone, as RaiseTrack does not run for a refused offer.
    PlayerData::LastBucketUpgradeOfferShownLevel.Set(PlayerData::LevelNumber());
    UpgradeOfferPopup::RaiseTrack();
}

void UpgradeBucketPopup::PreHide() {
    if (Upgraded) {
        AnalyticsExtension::LogCapacityUpgraded(PlayerData::BucketUpgradeLevel() + 1);
    } else {
        AnalyticsExtension::LogCapacityUpgradeRejected(PlayerData::BucketUpgradeLevel() + 2);
    }
}

const core::LiquidColorData* UpgradeLiquidPopup::NextTier() const {
    return liquidColorDataList->GetDataByLevel(PlayerData::LiquidColorUpgradeLevel() + 1);
}

UpgradeLiquidPopup::Video UpgradeLiquidPopup::video() const {
    return {RewardedAdCategory::Upgrade, "liquid_upgraded", PlayerData::CurrentLevel()};
}

void UpgradeLiquidPopup::FillViews() {
    const core::LiquidColorData* next = NextTier();
    // With no tier left the views keep what they had. OnEnable fills them as well as PreShow, so
    // the check cannot be left to the caller of CanShow.
    if (!next) return;
    txtLevel->text = LevelCaption(next->Level + 1);
    imgSprite->sprite = next->ui_Sprite;
    // The figures are set beside those of the tier below: a next tier of 3 is compared with what
    // NearestTo finds for 2.
    ShowBonuses(bonusStatUIs, next->bonusData, &liquidColorDataList->NearestTo(next->Level - 1).bonusData);
}

void UpgradeLiquidPopup::ReportShown() {
    LogShown("liquid_upgrade_shown", PlayerData::LiquidColorUpgradeLevel());
}

void UpgradeLiquidPopup::PreHide() {
    // Unlike the bucket's, this is recorded whether the offer was taken or not.
    PlayerData::LastWaterColorUpgradeOfferShownLevel.Set(PlayerData::LevelNumber());
}

}  // namespace sudsway::meta
