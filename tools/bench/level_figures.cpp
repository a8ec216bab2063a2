/*
 * Plays the campaign in one session and notes how each level went. A level's meter must exist
 * before the level is played: it counts the upgrades at construction, takes time, tiers and
 * earnings from the game's events, and reads the rest once the level is over.
 */
#include "bench/level_figures.h"

#include "bench/bench.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/ending/best_distance.h"
#include "level/station/pressure_washing_station.h"
#include "platform/scene/time.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "runner/player/player_controller.h"

namespace sudsway::bench {
namespace {

using core::PlayerData;

int UpgradeLevels() {
    return PlayerData::PowerUpgradeLevel() + PlayerData::WidthUpgradeLevel() + PlayerData::RateUpgradeLevel() +
           PlayerData::IncomeUpgradeLevel();
}

/// Watches one level, from its menu on.
class LevelMeter final : public Object {
public:
    LevelMeter() {
        core::GameManager::OnLevelStarted.Subscribe(this, [this] {
            startTime_ = Time::Now();
            // Levels owned at the start less those owned on the menu: 7 before and 9 now make 2
            // bought.
            figures_.upgrades = UpgradeLevels() - upgradesBefore_;
        });
        runner::PlayerController::OnEndingStarted.Subscribe(this, [this] {
            // Stays 0 if the ending never starts.
            figures_.seconds = Time::Now() - startTime_;
            figures_.tiersGained =
                *level::PressureWashingStation::CurrentLevelMaxReachedWasher - PlayerData::PressureWasherUpgradeLevel();
        });
        core::GameManager::OnLevelCompleted.Subscribe(this,
                                                      [this] { figures_.earned = *PlayerData::LevelEarnedMoney; });
    }

    LevelFigures Finish() {
        figures_.bestDistance = level::BestDistanceMarker::HighScoreRange();
        figures_.carsWashed = PlayerData::WashedCarCount();
        figures_.carWashOn = core::RemoteVariables::car_wash_active();
        return figures_;
    }

private:
    LevelFigures figures_;
    double startTime_ = 0;
    // Set before the constructor's body runs, so it holds the count from before any purchase in
    // this menu.
    int upgradesBefore_ = UpgradeLevels();
};

}  // namespace

CampaignFigures MeasureCampaign(playtest::Style style, std::uint64_t seed, RemoteValues values) {
    playtest::Session session({.seed = seed});
    // Comes before Boot, so that the game already starts without served values.
    if (values == RemoteValues::builtIn) session.publisher().Clear();
    session.Boot();
    CampaignFigures campaign;
    // The session is shared, so money, upgrades and washed cars carry over into the next level.
    for (int level = 0; level < kCampaignLevels; ++level) {
        LevelMeter meter;
        playtest::PlayLevels(session, 1, style);
        campaign.push_back(meter.Finish());
    }
    return campaign;
}

}  // namespace sudsway::bench
