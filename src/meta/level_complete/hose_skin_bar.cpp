/*
 * Fills a picture of the next hose a step at a time as levels are completed, and offers that hose
 * when it reaches 100. Progress saves the new value and counts up to it through DisplayProgress;
 * Complete then moves the bar aside, opens a due offer and calls the stored callback. They share
 * the saved HoseSkinProgress, which an upgrade sets back to 0.
 */
#include "meta/level_complete/hose_skin_bar.h"

#include <fmt/core.h>

#include "core/popups/popup_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/offers/equipment_offers.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;
using core::RemoteVariables;

constexpr int kFull = 100;
constexpr float kCountSeconds = 1;
constexpr float kMoveSeconds = 0.6f;
constexpr float kFinalScale = 0.4f;

/// A double, so that no remote or saved number overflows in a sum with it.
double StepPerLevel() {
    // The division is of whole numbers: a frequency of 4 gives 25, and 3 gives 33. With 0 the step
    // is 0 and the bar stands still.
    const int levels = RemoteVariables::hose_unlock_frequency();
    return levels == 0 ? 0 : kFull / levels;
}

void OfferHose() {
    if (RemoteVariables::display_hose_progress_after_reject()) {
        // A declined hose comes up again after that many levels.
        const double setback = RemoteVariables::same_hose_reoffer_frequency() * StepPerLevel();
        // Saved before the popup opens, so that accepting the hose can still overwrite it with 0.
        // With steps of 25 and a reoffer frequency of 2, progress falls to 50 and is full again
        // two levels later.
        PlayerData::HoseSkinProgress.Set(TruncateToInt(kFull - setback));
    }
    core::PopupManager::instance->ShowUpgradeHosePopup();
}

}  // namespace

bool HoseSkinBar::HasNextHose() const {
    return PlayerData::HoseSkinLevel() < hoses->Count() - 1;
}

void HoseSkinBar::Start() {
    if (HasNextHose()) {
        imgProgress->sprite = UpgradeHosePopup::instance->GetHoseUI(PlayerData::HoseSkinLevel() + 1).sprite;
        imgProgressBackground->sprite = imgProgress->sprite;
    }
    HoseUpgrade::OnUpgraded.Subscribe(this, [] { PlayerData::HoseSkinProgress.Set(0); });
    DisplayProgress(PlayerData::HoseSkinProgress());
}

void HoseSkinBar::DisplayProgress(int progress) {
    // Falling back after an offer can take the saved progress below 0.
    const int shown = Clamp(progress, 0, kFull);
    imgProgress->fillAmount = static_cast<float>(shown) / kFull;
    txtProgress->text = fmt::format("{}%", shown);
}

void HoseSkinBar::Progress(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    const int before = PlayerData::HoseSkinProgress();
    const int after = Clamp(TruncateToInt(before + StepPerLevel()), 0, kFull);
    PlayerData::HoseSkinProgress.Set(after);
    // If a declined offer left the bar at 100, there is nothing to count, and Complete offers the
    // hose again at once.
    if (after == before) return Complete();

    const auto show = [this](float progress) { DisplayProgress(RoundToInt(progress)); };
    TweenFloat(*this, static_cast<float>(before), static_cast<float>(after), kCountSeconds, show)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] { Complete(); });
}

void HoseSkinBar::Complete() {
    TweenLocalMove(node(), finalPosition->localPosition(), kMoveSeconds).SetEase(Ease::InOutSine);
    TweenScale(node(), kFinalScale, kMoveSeconds).SetEase(Ease::InOutSine);

    if (PlayerData::HoseSkinProgress() == kFull) OfferHose();
    // Emptied before the call, so that a second Complete does not run the same callback again.
    if (const auto onComplete = std::exchange(onComplete_, nullptr)) onComplete();
}

}  // namespace sudsway::meta
