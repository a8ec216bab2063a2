#pragma once

#include <optional>
#include <vector>

#include "level/format/level_object_data.h"

namespace sudsway::level {

/// What covers a gate. Bottles number the same covers differently.
enum class GateStyle { dirty, burning, foam, frozen, filled, rope, chain };

struct BonusGateValues {
    static constexpr const char* kTag = "BonusGateData";

    level::GateStyle GateStyle = level::GateStyle::dirty;
    /// The water that clears a whole cover.
    float DirtAmount = 0;
    /// The share of the cover that is there at the start.
    float CurrentDirtPercentage = 0;
    bool ShowTutorial = false;
    std::string tutorialText;
    /// Set when the gate starts.
    bool HideBonus = false;
    std::shared_ptr<level::BonusData> BonusData;
    float GateWidth = 3;

    void Fields(RecordVisitor& v);
};

class BonusGateData;

/// One member of a turning group of gates.
struct GroupedBonusGateData : BonusGateValues {
    static constexpr const char* kTag = "GroupedBonusGateData";

    Vec3 Position{0}, Rotation{0}, Scale{0};

    GroupedBonusGateData& Convert(const BonusGateData& record);
    void Fields(RecordVisitor& v);
};

class BonusGateData final : public RecordOf<BonusGateValues> {
public:
    bool IsGrouped() const;
    /// A group writes its members itself.
    bool CanSerializeToJSON() const override { return !IsGrouped(); }
    void Apply(const LevelObjectData& data) override;
    void Apply(const GroupedBonusGateData& entry);
};

struct BonusGateGroupValues {
    static constexpr const char* kTag = "BonusGateGroupData";

    std::optional<std::vector<GroupedBonusGateData>> gates;
    /// Degrees a second about the group's own axes.
    Vec3 RotateSpeed{0};

    void Fields(RecordVisitor& v);
};

class BonusGateGroupData final : public RecordOf<BonusGateGroupValues> {
public:
    /// Fills `gates` from the gates below this node.
    void CollectMembers();
    void Save() override;
};

}  // namespace sudsway::level
