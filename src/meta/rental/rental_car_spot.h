#pragma once

#include <string>

#include "meta/rental/rental_car_ui.h"

namespace sudsway::meta {

class WashableCar;

/// What a car that has come back waits for.
enum class ReturnState { Collectable, Washable };

/// A parking spot of the yard. It runs its car's timers, and drives the car off and back.
class RentalCarSpot final : public Component {
public:
    /// The seconds until it is back, the reason, and whether to send a notification.
    static inline StaticEvent<float, const std::string&, bool> NotifyRentStart;
    /// The seconds until it is clean, and the reason.
    static inline StaticEvent<float, const std::string&> NotifyWashStart;
    static inline StaticEvent<ReturnState> OnRentEnded;
    static inline StaticEvent<RentalCarSpot&> OnManualWashStarted;

    Ref<RentalCarUI> ui;
    Ref<ParticleSystem> upgradeParticle;

    /// Ahead of Init.
    void SetRewards(std::vector<RentReward> rewards) { rewards_ = std::move(rewards); }
    /// A locked spot has neither record nor car.
    void Init(std::shared_ptr<RentableCarData> carData, WashableCar* car, bool isLocked);
    void CarWashCompleted();

    const std::shared_ptr<RentableCarData>& CarData() const { return carData_; }
    void SetCarData(std::shared_ptr<RentableCarData> carData) { carData_ = std::move(carData); }
    WashableCar* car() const { return car_.get(); }

private:
    void Awake() override;

    void OnRentStarted(float duration, bool freshStart, int selectedOption);
    void DriveOff();
    void DriveIn();
    void RentEnded();
    void OnWashStarted(WashType type, bool freshStart);
    void OnUpgraded();
    void SetDirty();
    void RefreshUpgradeButton();

    std::vector<RentReward> rewards_;
    std::shared_ptr<RentableCarData> carData_;
    Ref<WashableCar> car_;
    SequenceHandle washTimer_, rentTimer_;
    bool arriving_ = false;
};

}  // namespace sudsway::meta
