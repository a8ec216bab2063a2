/*
 * Leads the player from the end of a run to the next level. A finished ending or a car sale leads
 * to Show, a tap fades to the second page, the hose bar runs if it is active, and then the
 * multiplier offers a bonus for a video. Claim and NoThanks both end in NextLevel. The handlers
 * check stage_ and ignore a call that comes at the wrong step, while a video that was not watched
 * leads back to Choosing.
 */
#include "meta/level_complete/level_complete_panel.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/cars/washable_car.h"
#include "meta/feedback/button_effects.h"
#include "meta/level_complete/animated_multiplier.h"
#include "meta/level_complete/hose_skin_bar.h"
#include "meta/progressive/progressive_utility.h"
#include "platform/scene/app.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {
namespace {

using ads::AdsManager;
using core::AnalyticsExtension;
using core::PlayerData;
using core::RemoteVariables;

constexpr std::string_view kPlacement = "level_end_multi";
constexpr float kShowDelay = 0.6f, kShowDelayAfterSale = 0.5f;
constexpr float kPageFadeSeconds = 0.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kDeclineDelay = 2;
constexpr float kLeaveDelay = 0.2f;
constexpr float kLoadDelay = 0.1f;
/// Once the arrow has stopped.
constexpr int kRestingFrameRate = 45;

// Clears the ticket upgrade count once enough levels have passed: with a start level of 10 and a
// limit of 5, that happens from level 15. The start is held in 64 bits so that the sum does not
// overflow.
void EndTicketWindow() {
    const std::int64_t start = PlayerData::TicketUpgradeStartLevel();
    if (PlayerData::LevelNumber() >= start + RemoteVariables::ticket_upgrade_limit_reset_level_count()) {
        PlayerData::TicketUpgradeCount.Set(0);
    }
}

}  // namespace

void LevelCompletePanel::Start() {
    AdsManager::RewardedAdCallback.Subscribe(this, [this](bool granted, std::string_view source) {
        // The callback also carries the results of other placements, such as the hose offer's
        // video.
        if (source == kPlacement) OnRewardedWatched(granted);
    });
    runner::PlayerController::OnEndingFinishReached.Subscribe(this, [this] { Invoke(kShowDelay, [this] { Show(); }); });
    // Should both events come in one level, the stage check in Show lets the first one through and
    // drops the other.
    WashableCar::OnCarSold.Subscribe(this, [this] { Invoke(kShowDelayAfterSale, [this] { Show(); }); });
    btnTapToContinue->OnClick.Subscribe(this, &LevelCompletePanel::Continue);
    btnClaim->OnClick.Subscribe(this, &LevelCompletePanel::Claim);
    btnNoThanks->OnClick.Subscribe(this, &LevelCompletePanel::NoThanks);

    // Parks the panel its own width to the right, out of view, until ShowAnimatedMultiplier slides
    // it back to 0.
    AnimatedMultiplierPanel->SetAnchoredPosition({AnimatedMultiplierPanel->rect().size().x, 0});
    TweenPunchScale(txtContinue->node(), Vec3{0.1f}, 1, 1).SetEase(Ease::InOutSine).SetLoops(Tween::kForever);
    txtLevel->text = fmt::format("Level {}", PlayerData::LevelNumber());
    btnNoThanks->node().SetLocalScale(0);
    ChooseHoseBar();
}

// Hides the bar for some levels after a declined hose, if the remote setting asks for that.
// UpgradeHosePopup::PreHide starts the count at 1, so with a reoffer frequency of 3 the counts 1
// and 2 each rest for a level and are raised, and at 3 the bar returns. It must run once per
// level, because each resting call adds to the count.
void LevelCompletePanel::ChooseHoseBar() {
    const bool resting = !RemoteVariables::display_hose_progress_after_reject() &&
                         PlayerData::LastHoseOfferRejected() &&
                         PlayerData::HoseOfferTryCountAfterReject() < RemoteVariables::same_hose_reoffer_frequency();
    if (resting) PlayerData::HoseOfferTryCountAfterReject.Add(1);
    hoseSkinBar->node().SetActive(!resting && hoseSkinBar->HasNextHose());
}

void LevelCompletePanel::Show() {
    if (stage_ != Stage::Hidden) return;
    stage_ = Stage::FirstPage;
    if (RemoteVariables::inter_after_level_end()) AdsManager::ShowInterstitial();
    // Made clear before it is activated, or the page would show at its old alpha before the fade.
    layoutMain->alpha = 0;
    layoutMain->node().SetActive(true);
    TweenFade(*layoutMain, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void LevelCompletePanel::Hide() {
    layoutMain->node().SetActive(false);
}

void LevelCompletePanel::ShowSecond() {
    if (stage_ != Stage::FirstPage) return;
    stage_ = Stage::SecondPage;
    btnTapToContinue->node().SetActive(false);
    innerLayout1->SetInteractive(false);
    // The steps are chained by their callbacks, so the second page appears after the first is
    // gone, and the bar starts to count when it can be seen.
    TweenFade(*innerLayout1, 0, kPageFadeSeconds).SetEase(Ease::InSine).OnComplete(this, [this] {
        ShowHeader(*nextContentUnlockCanvasGroup);
        TweenFade(*innerLayout2, 1, kPageFadeSeconds).SetEase(Ease::OutSine).OnComplete(this, [this] { RunHoseBar(); });
    });
}

void LevelCompletePanel::ShowHeader(CanvasGroup& header) {
    if (!ProgressiveUtility::IsActive()) return;
    // Both headers are cleared first, so the same call can swap the hose header for the
    // multiplier's.
    nextContentUnlockCanvasGroup->alpha = nextProgressiveCanvasGroup->alpha = 0;
    header.alpha = 1;
}

void LevelCompletePanel::RunHoseBar() {
    if (!hoseSkinBar->node().activeSelf()) return ShowAnimatedMultiplier();
    // Reset ahead of Progress, since that may open the hose popup, which writes its own count as
    // it closes.
    PlayerData::HoseOfferTryCountAfterReject.Set(0);
    hoseSkinBar->Progress([this] { ShowAnimatedMultiplier(); });
}

void LevelCompletePanel::ShowAnimatedMultiplier() {
    stage_ = Stage::Choosing;
    App::Current().targetFrameRate = core::kTargetFrameRate;
    AnalyticsExtension::LogCustomEvent("level_end_multi_offered", PlayerData::CurrentLevel());
    TweenAnchoredX(*AnimatedMultiplierPanel, 0, kPopSeconds).SetEase(Ease::OutBack);
    // The multiplier is given whole money, while the bonus in OnRewardedWatched is worked out from
    // the untruncated amount.
    animatedMultiplier->Activate(TruncateToInt(*PlayerData::LevelEarnedMoney));
    Pulse(*btnClaim->node().parent());
    TweenScale(btnNoThanks->node(), 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(kDeclineDelay);
    ShowHeader(*nextProgressiveCanvasGroup);
}

void LevelCompletePanel::Claim() {
    if (stage_ != Stage::Choosing) return;
    // Set before the video is requested, because OnRewardedWatched ignores a result that arrives
    // in another stage.
    stage_ = Stage::WatchingVideo;
    App::Current().targetFrameRate = kRestingFrameRate;
    innerLayout2->interactable = false;
    animatedMultiplier->Pause();
    AdsManager::ShowRewarded(ads::RewardedAdCategory::Income, kPlacement, PlayerData::CurrentLevel());
}

void LevelCompletePanel::OnRewardedWatched(bool didWatch) {
    if (stage_ != Stage::WatchingVideo) return;
    if (!didWatch) {
        // Nothing is paid, and the player may try the video again or decline.
        stage_ = Stage::Choosing;
        innerLayout2->interactable = true;
        animatedMultiplier->Resume();
        return;
    }

    // Leaving WatchingVideo before the payment means that a repeated result pays nothing. With 120
    // earned and a multiplier of 3, the bonus added below is 360.
    stage_ = Stage::Paid;
    const int level = PlayerData::CurrentLevel();
    const float bonus = animatedMultiplier->multi * *PlayerData::LevelEarnedMoney;
    core::ICurrency& money = PlayerData::Money();
    money.Add(bonus);
    // Logged after the addition, so that the reported balance includes the bonus.
    AnalyticsExtension::LogTransaction("money", bonus, money.Value(), "level_end_multiplier", level);
    AnalyticsExtension::LogRVWatched(kPlacement, level);
    Invoke(kLeaveDelay, [this] { NextLevel(); });
}

void LevelCompletePanel::NoThanks() {
    if (stage_ != Stage::Choosing) return;
    App::Current().targetFrameRate = kRestingFrameRate;
    AnalyticsExtension::LogCustomEvent("level_end_multi_rejected", PlayerData::CurrentLevel());
    NextLevel();
}

void LevelCompletePanel::NextLevel() {
    // The first call marks the panel as left, and later ones return before they can clear the
    // money or load again.
    if (std::exchange(stage_, Stage::Left) == Stage::Left) return;
    *PlayerData::LevelEarnedMoney = 0;
    if (RemoteVariables::inter_before_next_level()) AdsManager::ShowInterstitial();
    innerLayout2->interactable = false;
    EndTicketWindow();
    core::GameManager::LoadNextLevel(kLoadDelay, *this);
    // Turns off layoutMain, which lies below this node, so the component handed to the delayed
    // load stays active itself.
    Hide();
}

}  // namespace sudsway::meta
