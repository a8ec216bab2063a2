/*
 * Carries out what the player taps on a rental car's card: renting it out, collecting the pay,
 * washing and upgrading. The shared record is changed before the card's events are raised, so
 * listeners read the new state. Driving, timers and notifications follow from those events and are
 * not handled here.
 */
#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/audio/audio_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/cars/car_upgrade_manager.h"
#include "meta/feedback/coin_animator.h"
#include "meta/hud/ui.h"
#include "meta/rental/rental_area_button.h"
#include "meta/rental/rental_area_manager.h"
#include "meta/rental/rental_car_ui.h"
#include "platform/effects/particle_system.h"
#include "platform/ui/canvas.h"

// Where money moves, the record changes first and the money right after it. Nothing can flush the store between the
// two, so they are saved together.

namespace sudsway::meta {
namespace {

using core::AnalyticsExtension;
using core::AudioManager;
using core::PlayerData;
using core::RemoteVariables;

}  // namespace

void RentalCarUI::Rent(const RentReward& option, int index) {
    AnalyticsExtension::LogCustomEvent(fmt::format("car_rented_{}", index));
    carData_->StartRent(option);
    AudioManager::Play(&AudioManager::carEngineStart);
    // Without the longer tutorial, a first rent also settles the tutorial of the menu button. The
    // check has to come before the flag is set at the end of this method.
    if (!RemoteVariables::rental_longer_tutorial_active() && !RentalAreaManager::FirstRentTutorialCompleted()) {
        RentalAreaButton::IsRentalButtonTutorialCompleted.Set(true);
    }
    // The true marks a fresh start: the spot lets the car drive off instead of hiding it at once,
    // and reports the rent to the yard.
    OnRentStarted.Raise(static_cast<float>(option.DurationInSeconds()), true, index);
    RentalAreaManager::FirstRentTutorialCompleted.Set(true);
}

void RentalCarUI::Collect() {
    // A second tap finds isRented already cleared and pays nothing.
    if (!carData_->isRented) return;
    RentalAreaManager::FirstCollectTutorialCompleted.Set(true);
    // Computed ahead of EndRent, which clears the reward. The level at the time of collecting
    // counts, so an upgrade during the rent raises the pay.
    const float payout = carData_->reward->TotalReward(carData_->UpgradeLevel);
    carData_->EndRent();
    PlayerData::AddMoney(payout, "idle_rent_reward");

    collectParticles->Play();
    CoinAnimator::instance->AnimateCoinsTo(collectLayout->node().position(), true, UI::GetMoneyBar());
    AudioManager::Play(&AudioManager::collectCoin);
    OnRewardCollected.Raise();
    SetCleanable();
}

void RentalCarUI::Wash(WashType type) {
    AnalyticsExtension::LogCustomEvent("car_auto_wash_started");
    // Read before StartWash sets the flag. It tells a wash that begins from one that a video cuts
    // short, and the latter must not be announced as new.
    const bool wasWashing = carData_->isWashing;
    if (type == WashType::Rewarded) {
        AnalyticsExtension::LogCustomEvent(wasWashing ? "finished_auto_wash_with_rw" : "car_auto_wash_started_with_rw");
        // Zero seconds leave nothing to wait for, also when this replaces the rest of a timed
        // wash.
        carData_->StartWash(0);
    } else if (type == WashType::Automatic) {
        AnalyticsExtension::LogCustomEvent("car_auto_wash_started_without_rw");
        carData_->StartWash(static_cast<float>(RemoteVariables::rental_auto_wash_duration()));
    }
    // A manual wash gets here with the record unchanged; the car is marked clean when the player
    // has finished.
    OnWashStarted.Raise(type, !wasWashing);
}

void RentalCarUI::WashForVideo() {
    // Hidden while the video is pending, so its buttons take no further taps.
    ShowLayout(*washButtonsLayout, false, 0);
    const auto onVideoEnded = [this](bool watched) {
        // A timed wash may have ended while the video was pending.
        if (carData_->isRented || !(carData_->isDirty || carData_->isWashing)) return;
        if (watched) {
            Wash(WashType::Rewarded);
        } else {
            ShowLayout(*washButtonsLayout, true, 0);
        }
    };
    ads::AdsManager::ShowRewarded(this, onVideoEnded, ads::RewardedAdCategory::Other, "rental_car_wash");
}

void RentalCarUI::UpgradeCar() {
    // The price belongs to the level being left, so it is read before the level rises: going from
    // 2 to 3 uses UpgradePrice(2).
    const int price = CarUpgradeManager::UpgradePrice(carData_->UpgradeLevel);
    carData_->UpgradeCar();
    PlayerData::SpendMoney(-static_cast<float>(price), "rental_car_upgrade");

    // The offers and an uncollected pay both depend on the level: 500 plus 200 per level goes from
    // 900 at level 2 to 1100 at level 3.
    for (const Ref<RentButton>& button : rentButtons_) button->Refresh(carData_->UpgradeLevel);
    ShowPayout();
    AnalyticsExtension::LogCustomEvent(
        "rental_car_upgraded", AnalyticsExtension::kThisLevel,
        sdk::Params::New().Set("car_id", carData_->id).Set("upgrade_level", carData_->UpgradeLevel));
}

}  // namespace sudsway::meta
