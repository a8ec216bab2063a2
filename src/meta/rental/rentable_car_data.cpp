/*
 * Keeps the state of a rental car: its flags, the dates its timers count from, and the rent it is
 * out on. The time left is not stored but computed from a start date, a duration and the present
 * clock. The operations change the fields first and raise their events last, so a listener that
 * saves the record sees the finished state. Saved lists are read back entry by entry and repaired
 * on the way in.
 */
#include "meta/rental/rentable_car_data.h"

#include "core/save/save_load_system.h"
#include "platform/log.h"
#include "platform/math.h"

namespace sudsway::meta {
namespace {

// Serves both directions: the date goes out as local ISO text, and on reading that text is parsed
// back. Text that is no date gives a default DateTime instead of failing the record.
void VisitDate(FieldVisitor& v, std::string_view name, DateTime& date) {
    std::string text = FormatLocalIso(date);
    v(name, text);
    if (v.isReading()) date = TryParseLocal(text).value_or(DateTime());
}

// A duration of 300 started 120 seconds ago leaves 180; started 400 seconds ago it leaves 0, not
// -100.
float SecondsLeft(double duration, DateTime start) {
    return static_cast<float>(std::max(duration - (DateTime::Now() - start).totalSeconds(), 0.0));
}

void Repair(RentableCarData& car) {
    // Collecting dereferences the reward of a rented car, so a rent without one has to end here.
    const bool lacksOption = car.isRented && !car.reward;
    if (!lacksOption && car.id >= 0 && car.UpgradeLevel >= 0) return;
    Log::Warning("A saved rental car makes no sense and is repaired");
    if (lacksOption) car.isRented = false;
    // The yard takes the id modulo an unsigned size, where a negative id would wrap to a huge
    // number.
    car.id = std::max(car.id, 0);
    car.UpgradeLevel = std::max(car.UpgradeLevel, 0);
}

}  // namespace

int RentReward::DurationInSeconds() const {
    switch (durationType) {
        // The double factor keeps the product from overflowing an int before it is truncated. 2
        // hours give 7200.
        case Unit::Minutes: return TruncateToInt(duration * 60.0);
        case Unit::Hours: return TruncateToInt(duration * 3600.0);
        case Unit::Days: return TruncateToInt(duration * 86400.0);
        default: return duration;
    }
}

std::string RentReward::TimeTypeString() const {
    switch (durationType) {
        case Unit::Seconds: return "sec";
        case Unit::Minutes: return "min";
        case Unit::Hours: return "h";
        case Unit::Days: return duration > 1 ? "days" : "day";
        default: return "unknown";
    }
}

// With a reward of 500 and 200 per level, level 3 pays 500 + 200 * 3 = 1100.
float RentReward::TotalReward(int carUpgradeLevel) const {
    // A payout below 0 would charge the owner for the rent.
    return std::max(reward + rewardIncreasePerLevel * static_cast<float>(carUpgradeLevel), 0.f);
}

// The remote rent options are read as this type too, so a renamed field affects them as well as
// the saved cars.
void RentReward::Fields(FieldVisitor& v) {
    v("duration", duration);
    v("durationType", durationType);
    v("reward", reward);
    v("rewardIncreasePerLevel", rewardIncreasePerLevel);
}

std::vector<RentableCarData> RentableCarData::LoadList(std::string_view key) {
    std::vector<RentableCarData> cars;
    // Entries are first split off as raw text, so one that fails to parse is skipped and the
    // others stay.
    for (const RawJson& entry : core::SaveLoadSystem::LoadList<RawJson>(key).value_or(std::vector<RawJson>{})) {
        if (const auto car = core::ReadJsonValue<RentableCarData>(key, entry.text)) Repair(cars.emplace_back(*car));
    }
    return cars;
}

float RentableCarData::TimeRemaining() const {
    return reward ? SecondsLeft(reward->DurationInSeconds(), lastRentedDate) : 0;
}

float RentableCarData::WashTimeRemaining() const {
    return SecondsLeft(washDuration, washStartDate);
}

bool RentableCarData::IsNotifiable() const {
    // A finished rent counts whatever the other flags say. A clean car still out gives false, an
    // idle one gives true.
    if (isRented && TimeRemaining() <= 0) return true;
    if (isWashing) return WashTimeRemaining() <= 0;
    return isDirty || !isRented;
}

void RentableCarData::StartRent(const RentReward& option) {
    reward = option;
    isRented = true;
    lastRentedDate = DateTime::Now();
    OnChanged.Raise();
}

void RentableCarData::EndRent() {
    reward.reset();
    isRented = false;
    OnChanged.Raise();
}

void RentableCarData::MarkDirty() {
    isDirty = true;
    OnChanged.Raise();
}

void RentableCarData::StartWash(float seconds) {
    isWashing = true;
    washStartDate = DateTime::Now();
    washDuration = seconds;
    OnChanged.Raise();
}

void RentableCarData::MarkClean() {
    // A wash leaves isDirty set while it runs, so both flags fall together.
    isDirty = isWashing = false;
    OnChanged.Raise();
}

void RentableCarData::UpgradeCar() {
    ++UpgradeLevel;
    OnChanged.Raise();
    OnUpgradeLevelChanged.Raise();
}

// Keeps the id, the upgrade level and the progressive model.
void RentableCarData::Reset() {
    reward.reset();
    isRented = isDirty = isWashing = false;
    lastRentedDate = washStartDate = DateTime::Now();
    washDuration = 0;
    OnChanged.Raise();
}

void RentableCarData::Fields(FieldVisitor& v) {
    v("id", id);
    v("UpgradeLevel", UpgradeLevel);
    v("isRented", isRented);
    v("isDirty", isDirty);
    v("isWashing", isWashing);
    v("hasProgressiveModel", hasProgressiveModel);
    VisitDate(v, "lastRentedDate", lastRentedDate);
    VisitDate(v, "washStartDate", washStartDate);
    v("washDuration", washDuration);
    v("reward", reward);
}

}  // namespace sudsway::meta
