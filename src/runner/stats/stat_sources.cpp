/*
 * Supplies the worth and damping numbers of the sources behind the stream's stats. PowerValue
 * passes the source itself to a shared calculation and adds the default on top. The families
 * differ in where the count lives: counted sources hold it in memory, battle-pass sources also
 * store it in PrefsStore, and upgrades read a saved level.
 */
#include "runner/stats/stat_sources.h"

#include "core/extensions.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/storage/prefs_store.h"

namespace sudsway::runner {
namespace {

using core::PlayerData;
using core::RemoteVariables;

constexpr float kPowerWorth = 0.1f, kSpeedWorth = 0.04f, kRangeWorth = 0.1f;
/// A step or a count that no run reaches.
constexpr int kNever = 99999;

}  // namespace

float StatSource::PowerValue() const {
    return core::Extensions::CalculateBonusFromCollectedAmount(*this) + defaultValue_;
}

CountedSource::CountedSource(float worth, float defaultValue, bool resets)
    : StatSource(worth, defaultValue), resets_(resets) {
    // Reset goes through the virtual setter, so a battle-pass source that resets also saves its 0.
    if (resets) core::GameManager::OnLoadingNextLevel.Subscribe(this, &CountedSource::Reset);
}

void CountedSource::SetCollectedCount(float count) {
    // A NaN or infinite count is dropped and the old one kept. Collect adds to the present count,
    // so a NaN let in once would stay.
    if (std::isfinite(count)) count_ = count;
}

float HoseSource::DiminishingStep() const {
    return kNever;
}
float HoseSource::BonusMultiplier() const {
    return RemoteVariables::hose_power_multiplier() * worth();
}

float GateSource::DiminishingStep() const {
    return RemoteVariables::gate_bonus_diminishing_step();
}
float GateSource::DiminishingMultiplier() const {
    return RemoteVariables::gate_bonus_diminishing_multiplier();
}
int GateSource::MaxDiminishingCount() const {
    // The number of damped steps has no practical cap, unlike that of upgrades.
    return kNever;
}

float UpgradeSource::DiminishingStep() const {
    return static_cast<float>(RemoteVariables::upgrade_power_diminishing_step());
}
float UpgradeSource::DiminishingMultiplier() const {
    return RemoteVariables::upgrade_power_diminishing_multiplier();
}
int UpgradeSource::MaxDiminishingCount() const {
    return RemoteVariables::upgrade_power_diminish_count();
}
float UpgradeSource::BonusMultiplier() const {
    return RemoteVariables::upgrade_power_multiplier() * worth();
}

BattlePassSource::BattlePassSource(std::string_view key, float worth, bool resets)
    : HoseSource(worth, 0, resets), id(key) {
    // The base setter is named on purpose: this class's own would write the value straight back to
    // the store. A stored value that is not finite leaves the count at 0.
    CountedSource::SetCollectedCount(PrefsStore::GetFloat(id));
    core::GameManager::OnSaveApp.Subscribe(this, &BattlePassSource::Save);
}

void BattlePassSource::SetCollectedCount(float count) {
    CountedSource::SetCollectedCount(count);
    // Saved with the tier that granted it, so that a crash cannot part the two.
    Save();
}

void BattlePassSource::Save() const {
    PrefsStore::SetFloat(id, CollectedCount());
}

// Gates and battle-pass rewards share the hose's worths, so one unit counts the same before
// multipliers and damping. With a count of 0 the hose still gives 10 power and 1 speed. The
// battle-pass range is the one counted source here that keeps its count from level to level.
StatSources::StatSources()
    : hosePower(kPowerWorth, 10),
      hoseSpeed(kSpeedWorth, 1),
      hoseRange(kRangeWorth, 0),
      gatePower(kPowerWorth),
      gateSpeed(kSpeedWorth),
      gateRange(kRangeWorth),
      upgradePower(0.18f, PlayerData::PowerUpgradeLevel),
      upgradeSpeed(0.042f, PlayerData::RateUpgradeLevel),
      upgradeRange(0.09f, PlayerData::WidthUpgradeLevel),
      battlePassPower("BattlePassPowerData", kPowerWorth, true),
      battlePassSpeed("BattlePassSpeedData", kSpeedWorth, true),
      battlePassRange("BattlePassRangeData", kRangeWorth, false) {}

}  // namespace sudsway::runner
