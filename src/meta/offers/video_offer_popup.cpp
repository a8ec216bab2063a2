/*
 * Runs an offer from the tap to the reward. Accept locks the popup and requests the video,
 * OnVideoEnded unlocks it or calls Grant, and for upgrade offers Grant raises the track and hides
 * the popup. The flag videoPending_ ties one request to one result.
 */
#include "meta/offers/video_offer_popup.h"

#include "core/analytics/analytics_extension.h"
#include "core/save/player_data.h"
#include "meta/feedback/button_effects.h"
#include "meta/upgrades/upgrade_data.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace sudsway::meta {

using core::AnalyticsExtension;

void VideoOfferPopup::PulseButton(const Button& button) {
    Node& slot = *button.node().parent();
    KillTweens(slot);
    // The old tween is stopped and the scale put back to 1, or a new pulse would start from
    // wherever the last one was.
    Pulse(slot.SetLocalScale(1));
}

void VideoOfferPopup::Accept() {
    // The open check comes first, so a tap on a closed popup does not mark a video as pending.
    if (!isOpen() || std::exchange(videoPending_, true)) return;
    background->interactable = false;
    RequestVideo();
}

void VideoOfferPopup::RequestVideo() {
    const Video request = video();
    ads::AdsManager::ShowRewarded(this, &VideoOfferPopup::OnVideoEnded, request.category, request.source,
                                  request.level);
}

void VideoOfferPopup::OnVideoEnded(bool watched) {
    // Clears the flag before paying, so a repeated result, or one that was not asked for, grants
    // nothing.
    if (!std::exchange(videoPending_, false)) return;
    if (!watched) {
        background->interactable = isOpen();
        return;
    }
    Grant();
    const Video request = video();
    AnalyticsExtension::LogRVWatched(request.source, request.level);
}

void UpgradeOfferPopup::OnEnable() {
    FillViews();
    Popup::OnEnable();
}

void UpgradeOfferPopup::Start() {
    upgradeButton->OnClick.Subscribe(this, &UpgradeOfferPopup::OnUpgrade);
}

void UpgradeOfferPopup::PostShow() {
    PulseButton(*upgradeButton);
    ReportShown();
}

void UpgradeOfferPopup::LogShown(std::string_view event, int savedLevel) {
    AnalyticsExtension::LogCustomEvent(event, core::PlayerData::CurrentLevel(),
                                       sdk::Params::New().Set("upgrade_level", savedLevel + 2));
}

void UpgradeOfferPopup::Upgrade() {
    // Must be set before Hide, since the PreHide overrides read it to tell an upgrade from a
    // refusal.
    Upgraded = true;
    RaiseTrack();
    Hide();
}

void UpgradeOfferPopup::RaiseTrack() {
    upgradeData->Upgrade(1);
    upgradeData->Initialize();
}

}  // namespace sudsway::meta
