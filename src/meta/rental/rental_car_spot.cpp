/*
 * Plays out the rents and washes of one parked car. The card reports what the player started, and
 * the spot answers by moving the car, running the timer and telling the yard through static
 * events. When a timer ends, the spot brings car and card up to date. The record it shares with
 * card and yard holds the state, so Init can pick up what was under way when the yard was last
 * open.
 */
#include "meta/rental/rental_car_spot.h"

#include "core/analytics/analytics_extension.h"
#include "core/audio/audio_manager.h"
#include "meta/cars/washable_car.h"
#include "platform/effects/particle_system.h"
#include "platform/log.h"
#include "platform/scene/timer.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::meta {
namespace {

constexpr float kDriveOffDistance = 20;
constexpr float kDriveOffSeconds = 3;
/// The car drives in during the end of its rent.
constexpr float kDriveInSeconds = 5;
// 5 seconds at this speed make 20, the same distance as the drive off.
constexpr float kDriveInSpeed = 4;

}  // namespace

void RentalCarSpot::Awake() {
    // While one car is washed by hand, the cards of the other spots make way. The end of the wash
    // brings them back.
    OnManualWashStarted.SubscribeWhileEnabled(this, [this](const RentalCarSpot& spot) {
        if (&spot != this) ui->node().SetActive(false);
    });
    WashableCar::RentalCarWashed.SubscribeWhileEnabled(this, [this] { ui->node().SetActive(true); });
}

void RentalCarSpot::Init(std::shared_ptr<RentableCarData> carData, WashableCar* car, bool isLocked) {
    if (isLocked) return;
    SetCarData(std::move(carData));
    car_ = car;
    // Subscribed ahead of ui->Init, so nothing the card raises while it is set up gets lost.
    ui->OnRentStarted.SubscribeWhileEnabled(this, &RentalCarSpot::OnRentStarted);
    ui->OnWashStarted.SubscribeWhileEnabled(this, &RentalCarSpot::OnWashStarted);

    if (carData_->isDirty) SetDirty();
    // Settles timers that ran out while the yard was closed. These calls reach the card before its
    // own Init has given it the record, so SetCollectable and SetRentable must not use that
    // record. A finished wash is cleared here, and the card then opens as rentable.
    if (carData_->isRented && carData_->TimeRemaining() <= 0) RentEnded();
    if (carData_->isWashing && carData_->WashTimeRemaining() <= 0) CarWashCompleted();

    ui->Init(carData_, rewards_);
    RefreshUpgradeButton();
    carData_->OnUpgradeLevelChanged.SubscribeWhileEnabled(this, &RentalCarSpot::OnUpgraded);
}

void RentalCarSpot::OnRentStarted(float duration, bool freshStart, int selectedOption) {
    const bool isTutorial = selectedOption == RentalCarUI::kTutorialOption;
    arriving_ = false;
    if (freshStart) {
        NotifyRentStart.Raise(duration, fmt::format("from_rent_{}", selectedOption), !isTutorial);
        DriveOff();
    } else {
        car_->node().SetActive(false);
    }
    car_->RotateWheels();
    // The tutorial's car is back on the next visit.
    if (isTutorial) return;

    rentTimer_.Stop();
    // In a rent of 300 seconds, the first tick past 295 calls DriveIn. arriving_ then keeps later
    // ticks from starting it again.
    const auto watchForReturn = [this, duration](float elapsed) {
        if (!arriving_ && duration - elapsed < kDriveInSeconds) DriveIn();
    };
    rentTimer_ = StartTimer(*this, duration, std::bind_front(&RentalCarSpot::RentEnded, this), watchForReturn);
}

void RentalCarSpot::DriveOff() {
    TweenLocalMoveZ(car_->node(), -kDriveOffDistance, kDriveOffSeconds)
        .SetRelative()
        .SetEase(Ease::InSine)
        .OnComplete(this, [this] { car_->node().SetActive(false); });
}

void RentalCarSpot::DriveIn() {
    SetDirty();
    arriving_ = true;
    // With 3 seconds left the car starts at 3 * 4 = 12 and takes 3 seconds, so it still arrives as
    // the rent ends.
    const float seconds = std::min(carData_->TimeRemaining(), kDriveInSeconds);
    Node& car = car_->node();
    // In a short rent the drive off may still be running, and its completion would hide the car
    // that is just coming in.
    KillTweens(car);
    car.SetLocalZ(seconds * kDriveInSpeed).SetActive(true);
    TweenLocalMoveZ(car, 0, seconds).SetEase(Ease::OutSine);
}

void RentalCarSpot::RentEnded() {
    Log::Error("Rent ended");
    car_->StopWheels();
    // Puts the car exactly on its place, whatever tween was still moving it.
    KillTweens(car_->node());
    car_->node().SetLocalZ(0).SetActive(true);
    // isRented stays set until the player collects, so the pay comes before the wash even if the
    // car is dirty.
    if (carData_->isRented) {
        ui->SetCollectable();
        OnRentEnded.Raise(ReturnState::Collectable);
    } else if (carData_->isDirty) {
        ui->SetCleanable();
        OnRentEnded.Raise(ReturnState::Washable);
    }
}

void RentalCarSpot::OnWashStarted(WashType type, bool freshStart) {
    const float seconds = carData_->WashTimeRemaining();
    // A wash that is cut short by a video has been reported before and is not reported again.
    if (freshStart) NotifyWashStart.Raise(seconds, "from_wash");

    // A manual wash gets no timer here; the yard calls CarWashCompleted when the player is done.
    if (type == WashType::Manual) {
        core::AnalyticsExtension::LogCustomEvent("manual_wash_started");
        ui->SetManualWashing();
        OnManualWashStarted.Raise(*this);
    } else {
        car_->SetFoam();
        ui->SetWashing();
        // The timer of a longer wash would otherwise go on and complete the car again, perhaps
        // after it had been rented out.
        washTimer_.Stop();
        washTimer_ = StartTimer(*this, seconds, [this] { CarWashCompleted(); });
    }
}

// Reached from the wash timer, from Init and from the yard after a manual wash, so it must bear
// being called for a car that is already clean.
void RentalCarSpot::CarWashCompleted() {
    carData_->MarkClean();
    car_->SetCleanable(false);
    ui->SetRentable();
}

void RentalCarSpot::OnUpgraded() {
    core::AudioManager::Play(&core::AudioManager::smallVictory);
    upgradeParticle->Play();
    // The record has its new level by the time this event is raised.
    car_->SetUpgradeLevel(carData_->UpgradeLevel);
    RefreshUpgradeButton();
}

void RentalCarSpot::SetDirty() {
    carData_->MarkDirty();
    car_->SetDirty();
    car_->SetCleanable(true);
}

void RentalCarSpot::RefreshUpgradeButton() {
    ui->RefreshUpgradeButton(car_->IsMaxLevel(carData_->UpgradeLevel));
}

}  // namespace sudsway::meta
