#pragma once

#include <deque>

#include "core/popups/popup.h"

namespace sudsway::events {
class DailyLoginRewardManager;
class ProgressPopup;
}  // namespace sudsway::events

namespace sudsway::meta {
class UpgradeLiquidPopup;
class UpgradePressureCompletedPopup;
}  // namespace sudsway::meta

namespace sudsway::runner {
class DoubleWaterAbilityPopup;
}

namespace sudsway::core {

struct PressureMachineData;

/// Shows the popups that are due between a level's loading and its start, one at a time.
class PopupManager final : public Component {
public:
    static inline StaticRef<PopupManager> instance;

    Ref<runner::DoubleWaterAbilityPopup> abilityPopup, rainAbilityPopup;
    Ref<Popup> UpgradePressurePopup_, UpgradeHosePopup_, handSkinPopup, UpgradeCapacityPopup, doubleCPPopup;
    Ref<meta::UpgradePressureCompletedPopup> UpgradePressureCompletedPopup_;
    Ref<meta::UpgradeLiquidPopup> liquidPopup;
    Ref<events::ProgressPopup> battlePassPopup;
    Ref<Popup> leaderboardPopup;
    /// Optional. Its turn comes when the queue has run dry.
    Ref<events::DailyLoginRewardManager> dailyLoginRewardManager;

    /// Whether the level about to be played is `firstLevel`, or a multiple of `frequency` after it.
    static bool IsDue(int firstLevel, int frequency);

    bool hasQueuedPopups() const { return !PopupQueue_.empty(); }
    /// Whether this level load's queue has shown all it had and none of its popups is still open.
    bool hasRunDry() const { return ranDry_; }

    /// Puts the new washer's confirmation ahead of whatever waits.
    void OnUpgradePressureSuccess(const PressureMachineData& data);
    /// At once, in place of whatever waits.
    void ShowUpgradeHosePopup();
    /// Puts the battle pass ahead of whatever waits.
    void ShowBattlepassAfterOffer();
    /// After whatever waits.
    void ShowLeaderboard();

private:
    void Awake() override;

    void OnLevelLoaded();
    void OnLevelStarted();
    void QueueAbilityUnlocks();
    void QueueUpgradeOffers();
    void QueueBattlePass();
    void QueueLeaderboardTutorial();
    void QueueLeaderboard();
    void QueueDoubleCleanPoints();
    void TryInitDailyLogin();

    void ShowNext();
    Sequence ShowNextCor();

    /// Head first.
    std::deque<Ref<Popup>> PopupQueue_;
    bool dailyLoginInitCalled_ = false;
    bool levelLoaded_ = false;
    bool ranDry_ = false;
};

}  // namespace sudsway::core
