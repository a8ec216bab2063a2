#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/sprite.h"

namespace sudsway::core {

/// One tier of pressure washer.
struct PressureMachineData {
    int level = 0;
    /// The lowest in-level power at which this tier is used.
    int RequiredPowerLevel = 0;
    /// The working washer, and its bare model for the station.
    Template washerObject, washerMeshObject;
    Sprite ui_sprite, ui_alternate_sprite;
    bool useAlternateSprite = false;
};

/// The washer tiers. A level that has none gives the last.
class PressureMachineDataListSO {
public:
    /// At least one.
    explicit PressureMachineDataListSO(std::vector<PressureMachineData> tiers)
        : pressureMachineDataList_(std::move(tiers)) {}

    int WasherCount() const { return static_cast<int>(pressureMachineDataList_.size()); }
    const PressureMachineData& GetDataByLevel(int level) const;
    const Sprite& GetPressureMachineSpriteByLevel(int level) const;
    const Template& GetWasherByLevel(int level) const { return GetDataByLevel(level).washerObject; }
    const Template& GetWasherMeshByLevel(int level) const { return GetDataByLevel(level).washerMeshObject; }
    /// The most demanding tier that `power` reaches, the later among equals; the last tier when it reaches none.
    const PressureMachineData& GetWasherByPower(int power) const;

private:
    std::vector<PressureMachineData> pressureMachineDataList_;
};

}  // namespace sudsway::core
