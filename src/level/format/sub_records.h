#pragma once

#include <string_view>

#include "platform/math.h"

namespace sudsway::level {

class RecordVisitor;

/// A sway from side to side, and a run down the runway once water has released the object.
struct MovementData {
    static constexpr const char* kTag = "MovementData";

    /// 1: the first leg goes to `x_max`.
    int StartDirection = 0;
    float x_min = 0, x_max = 0;
    /// Seconds from one end to the other.
    float MovementLoopDuration = 0;
    float ForwardSpeed = 0;
    bool Move = false;
    /// Releasing a gate releases its neighbour too, when both have this.
    bool MoveInGroup = false;
    /// Set during the level.
    bool CanMoveForward = false;

    void Fields(RecordVisitor& v);
};

/// The object waits under the runway until the player is within `distance`.
struct ActivatedObjectData {
    static constexpr const char* kTag = "ActivatedObjectData";

    float distance = 0;
    int objectId = 0;
    bool isUse = false;

    void Fields(RecordVisitor& v);
};

/// The object hides and shows again on a timer.
struct HideableObjectData {
    static constexpr const char* kTag = "HideableObjectData";

    float delay = 0, offTime = 0, onTime = 0;
    bool isUse = false;

    void Fields(RecordVisitor& v);
};

/// The object dodges once, at the first water.
struct ReplaceLevelObjectData {
    static constexpr const char* kTag = "ReplaceLevelObjectData";

    float duration = 0.2f;
    Vec3 offsetPosition{0};
    bool isUse = false;
    /// Set during the level.
    bool isUsed = false;

    void Fields(RecordVisitor& v);
};

enum class BonusType { rate, power, length, doubleHose, money, rainfall };
enum class BonusAmountType { additive, multiply };

/// What a bonus gate gives.
struct BonusData {
    static constexpr const char* kTag = "BonusData";

    BonusType type = BonusType::rate;
    BonusAmountType amountType = BonusAmountType::additive;
    /// It grows while the clean gate is sprayed.
    float amount = 0;
    /// Where the growth stops; 0 or less for nowhere.
    float gateMaxAmount = 0;
    bool displayAmount = true;

    std::string_view Title() const;

    void Fields(RecordVisitor& v);
};

}  // namespace sudsway::level
