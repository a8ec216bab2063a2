/*
 * Ties each track to its saved level and to the static event of its class. Upgrades and downgrades
 * of a levelled track both pass through Change, which saves, reprices and then announces. The hand
 * skin has nothing to save and goes straight to the announcement.
 */
#include "meta/upgrades/upgrade_tracks.h"

#include "core/save/player_data.h"
#include "platform/text/json_record.h"
#include "sdk/vellum_log.h"

namespace sudsway::meta {

using core::PlayerData;

void LevelledUpgrade::Initialize() {
    SetTotalPrice(saved_());
    Level = saved_();
}

void LevelledUpgrade::Upgrade(int levelCount) {
    Change(levelCount);
}

void LevelledUpgrade::Downgrade() {
    if (saved_() > 0) Change(-1);
}

// The order matters: listeners to either event already find the new Level and price. A downgrade
// raises the same two events, so they mean a change and not always a gain.
void LevelledUpgrade::Change(int levelCount) {
    saved_.Add(levelCount);
    Initialize();
    OnUpgrade.Raise();
    upgraded_.Raise();
}

// In each constructor OnUpgraded is the static of that very class, which hides those of its
// siblings.
PowerUpgrade::PowerUpgrade() : LevelledUpgrade(PlayerData::PowerUpgradeLevel, OnUpgraded) {}
SizeUpgrade::SizeUpgrade() : LevelledUpgrade(PlayerData::WidthUpgradeLevel, OnUpgraded) {}
RateUpgrade::RateUpgrade() : LevelledUpgrade(PlayerData::RateUpgradeLevel, OnUpgraded) {}
IncomeUpgrade::IncomeUpgrade() : LevelledUpgrade(PlayerData::IncomeUpgradeLevel, OnUpgraded) {}
HoseUpgrade::HoseUpgrade() : LevelledUpgrade(PlayerData::HoseSkinLevel, OnUpgraded) {}
PressureWasherUpgrade::PressureWasherUpgrade() : LevelledUpgrade(PlayerData::PressureWasherUpgradeLevel, OnUpgraded) {}
BucketUpgrade::BucketUpgrade() : LevelledUpgrade(PlayerData::BucketUpgradeLevel, OnUpgraded) {}
LiquidColorUpgrade::LiquidColorUpgrade() : LevelledUpgrade(PlayerData::LiquidColorUpgradeLevel, OnUpgraded) {}

void HoseUpgrade::Upgrade(int levelCount) {
    sdk::VellumLog::LogError("HoseUpgrade", "Hose upgraded");
    LevelledUpgrade::Upgrade(levelCount);
}

void HandSkinUpgrade::Upgrade(int levelCount) {
    // The base raises only the track's own OnUpgrade, so the class's event follows separately.
    UpgradeData::Upgrade(levelCount);
    OnUpgraded.Raise();
}

void UpgradeTracks::Fields(FieldVisitor& v) {
    v("power", power);
    v("size", size);
    v("rate", rate);
    v("income", income);
    v("hose", hose);
    v("pressureWasher", pressureWasher);
    v("bucket", bucket);
    v("liquidColor", liquidColor);
    v("handSkin", handSkin);
}

}  // namespace sudsway::meta
