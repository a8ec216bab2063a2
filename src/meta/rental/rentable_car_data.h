#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/text/date_time.h"

namespace sudsway::platform {
class FieldVisitor;
}

namespace sudsway::meta {

/// One way to rent a car out: how long it is away, and what that pays.
struct RentReward {
    enum class Unit { Seconds, Minutes, Hours, Days };

    int duration = 0;
    /// An unknown unit counts as seconds.
    Unit durationType = Unit::Seconds;
    /// At upgrade level 0.
    float reward = 0;
    float rewardIncreasePerLevel = 200;

    int DurationInSeconds() const;
    std::string TimeTypeString() const;
    float TotalReward(int carUpgradeLevel) const;

    void Fields(FieldVisitor& v);
};

/// A car of the rental yard, as it is saved. Its timers are dates by the device's clock, so they run on while the app
/// is closed.
struct RentableCarData {
    Event<> OnUpgradeLevelChanged;
    /// Raised by every operation that changes the record.
    Event<> OnChanged;

    /// Of the car's model.
    int id = 0;
    int UpgradeLevel = 0;
    /// Out on rent, or back and not yet collected.
    bool isRented = false;
    bool isDirty = false;
    /// In a timed wash.
    bool isWashing = false;
    bool hasProgressiveModel = false;
    DateTime lastRentedDate, washStartDate;
    float washDuration = 0;
    /// Set while it is rented.
    std::optional<RentReward> reward;

    /// Reads a saved list. A record that makes no sense is repaired, and one that cannot be read costs only itself.
    static std::vector<RentableCarData> LoadList(std::string_view key);

    // In seconds, never negative.
    float TimeRemaining() const;
    float WashTimeRemaining() const;
    /// Whether the car waits for the player.
    bool IsNotifiable() const;

    void StartRent(const RentReward& option);
    void EndRent();
    void MarkDirty();
    void StartWash(float seconds);
    void MarkClean();
    void UpgradeCar();
    /// Makes it rentable, whatever it was doing.
    void Reset();

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::meta
