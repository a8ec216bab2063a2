/*
 * Turns a level text into records and records back into text. Reading takes two passes: the root
 * is parsed with its records still as JSON, then each element's tag picks a class, whose Fields
 * fills the new record. A fault in the root loses the level, while a fault in one record loses
 * that record alone. Writing visits the same Fields, so both directions share one list of names.
 */
#include "level/format/level_text.h"

#include "level/format/bottle_records.h"
#include "level/format/gate_records.h"
#include "level/format/object_records.h"
#include "level/format/record_visitor.h"
#include "platform/log.h"
#include "platform/text/json.h"

namespace sudsway::level {
namespace {

// The fold compares the tags in order and stops at the first match, because the assigned pointer
// is then non-null and ends the chain of ||. Without a match the result is null.
template <typename... Records>
std::unique_ptr<LevelObjectData> MakeAmong(std::string_view tag) {
    std::unique_ptr<LevelObjectData> record;
    (void)((tag == Records::kTag && (record = std::make_unique<Records>())) || ...);
    return record;
}

/// The only classes that a level text can make.
std::unique_ptr<LevelObjectData> MakeRecord(std::string_view tag) {
    // A new record class has to be added here, or its records are skipped on reading. Group
    // members and sub-records are left out because the Fields of their owner reads them in place.
    return MakeAmong<LevelObjectData, BonusGateData, BonusGateGroupData, WaterBottleData, WaterBottleGroupData,
                     PlatformMeshData, DirtEndingData, DirtAreaData, PressureWashingStationData,
                     CollectableMoneyStackData, ObstacleData, LevelWallData, VacuumData, BreakableGlassData,
                     SpeedZoneData, TargetableObstacleData, FanData, GroundEffectData, OilThrowerData, BalloonData,
                     CannonData, WatermillData, PortalData, ShowerData, WaterSplitterData>(tag);
}

void VisitRecord(FieldVisitor fields, LevelObjectData& record) {
    RecordVisitor visitor(fields, std::string(record.tag()));
    record.Fields(visitor);
}

/// Throws JsonError.
std::unique_ptr<LevelObjectData> ReadRecord(const Json& element) {
    const FieldVisitor fields = FieldVisitor::Reading(element);
    // A tag counts only as the first member.
    std::string tag = LevelObjectData::kTag;
    // An element that opens with some other member keeps the default tag and becomes a plain
    // LevelObjectData.
    if (!element.empty() && element.begin().key() == "$type") ReadJson(element.front(), tag);

    std::unique_ptr<LevelObjectData> record = MakeRecord(tag);
    if (!record) throw JsonError(fmt::format("\"{}\" is not a record class", tag));
    VisitRecord(fields, *record);
    return record;
}

/// The root of a level text, with its records still as JSON.
struct Root {
    // The elements stay unparsed here so that a bad one fails in ReadRecord, where it can be
    // skipped, and not with the whole root.
    struct Objects {
        std::vector<Json> values;

        void Fields(FieldVisitor& fields) { RecordVisitor(fields, "List<LevelObjectData>")("$values", values); }
    };

    int level_id = 0;
    Objects allObjects;

    void Fields(FieldVisitor& fields) {
        RecordVisitor v(fields, "LevelJSONData");
        v("level_id", level_id);
        v("allObjects", allObjects);
        // Part of the format, and always null.
        for (const char* list :
             {"bonusGates", "platforms", "washingStations", "dirtAreas", "obstacles", "dirtEndings"}) {
            // Whatever a text holds under these names is read into a local and dropped.
            Json unused;
            v(list, unused);
        }
    }
};

}  // namespace

std::optional<LevelJSONData> ReadLevelText(std::string_view name, std::string_view text) {
    std::string error;
    const std::optional<Root> root = FromJsonText<Root>(text, &error);
    if (!root) {
        Log::Error("The level {} cannot be read: {}", name, error);
        return std::nullopt;
    }

    LevelJSONData level{root->level_id};
    for (std::size_t index = 0; index < root->allObjects.values.size(); ++index) {
        try {
            // The index in the log counts elements of the text. If element 1 of three is skipped,
            // element 2 ends up at position 1 of allObjects.
            level.allObjects.push_back(ReadRecord(root->allObjects.values[index]));
        } catch (const JsonError& fault) {
            Log::Error("Record {} of the level {} is skipped: {}", index, name, fault.what());
        }
    }
    // Without a single object there is no runway and no finish, only water.
    if (level.allObjects.empty()) {
        Log::Error("The level {} cannot be read: it lays no objects", name);
        return std::nullopt;
    }
    return level;
}

// Neither Save nor CanSerializeToJSON is called here: each record given is written with the values
// it holds at that moment.
std::string WriteLevelText(int levelId, std::span<LevelObjectData* const> records) {
    Root root{levelId};
    // Each record is written into the element just added, before the next emplace_back can move
    // the elements.
    for (LevelObjectData* record : records)
        VisitRecord(FieldVisitor::Writing(root.allObjects.values.emplace_back()), *record);
    return ToJsonText(root, 2) + "\n";
}

}  // namespace sudsway::level
