#pragma once

#include <deque>

#include "core/popups/popup.h"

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

    /// Whether the level about to be played is `firstLevel`, or a multiple of `frequency` after it.
    static bool IsDue(int firstLevel, int frequency);

    bool hasQueuedPopups() const { return !PopupQueue_.empty(); }

    /// Puts the new washer's confirmation ahead of whatever waits.
    void OnUpgradePressureSuccess(const PressureMachineData& data);
    /// At once, in place of whatever waits.
    void ShowUpgradeHosePopup();

private:
    void Awake() override;

    void OnLevelLoaded();
    void OnLevelStarted();
    void QueueAbilityUnlocks();
    void QueueUpgradeOffers();
    void QueueDoubleCleanPoints();

    void ShowNext();
    Sequence ShowNextCor();

    /// Head first.
    std::deque<Ref<Popup>> PopupQueue_;
};

}  // namespace sudsway::core
