#pragma once

#include <optional>
#include <vector>

#include "level/format/level_object_data.h"

namespace sudsway::level {

/// What covers a bottle. Gates number the same covers differently.
enum class BottleDirtStyle { dirty, burning, frozen, rope, chain, foam };

struct WaterBottleValues {
    static constexpr const char* kTag = "WaterBottleData";

    BottleDirtStyle DirtStyle = BottleDirtStyle::dirty;
    /// The player's bucket capacity takes its place.
    float Capacity = 100;
    bool ShowTutorial = false;
    std::string tutorialText;
    /// The water that clears a whole cover.
    float DirtAmount = 100;
    // The shares of the cover and of the water that are there at the start.
    float CurrentDirtPercentage = 0;
    float CurrentFillPercentage = 0;
    bool Cracked = false;
    /// The level, 0..1, above which it leaks.
    float CrackHeight = 0;
    float CrackRotation = 0;
    bool HaveInsideBottle = false;
    Vec3 InsideBottleJumpOffset{0};

    void Fields(RecordVisitor& v);
};

class WaterBottleData;

/// One member of a turning group of bottles.
struct GroupedBottleData : WaterBottleValues {
    static constexpr const char* kTag = "GroupedBottleData";

    Vec3 Position{0}, Rotation{0}, Scale{0};

    GroupedBottleData& Convert(const WaterBottleData& record);
    void Fields(RecordVisitor& v);
};

class WaterBottleData final : public RecordOf<WaterBottleValues> {
public:
    bool IsGrouped() const;
    /// A group writes its members itself, and an inner bottle is made by its outer one.
    bool CanSerializeToJSON() const override;
    void Apply(const LevelObjectData& data) override;
    void Apply(const GroupedBottleData& entry);

private:
    friend class WaterBottleGroupData;
    bool IsInsideAnother() const;
};

struct WaterBottleGroupValues {
    static constexpr const char* kTag = "WaterBottleGroupData";

    std::optional<std::vector<GroupedBottleData>> bottles;
    /// Degrees a second about the group's own axes.
    Vec3 RotateSpeed{0};

    void Fields(RecordVisitor& v);
};

class WaterBottleGroupData final : public RecordOf<WaterBottleGroupValues> {
public:
    /// Fills `bottles` from the bottles below this node.
    void CollectMembers();
    void Save() override;
};

}  // namespace sudsway::level
