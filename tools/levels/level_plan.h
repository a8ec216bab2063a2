#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/object_ids.h"
#include "level/format/bottle_records.h"
#include "level/format/gate_records.h"
#include "level/format/object_records.h"

namespace sudsway::plans {

/// A bonus gate. Without dirt it starts clean.
struct GatePlan {
    level::BonusData bonus;
    /// The water that clears its cover.
    float dirt = 0;
    level::GateStyle cover = level::GateStyle::dirty;
    float width = 3.6f;
};

/// A bottle. Without dirt it starts clean.
struct BottlePlan {
    float dirt = 0;
    level::BottleDirtStyle cover = level::BottleDirtStyle::dirty;
    /// The share that is full at the start.
    float filled = 0;
    /// The level, 0..1, above which it leaks.
    std::optional<float> crack;
    /// It holds another bottle, which jumps this far down the runway.
    std::optional<float> innerJump;
};

// Bonuses. Water raises them up to `most`, or without end when that is 0.
level::BonusData Plus(level::BonusType type, float amount, float most = 0);
level::BonusData Times(level::BonusType type, float factor, float most = 0);
level::BonusData Booster(level::BonusType type);

/// A level, written down from its start to its finish. A cursor runs down the runway, and things are put across it:
///
///     plan.Ahead(20).MoneyStack(kLeft, {.DirtAmount = 20, .BillObjectCount = 4, .MoneyPerObject = 2});
class LevelPlan {
public:
    // Lanes
    static constexpr float kLeft = -2.2f, kMiddle = 0, kRight = 2.2f;

    explicit LevelPlan(int number) : number_(number) {}

    LevelPlan& Ahead(float distance);

    /// Puts any object at the cursor, and returns its record to be filled.
    template <typename Record>
    Record& Put(content::ObjectId id, float x) {
        auto& record = static_cast<Record&>(*records_.emplace_back(std::make_unique<Record>()));
        record.objectId = id;
        record.Position = {x, 0, z_};
        record.Scale = Vec3{1};
        return record;
    }

    /// Likewise, with the record's own fields.
    template <typename Record, typename Values>
    Record& Put(content::ObjectId id, float x, const Values& values) {
        Record& record = Put<Record>(id, x);
        static_cast<Values&>(record) = values;
        return record;
    }

    level::LevelObjectData& MoneyStack(float x, const level::CollectableMoneyStackValues& values);
    level::BonusGateData& Gate(float x, const GatePlan& gate);
    level::WaterBottleData& Bottle(float x, const BottlePlan& bottle = {});
    // Each spaces its members evenly on a circle about the cursor, the first on the left, and turns them.
    level::BonusGateGroupData& GateCarousel(float radius, float degreesPerSecond, const std::vector<GatePlan>& gates);
    level::WaterBottleGroupData& BottleCarousel(float radius, float degreesPerSecond,
                                                const std::vector<BottlePlan>& bottles);

    /// A file of bills down the runway from the cursor, which moves to the last.
    LevelPlan& Bills(float x, int count);
    level::LevelObjectData& SpeedZone(float x, float length, float speed);
    level::LevelObjectData& Wall(float length);
    /// The cursor is at the funnel and at the entrance; the other end is `ahead` of it.
    level::LevelObjectData& Shower(float funnelX, float headX, float ahead);
    level::LevelObjectData& Portal(float entranceX, float exitX, float ahead);

    /// Bottles pour into it from anywhere since the last dirt area. `capacity` pounds make the best washer.
    level::PressureWashingStationData& Station(float capacity, std::string tutorial = {});
    /// One to three patches of four seconds each. It starts at the cursor and moves the cursor to its end.
    LevelPlan& DirtArea(int patches = 2);

    /// Each lays the runway up to the cursor and puts the finish line there.
    void FinishWithPiles();
    void FinishWithMultipliers();

    std::string ToLevelText() const;

private:
    void LayRunway();

    int number_;
    float z_ = 0;
    std::vector<std::unique_ptr<level::LevelObjectData>> records_;
};

// What any object can be told to do.
void Teach(level::LevelObjectData& object, std::string text);
void Sway(level::LevelObjectData& object, float fromX, float toX, float seconds);
void PopUp(level::LevelObjectData& object, float distance);
void Blink(level::LevelObjectData& object, float hiddenSeconds, float shownSeconds);

}  // namespace sudsway::plans
