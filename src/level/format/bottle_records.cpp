/*
 * Names the saved fields of bottles and bottle groups, and copies them between the scene's
 * components and their records. A bottle on its own is a record by itself, while a group carries
 * its members as a list of values with their places. CollectMembers fills that list from the scene
 * through Convert, and applying an entry turns it back into a placed bottle.
 */
#include "level/format/bottle_records.h"

#include "level/format/record_visitor.h"

namespace sudsway::level {

void WaterBottleValues::Fields(RecordVisitor& v) {
    v("DirtStyle", DirtStyle);
    v("Capacity", Capacity);
    v("ShowTutorial", ShowTutorial);
    v("tutorialText", tutorialText);
    v("DirtAmount", DirtAmount);
    v("CurrentDirtPercentage", CurrentDirtPercentage);
    v("CurrentFillPercentage", CurrentFillPercentage);
    v("Cracked", Cracked);
    v("CrackHeight", CrackHeight);
    v("CrackRotation", CrackRotation);
    v("HaveInsideBottle", HaveInsideBottle);
    v("InsideBottleJumpOffset", InsideBottleJumpOffset);
}

GroupedBottleData& GroupedBottleData::Convert(const WaterBottleData& record) {
    // Only the value part of the component is copied; its place comes from the node.
    return *this = {record, record.node().position(), record.node().euler(), record.node().localScale()};
}

void GroupedBottleData::Fields(RecordVisitor& v) {
    WaterBottleValues::Fields(v);
    v("Position", Position);
    v("Rotation", Rotation);
    v("Scale", Scale);
}

bool WaterBottleData::IsGrouped() const {
    return node().GetInParent<WaterBottleGroupData>();
}

bool WaterBottleData::IsInsideAnother() const {
    // Only the direct parent is looked at, so a bottle under some other node within a bottle
    // doesn't count as inside it.
    return node().parent() && node().parent()->Get<WaterBottleData>();
}

bool WaterBottleData::CanSerializeToJSON() const {
    // A grouped bottle is written with its group, and would otherwise be saved a second time by
    // itself.
    return !IsGrouped() && !IsInsideAnother();
}

void WaterBottleData::Apply(const LevelObjectData& data) {
    RecordOf::Apply(data);
    // This follows the base call, because it works on the record's own tutorial fields.
    PromoteTutorial(ShowTutorial, tutorialText);
}

void WaterBottleData::Apply(const GroupedBottleData& entry) {
    static_cast<WaterBottleValues&>(*this) = entry;
    Place(entry.Position, entry.Rotation, entry.Scale);
}

void WaterBottleGroupValues::Fields(RecordVisitor& v) {
    v("bottles", bottles);
    v("RotateSpeed", RotateSpeed);
}

void WaterBottleGroupData::CollectMembers() {
    // Starting from an empty list keeps a second save from adding the same members again.
    bottles.emplace();
    for (const auto& member : node().GetAllInChildren<WaterBottleData>()) {
        if (!member->IsInsideAnother()) bottles->emplace_back().Convert(*member);
    }
}

void WaterBottleGroupData::Save() {
    // Until the group has started, the list is all there is of its members.
    if (node().GetInChildren<WaterBottleData>(Search::IncludeInactive)) CollectMembers();
    RecordOf::Save();
}

}  // namespace sudsway::level
