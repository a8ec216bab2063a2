/*
 * Names the fields of the runway's other objects, and keeps the parts of portals, showers and
 * splitters in step with their records. One Fields serves reading and writing, so a name given
 * here is the key in the level text. The Apply functions let RecordOf copy the values and place
 * the object before they use them; the Save functions read the parts first and then leave the
 * object's own placement to the base.
 */
#include "level/format/object_records.h"

#include "level/format/record_visitor.h"

namespace sudsway::level {

void PressureWashingStationValues::Fields(RecordVisitor& v) {
    v("ShowTutorial", ShowTutorial);
    v("TutorialText", TutorialText);
    v("Capacity", Capacity);
    v("WaterOffTriggerDistance", WaterOffTriggerDistance);
}

void CollectableMoneyStackValues::Fields(RecordVisitor& v) {
    v("DirtAmount", DirtAmount);
    v("BillObjectCount", BillObjectCount);
    v("MoneyPerObject", MoneyPerObject);
    v("ShowTutorial", ShowTutorial);
    v("TutorialText", TutorialText);
}

void CollectableMoneyStackData::Apply(const LevelObjectData& data) {
    RecordOf::Apply(data);
    // Has to come after the base call, which overwrites the object's tutorial with the common one;
    // the stack's own text then wins if ShowTutorial is set.
    PromoteTutorial(ShowTutorial, TutorialText);
}

void BreakableGlassValues::Fields(RecordVisitor& v) {
    v("Capacity", Capacity);
    v("MoneyAmount", MoneyAmount);
}

void SpeedZoneValues::Fields(RecordVisitor& v) {
    v("SpeedMultiplier", SpeedMultiplier);
}

void TargetableObstacleValues::Fields(RecordVisitor& v) {
    v("Count", Count);
    v("ObstacleObjectType", ObstacleObjectType);
}

void FanValues::Fields(RecordVisitor& v) {
    v("DirtAmount", DirtAmount);
}

void GroundEffectValues::Fields(RecordVisitor& v) {
    v("effectType", effectType);
}

void OilThrowerValues::Fields(RecordVisitor& v) {
    v("oilThrowRange", oilThrowRange);
}

void PortalValues::Fields(RecordVisitor& v) {
    v("PortalEnterPosition", PortalEnterPosition);
    v("PortalEnterRotation", PortalEnterRotation);
    v("PortalExitPosition", PortalExitPosition);
    v("PortalExitRotation", PortalExitRotation);
}

void PortalData::Apply(const LevelObjectData& data) {
    // Fills the fields that the next lines read. Placing the object before its parts also keeps
    // parts that hang below it where the record puts them.
    RecordOf::Apply(data);
    entrancePart->SetPosition(PortalEnterPosition).SetEuler(PortalEnterRotation);
    exitPart->SetPosition(PortalExitPosition).SetEuler(PortalExitRotation);
}

void PortalData::Save() {
    PortalEnterPosition = entrancePart->position();
    PortalEnterRotation = entrancePart->euler();
    PortalExitPosition = exitPart->position();
    PortalExitRotation = exitPart->euler();
    RecordOf::Save();
}

void ShowerValues::Fields(RecordVisitor& v) {
    v("ropeStartPos", ropeStartPos);
    v("ropeEndPos", ropeEndPos);
}

void ShowerData::Apply(const LevelObjectData& data) {
    RecordOf::Apply(data);
    // The parts get a position only; their turn is not recorded.
    headPart->SetPosition(ropeStartPos);
    entryPart->SetPosition(ropeEndPos);
}

void ShowerData::Save() {
    ropeStartPos = headPart->position();
    ropeEndPos = entryPart->position();
    RecordOf::Save();
}

void WaterSplitterValues::Fields(RecordVisitor& v) {
    v("SplitterAngleList", SplitterAngleList);
}

void WaterSplitterData::Save() {
    // Until the splitter has started, the list is all there is of its arms.
    if (!armParts.empty()) SplitterAngleList.emplace();
    // An empty armParts skips the loop, and otherwise the list has just been made anew, so the
    // push_back has a list to add to and repeated saves do not pile up angles.
    for (const Ref<Node>& arm : armParts) {
        // DeltaAngle gives the shortest turn from 0, so an arm at 330 degrees is written as -30.
        if (arm && arm->activeSelf()) SplitterAngleList->push_back(DeltaAngle(0, arm->localEuler().y));
    }
    RecordOf::Save();
}

}  // namespace sudsway::level
