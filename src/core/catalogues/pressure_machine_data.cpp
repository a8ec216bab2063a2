/*
 * Finds a washer tier either by its own level or by the power reached during a level. Both
 * searches fall back to the last tier, so the list must not be empty.
 */
#include "core/catalogues/pressure_machine_data.h"

namespace sudsway::core {

const PressureMachineData& PressureMachineDataListSO::GetDataByLevel(int level) const {
    const auto tier = std::ranges::find(pressureMachineDataList_, level, &PressureMachineData::level);
    return tier == pressureMachineDataList_.end() ? pressureMachineDataList_.back() : *tier;
}

const Sprite& PressureMachineDataListSO::GetPressureMachineSpriteByLevel(int level) const {
    const PressureMachineData& tier = GetDataByLevel(level);
    return tier.useAlternateSprite ? tier.ui_alternate_sprite : tier.ui_sprite;
}

const PressureMachineData& PressureMachineDataListSO::GetWasherByPower(int power) const {
    const PressureMachineData* best = nullptr;
    for (const PressureMachineData& tier : pressureMachineDataList_) {
        // The tiers needn't be sorted by power. With requirements 0, 10, 10 and 20, a power of 15
        // picks the third tier, because >= lets a later equal replace an earlier one.
        if (tier.RequiredPowerLevel <= power && (!best || tier.RequiredPowerLevel >= best->RequiredPowerLevel))
            best = &tier;
    }
    return best ? *best : pressureMachineDataList_.back();
}

}  // namespace sudsway::core
