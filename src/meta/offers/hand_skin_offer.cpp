/*
 * Offers a hand skin for a video, shown on two model hands. FillViews picks the skin, puts it on
 * both hands and saves it as the last displayed one, which RaiseTrack later adds to the owned
 * skins and puts on. A refusal moves the saved number on instead.
 */
#include "meta/offers/hand_skin_offer.h"

#include <fmt/core.h>

#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/ui/text.h"

namespace sudsway::meta {

using core::AnalyticsExtension;
using core::PlayerData;
using core::RemoteVariables;

void UpgradeHandSkinPopup::FillViews() {
    incomeBar->SetActive(RemoteVariables::hand_skin_bonus_income_active());
    // Kept in a member because PreHide changes the saved number before it reports which skin was
    // shown.
    currentShownSkinLocal_ = PlayerData::CurrentDisplayedHandSkin();
    leftHandWithSkins->SetActiveSkin(currentShownSkinLocal_);
    rightHandWithSkins->SetActiveSkin(currentShownSkinLocal_);
    // RaiseTrack grants the saved skin, so it has to match the one on the hands.
    PlayerData::SetLastDisplayedHandSkin(currentShownSkinLocal_);

    const HandSkin& skin = leftHandWithSkins->GetActiveSkin();
    txtName->text = skin.name;
    txtIncomeAmount->text = fmt::format("+{} Income Level", skin.incomeBonus);
}

void UpgradeHandSkinPopup::PreShow() {
    modelDisplayCameraSetup->SetActive(true);
    UpgradeOfferPopup::PreShow();
}

void UpgradeHandSkinPopup::ReportShown() {
    AnalyticsExtension::LogCustomEvent("hand_skin_shown", PlayerData::LevelNumber(),
                                       sdk::Params::New().Set("skin_id", currentShownSkinLocal_));
}

void UpgradeHandSkinPopup::RaiseTrack() {
    std::vector<int> owned = PlayerData::OwnedHandSkins();
    owned.push_back(PlayerData::LastDisplayedHandSkin());
    PlayerData::SetOwnedHandSkins(owned);
    PlayerData::CurrentHandSkin.Set(owned.back());
    UpgradeOfferPopup::RaiseTrack();
    if (RemoteVariables::hand_skin_bonus_income_active()) {
        // Adds to the income level directly, not through this popup's own track, so listeners must
        // be told by the call below. An income level of 4 and a bonus of 3 give 7.
        PlayerData::IncomeUpgradeLevel.Add(leftHandWithSkins->GetActiveSkin().incomeBonus);
        IncomeUpgrade::NotifyUpgraded();
    }
}

void UpgradeHandSkinPopup::PreHide() {
    PlayerData::LastHandSkinOfferShownLevel.Set(PlayerData::LevelNumber());
    modelDisplayCameraSetup->SetActive(false);
    if (Upgraded) {
        AnalyticsExtension::LogHandSkinUnlocked(currentShownSkinLocal_);
    } else {
        // After skin 4 is refused the saved number becomes 5, while the report below still names
        // 4.
        PlayerData::SetLastDisplayedHandSkin(PlayerData::LastDisplayedHandSkin() + 1);
        AnalyticsExtension::LogHandSkinRejected(currentShownSkinLocal_);
    }
}

}  // namespace sudsway::meta
