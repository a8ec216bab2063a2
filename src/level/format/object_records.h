/*
 * Declares the records of runway objects in two shapes. Those without fields of their own derive
 * from BareRecord, which supplies just the tag; the others keep their fields in a Values struct
 * that RecordOf joins to the common record. An alias is enough where copying the values and
 * placing the object is all there is to do, and a class is derived where Apply or Save must do
 * more. A class can be read from a level text only if MakeRecord lists it too.
 */
#pragma once

#include <optional>
#include <vector>

#include "level/format/level_object_data.h"

namespace sudsway::level {

// The records of everything on the runway but gates and bottles.

/// A record that has no fields of its own. `Self` gives the tag.
template <typename Self>
class BareRecord : public LevelObjectData {
public:
    // `Self` must declare its own kTag. Without one the name would resolve to the tag of
    // LevelObjectData, and the object would be written, and later read back, as a plain record.
    std::string_view tag() const override { return Self::kTag; }
};

// Fields, Apply and Save are those of LevelObjectData, so in a level text only the tag sets this
// record apart from a plain one. The same goes for the other bare records below.
struct PlatformMeshData final : BareRecord<PlatformMeshData> {
    static constexpr const char* kTag = "PlatformMeshData";
};

struct DirtEndingData final : BareRecord<DirtEndingData> {
    static constexpr const char* kTag = "DirtEndingData";
};

struct DirtAreaData final : BareRecord<DirtAreaData> {
    static constexpr const char* kTag = "DirtAreaData";
};

struct ObstacleData final : BareRecord<ObstacleData> {
    static constexpr const char* kTag = "ObstacleData";
};

struct LevelWallData final : BareRecord<LevelWallData> {
    static constexpr const char* kTag = "LevelWallData";
};

struct VacuumData final : BareRecord<VacuumData> {
    static constexpr const char* kTag = "VacuumData";
};

struct BalloonData final : BareRecord<BalloonData> {
    static constexpr const char* kTag = "BalloonData";
};

struct CannonData final : BareRecord<CannonData> {
    static constexpr const char* kTag = "CannonData";
};

struct WatermillData final : BareRecord<WatermillData> {
    static constexpr const char* kTag = "WatermillData";
};

struct PressureWashingStationValues {
    static constexpr const char* kTag = "PressureWashingStationData";

    // Stays the station's own flag: the inherited Apply copies it without making the text the
    // object's tutorial.
    bool ShowTutorial = false;
    // The key has a capital T, unlike the tutorialText of gates and bottles.
    std::string TutorialText;
    /// Of the tank, in pounds.
    float Capacity = 0;
    /// How far ahead of the station the stream is turned off.
    float WaterOffTriggerDistance = 0;

    void Fields(RecordVisitor& v);
};
using PressureWashingStationData = RecordOf<PressureWashingStationValues>;

struct CollectableMoneyStackValues {
    static constexpr const char* kTag = "CollectableMoneyStackData";

    // A whole number here, while gates, bottles and fans hold theirs as a float.
    int DirtAmount = 0;
    int BillObjectCount = 0;
    int MoneyPerObject = 0;
    bool ShowTutorial = false;
    std::string TutorialText;

    void Fields(RecordVisitor& v);
};

class CollectableMoneyStackData final : public RecordOf<CollectableMoneyStackValues> {
public:
    // Also makes the stack's tutorial the object's when ShowTutorial is set.
    void Apply(const LevelObjectData& data) override;
};

struct BreakableGlassValues {
    static constexpr const char* kTag = "BreakableGlassData";

    /// The water that breaks it.
    float Capacity = 50;
    float MoneyAmount = 50;

    void Fields(RecordVisitor& v);
};
using BreakableGlassData = RecordOf<BreakableGlassValues>;

struct SpeedZoneValues {
    static constexpr const char* kTag = "SpeedZoneData";

    float SpeedMultiplier = 0;

    void Fields(RecordVisitor& v);
};
using SpeedZoneData = RecordOf<SpeedZoneValues>;

// fire is 0 and ice is 1; a kind put in front of them would shift both values.
enum class TargetableObstacleObjectType { fire, ice };

struct TargetableObstacleValues {
    static constexpr const char* kTag = "TargetableObstacleData";

    /// The water that clears it.
    float Count = 0;
    TargetableObstacleObjectType ObstacleObjectType = TargetableObstacleObjectType::fire;

    void Fields(RecordVisitor& v);
};
using TargetableObstacleData = RecordOf<TargetableObstacleValues>;

struct FanValues {
    static constexpr const char* kTag = "FanData";

    float DirtAmount = 0;

    void Fields(RecordVisitor& v);
};
using FanData = RecordOf<FanValues>;

enum class GroundEffectType { electricity };

struct GroundEffectValues {
    static constexpr const char* kTag = "GroundEffectData";

    GroundEffectType effectType = GroundEffectType::electricity;

    void Fields(RecordVisitor& v);
};
using GroundEffectData = RecordOf<GroundEffectValues>;

struct OilThrowerValues {
    static constexpr const char* kTag = "OilThrowerData";

    /// 1 to 8.
    float oilThrowRange = 1;

    void Fields(RecordVisitor& v);
};
using OilThrowerData = RecordOf<OilThrowerValues>;

// The two ends are kept apart from the object's own Position and Rotation, so changing those in a
// record does not move the ends.
struct PortalValues {
    static constexpr const char* kTag = "PortalData";

    // In the world.
    Vec3 PortalEnterPosition{0}, PortalEnterRotation{0};
    Vec3 PortalExitPosition{0}, PortalExitRotation{0};

    void Fields(RecordVisitor& v);
};

class PortalData final : public RecordOf<PortalValues> {
public:
    // Apply and Save use both without a test, so they must be set before either is called. A
    // record that only carries values from a file needs neither.
    Ref<Node> entrancePart, exitPart;

    /// Also puts the two parts in their places.
    void Apply(const LevelObjectData& data) override;
    // Takes the places of both parts into the record, and then the object's own.
    void Save() override;
};

struct ShowerValues {
    static constexpr const char* kTag = "ShowerData";

    /// In the world: the shower head, and where its water enters.
    Vec3 ropeStartPos{0}, ropeEndPos{0};

    void Fields(RecordVisitor& v);
};

class ShowerData final : public RecordOf<ShowerValues> {
public:
    // Must be set before Apply or Save, as with the portal's parts.
    Ref<Node> headPart, entryPart;

    /// Also puts the two parts in their places.
    void Apply(const LevelObjectData& data) override;
    // Takes both positions from the parts, so a part moved in the scene is written where it now
    // stands.
    void Save() override;
};

// The list may be absent or empty, and the two differ: it is absent if none was read or saved, and
// empty if a save found arms but no active one.
struct WaterSplitterValues {
    static constexpr const char* kTag = "WaterSplitterData";

    /// Each arm's turn about the vertical.
    std::optional<std::vector<float>> SplitterAngleList;

    void Fields(RecordVisitor& v);
};

// Apply is the inherited one: it copies the angles into the record and turns no arm.
class WaterSplitterData final : public RecordOf<WaterSplitterValues> {
public:
    /// The active ones count.
    std::vector<Ref<Node>> armParts;

    // Rebuilds the angles from the active arms. With no armParts the list stays as it was read.
    void Save() override;
};

}  // namespace sudsway::level
