/*
 * Offers the player the plain price of a washed car, or a multiple of it for watching a video.
 * OnCarWashed stores the car and its amounts and shows the panel after a delay. Claim and NoThanks
 * each close the choice before doing anything else. NoThanks pays at once, while Claim waits for
 * OnVideoEnded, which either pays or reopens the choice. Both paid paths end in Continue, which
 * sells the car.
 */
#include "meta/cars/car_washed_panel.h"

#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/cars/washable_car.h"
#include "meta/feedback/button_effects.h"
#include "meta/level_complete/animated_multiplier.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::AnalyticsExtension;
using core::PlayerData;

constexpr float kShowDelay = 2;
constexpr float kDeclineDelay = 2;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void CarWashedPanel::Start() {
    if (!core::RemoteVariables::rental_area_enabled()) {
        WashableCar::CarWashed.Subscribe(this, &CarWashedPanel::OnCarWashed);
    }
    btnClaim->OnClick.Subscribe(this, &CarWashedPanel::Claim);
    btnNoThanks->OnClick.Subscribe(this, &CarWashedPanel::NoThanks);
    // Stays at scale 0 until Show grows it, which starts 2 + 2 = 4 seconds after the wash.
    btnNoThanks->node().SetLocalScale(0);
}

void CarWashedPanel::OnCarWashed(WashableCar& car) {
    washedCar_ = car;
    txtNoThanksAmount->text = std::to_string(car.sellPrice);
    animatedMultiplier->Activate(car.sellPrice);
    Invoke("Show", kShowDelay, [this] { Show(); });
}

void CarWashedPanel::Show() {
    SetChoosing(true);
    layoutMain->alpha = 0;
    layoutMain->node().SetActive(true);
    TweenFade(*layoutMain, 1, kPopSeconds).SetEase(Ease::OutBack);
    Pulse(*btnClaim->node().parent());
    TweenScale(btnNoThanks->node(), 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(kDeclineDelay);
}

void CarWashedPanel::SetChoosing(bool choosing) {
    // The flag backs up the disabled buttons, because Claim and NoThanks can also be called
    // directly.
    choosing_ = innerLayout1->interactable = choosing;
}

void CarWashedPanel::Claim() {
    if (!choosing_) return;
    SetChoosing(false);
    // OnVideoEnded reads multi only after the video, so the multiplier is paused before the video
    // starts.
    animatedMultiplier->Pause();
    ads::AdsManager::ShowRewarded(this, &CarWashedPanel::OnVideoEnded, ads::RewardedAdCategory::Income,
                                  "car_wash_multi", PlayerData::CurrentLevel());
}

void CarWashedPanel::OnVideoEnded(bool watched) {
    // Without a full watch nothing is paid and the car stays unsold, so the player can choose
    // again.
    if (!watched) {
        SetChoosing(true);
        return animatedMultiplier->Resume();
    }
    const int level = PlayerData::CurrentLevel();
    // A multiplier of 3 on a price of 200 pays 600.
    const float amount = animatedMultiplier->multi * static_cast<float>(washedCar_->sellPrice);
    PlayerData::Money().Add(amount);
    AnalyticsExtension::LogTransaction("money", amount, PlayerData::Money().Value(), "car_washed_multiplier", level);
    AnalyticsExtension::LogRVWatched("car_washed_multi", level);
    Continue();
}

void CarWashedPanel::NoThanks() {
    if (!choosing_) return;
    SetChoosing(false);
    PlayerData::Money().Add(static_cast<float>(washedCar_->sellPrice));
    AnalyticsExtension::LogCustomEvent("car_wash_multi_rejected", PlayerData::CurrentLevel());
    Continue();
}

void CarWashedPanel::Continue() {
    washedCar_->Sell();
    layoutMain->node().SetActive(false);
}

}  // namespace sudsway::meta
