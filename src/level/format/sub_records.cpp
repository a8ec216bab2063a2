/*
 * Names the fields of the optional sub-records that a level object or a gate can hold, and gives a
 * bonus its display title. A RecordVisitor calls each Fields for both reading and writing, so the
 * names are the keys of the level text.
 */
#include "level/format/sub_records.h"

#include "level/format/record_visitor.h"

namespace sudsway::level {

void MovementData::Fields(RecordVisitor& v) {
    v("StartDirection", StartDirection);
    v("x_min", x_min);
    v("x_max", x_max);
    v("MovementLoopDuration", MovementLoopDuration);
    v("ForwardSpeed", ForwardSpeed);
    v("Move", Move);
    v("MoveInGroup", MoveInGroup);
    v("CanMoveForward", CanMoveForward);
}

void ActivatedObjectData::Fields(RecordVisitor& v) {
    v("distance", distance);
    v("objectId", objectId);
    v("isUse", isUse);
}

void HideableObjectData::Fields(RecordVisitor& v) {
    v("delay", delay);
    v("offTime", offTime);
    v("onTime", onTime);
    v("isUse", isUse);
}

void ReplaceLevelObjectData::Fields(RecordVisitor& v) {
    v("duration", duration);
    v("offsetPosition", offsetPosition);
    v("isUse", isUse);
    v("isUsed", isUsed);
}

std::string_view BonusData::Title() const {
    switch (type) {
        case BonusType::rate: return "Speed";
        case BonusType::power: return "Power";
        case BonusType::length: return "Range";
        case BonusType::doubleHose: return "Double Water";
        case BonusType::rainfall: return "Rainfall";
        // Money ends up here, as does a number outside the enum.
        default: return "";
    }
}

void BonusData::Fields(RecordVisitor& v) {
    v("type", type);
    v("amountType", amountType);
    v("amount", amount);
    v("gateMaxAmount", gateMaxAmount);
    v("displayAmount", displayAmount);
    // For whoever reads the file; the type decides.
    std::optional<std::string> title(Title());
    // Passed as an optional so that money writes an empty text; a plain string would turn into
    // null. A title that is read goes into this local and is dropped.
    v("Title", title);
}

}  // namespace sudsway::level
