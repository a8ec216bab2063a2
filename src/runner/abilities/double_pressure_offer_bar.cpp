/*
 * Ties one timed offer to the dirt area. When the water goes off, the bar appears with either the
 * free button or the video button, and it leaves when its timer runs out, a use begins or the dirt
 * is done. Both buttons end in the same ability call; the video path only gets there if the video
 * was watched.
 */
#include "runner/abilities/double_pressure_offer_bar.h"

#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/scene/timer.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

constexpr std::string_view kPlacement = "double_pressure_washer";
constexpr float kFadeSeconds = 0.2f;
constexpr float kPunch = 0.01f, kPunchSeconds = 0.3f;

}  // namespace

// With 3 free uses set remotely and 2 spent, 3 > 2 still offers one; after the third, 3 > 3 is
// false and the video button takes over.
bool DoublePressureOfferBar::FreeAvailable() {
    return core::RemoteVariables::double_pressure_free_count() > FreeUsedAmount();
}

// Below the first level the bar returns before subscribing, so no event can bring it up.
void DoublePressureOfferBar::Start() {
    if (core::PlayerData::LevelNumber() < core::RemoteVariables::double_pressure_first_level()) {
        node().SetActive(false);
        return;
    }
    PlayerController::OnWaterOffTriggerHit.Subscribe(this, &DoublePressureOfferBar::Show);
    PlayerController::OnDirtAreaCompleted.Subscribe(this, [this] {
        abilityData->Stop();
        // With the dirt behind, the offer would only waste a free use or a video.
        Hide();
    });
    btnUse->OnClick.Subscribe(this, &DoublePressureOfferBar::Use);
    btnFreeUse->OnClick.Subscribe(this, &DoublePressureOfferBar::UseFree);
}

void DoublePressureOfferBar::Show() {
    btnUse->node().SetActive(!FreeAvailable());
    btnFreeUse->node().SetActive(FreeAvailable());
    layout->SetInteractive(true);
    TweenFade(*layout, 1, kFadeSeconds).SetEase(Ease::InOutSine);
    TweenPunchScale(layout->node(), Vec3{kPunch}, kPunchSeconds, 1, 1);
    const auto showTimeLeft = [this](float elapsed) { timerProgressBar->fillAmount = 1 - elapsed / showDuration; };
    StartTimer(
        *this, showDuration, [this] { Hide(); }, showTimeLeft);
}

void DoublePressureOfferBar::UseFree() {
    FreeUsedAmount.Add(1);
    abilityData->Use();
    Hide();
}

void DoublePressureOfferBar::Use() {
    // The exchange lets one tap through and drops further ones until OnVideoEnded makes the button
    // interactable again.
    if (!std::exchange(btnUse->interactable, false)) return;
    ads::AdsManager::ShowRewarded(this, &DoublePressureOfferBar::OnVideoEnded, ads::RewardedAdCategory::Booster,
                                  kPlacement);
}

void DoublePressureOfferBar::OnVideoEnded(bool watched) {
    // Restored before the result is checked, so an unwatched video leaves the offer open for
    // another try.
    btnUse->interactable = true;
    if (!watched) return;
    core::AnalyticsExtension::LogRVWatched(kPlacement);
    abilityData->Use();
    Hide();
}

void DoublePressureOfferBar::Hide() {
    // A fade-in still running would raise the alpha again after it is set to 0.
    KillTweens(*layout);
    layout->SetInteractive(false);
    layout->alpha = 0;
}

}  // namespace sudsway::runner
