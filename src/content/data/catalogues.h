#pragma once

#include "core/catalogues/gate_data.h"
#include "core/catalogues/hose_data.h"
#include "core/catalogues/liquid_color_data.h"
#include "core/catalogues/pressure_machine_data.h"
#include "meta/rewards/currency_visual_data.h"
#include "meta/upgrades/upgrade_tracks.h"

namespace sudsway::content {

// The catalogues of the app run: the numbers of assets/data joined with their pictures and templates. Each is read
// on first use and outlives every scene, so components may keep a plain pointer to it.

core::HoseDataListSO& Hoses();
core::LiquidColorDataListSO& LiquidColors();
core::PressureMachineDataListSO& Washers();
core::GateData& UpgradeGate(core::GateType type);
meta::UpgradeTracks& Upgrades();
meta::CurrencyVisualDatas RewardIcons();

}  // namespace sudsway::content
