/*
 * Names the fields of gates and gate groups for reading and writing, and moves values between a
 * gate's own record and its entry in a group's list. Saving a group rebuilds the list from the
 * gates below its node and then records the group's own placement; applying an entry to a gate
 * goes the other way.
 */
#include "level/format/gate_records.h"

#include "level/format/record_visitor.h"

namespace sudsway::level {

void BonusGateValues::Fields(RecordVisitor& v) {
    v("GateStyle", GateStyle);
    v("DirtAmount", DirtAmount);
    v("CurrentDirtPercentage", CurrentDirtPercentage);
    v("ShowTutorial", ShowTutorial);
    v("tutorialText", tutorialText);
    v("HideBonus", HideBonus);
    v("BonusData", BonusData);
    v("GateWidth", GateWidth);
}

GroupedBonusGateData& GroupedBonusGateData::Convert(const BonusGateData& record) {
    // The braces fill the base struct from the record, then Position, Rotation and Scale in that
    // order.
    return *this = {record, record.node().position(), record.node().euler(), record.node().localScale()};
}

void GroupedBonusGateData::Fields(RecordVisitor& v) {
    BonusGateValues::Fields(v);
    v("Position", Position);
    v("Rotation", Rotation);
    v("Scale", Scale);
}

bool BonusGateData::IsGrouped() const {
    return node().GetInParent<BonusGateGroupData>();
}

void BonusGateData::Apply(const LevelObjectData& data) {
    RecordOf::Apply(data);
    PromoteTutorial(ShowTutorial, tutorialText);
}

void BonusGateData::Apply(const GroupedBonusGateData& entry) {
    // An entry has no objectId and no sub-records, so only the gate values and the placement
    // change.
    static_cast<BonusGateValues&>(*this) = entry;
    Place(entry.Position, entry.Rotation, entry.Scale);
}

void BonusGateGroupValues::Fields(RecordVisitor& v) {
    v("gates", gates);
    v("RotateSpeed", RotateSpeed);
}

void BonusGateGroupData::CollectMembers() {
    // Starts a new list, so a second save does not double the members.
    gates.emplace();
    for (const auto& member : node().GetAllInChildren<BonusGateData>()) gates->emplace_back().Convert(*member);
}

void BonusGateGroupData::Save() {
    // Until the group has started, the list is all there is of its members.
    if (node().GetInChildren<BonusGateData>(Search::IncludeInactive)) CollectMembers();
    RecordOf::Save();
}

}  // namespace sudsway::level
