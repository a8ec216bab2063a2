#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/object_ids.h"
#include "level/format/object_records.h"

namespace sudsway::plans {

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
void Sway(level::LevelObjectData& object, float fromX, float toX, float seconds);
void PopUp(level::LevelObjectData& object, float distance);
void Blink(level::LevelObjectData& object, float hiddenSeconds, float shownSeconds);

}  // namespace sudsway::plans
