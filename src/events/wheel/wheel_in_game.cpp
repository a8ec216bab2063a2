/*
 * Runs the wheel inside the game. CheckAndInitialize decides from the configuration, the level and
 * the saved introduction whether the wheel starts now, after the popups, or not yet. Once it has
 * started, level events just hide and show its button. Claims come back here to be paid as money,
 * and video requests go through the adapter to AdsManager.
 */
#include "events/wheel/wheel_in_game.h"

#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "ads/mediation/tb_advertisement_manager.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_data.h"
#include "platform/math.h"
#include "platform/text/numbers.h"
#include "sdk/vellum.h"

namespace sudsway::events {

using ads::AdsManager;
using core::PlayerData;

namespace {

constexpr std::string_view kAwaitPopups = "AwaitPopups";

}  // namespace

void WonderWheelHelper::Awake() {
    core::GameManager::OnLevelStarted.SubscribeWhileEnabled(this, &WonderWheelHelper::OnGameLevelStarted);
    PlayerData::Money().OnChanged.SubscribeWhileEnabled(this, &WonderWheelHelper::UpdateCurrencyText);
}

void WonderWheelHelper::CheckAndInitialize() {
    if (!WonderWheelManager::IsWonderWheelActive()) {
        buttonHolder->SetActive(false);
        node().SetActive(false);
    } else if (isInitialized_) {
        // Only the holder is shown again; a second Initialize would subscribe the wheel's handlers
        // twice.
        buttonHolder->SetActive(true);
    } else if (PlayerData::CurrentLevel() >= WonderWheelStartLevel()) {
        if (WonderWheelPrefsManager::ShownIntroduction()) {
            Initialize();
        } else {
            StartSequence(kAwaitPopups, InitializeAfterPopups());
        }
    } else {
        buttonHolder->SetActive(false);
    }
}

Sequence WonderWheelHelper::InitializeAfterPopups() {
    using core::PopupManager;
    // A scene without a PopupManager has nothing to wait for and passes at once.
    co_await Until([] { return !PopupManager::instance || PopupManager::instance->hasRunDry(); });
    Initialize();
}

void WonderWheelHelper::Initialize() {
    wonderWheelManager->Initialize(*this, std::make_shared<WonderWheelAdAdapter>());
    // The manager's own setup still runs over the next frames; the flag just prevents a second
    // start.
    isInitialized_ = true;
    UpdateCurrencyText();
}

// If the wait for popups is stopped here, isInitialized_ is still false, so a later
// CheckAndInitialize can begin it again.
void WonderWheelHelper::OnGameLevelStarted() {
    // Introduced over the run, the wheel would hide the runway; the next level's menu brings it.
    StopSequence(kAwaitPopups);
    buttonHolder->SetActive(false);
}

void WonderWheelHelper::UpdateCurrencyText() {
    // The fraction is cut off, not rounded: 1999.9 counts as 1999.
    if (m_CurrencyText) m_CurrencyText->text = FormatThousands(TruncateToInt64(PlayerData::Money().Value()));
}

void WonderWheelHelper::OnGameLevelCompleted() {
    if (isInitialized_ && WonderWheelManager::IsWonderWheelActive()) buttonHolder->SetActive(true);
}

// The requested pattern is ignored, so light, soft and medium impacts all feel the same.
void WonderWheelHelper::Play(HapticPatterns) {
    core::CustomHapticManager::PlayBasic();
}

void WonderWheelHelper::TrackWonderWheelSpinPointClaimed(int claimedValue) {
    PlayerData::AddMoney(static_cast<float>(claimedValue), "wonder_wheel");

    // SpinWheel raises the count before the spin is paid, so the third spin of a day reports 3
    // below.
    const int limit = WonderWheelManager::Config().DailySpinLimit;
    sdk::Params parameters;
    parameters.Set("reward_amount", claimedValue).Set("daily_limit", limit);
    // Despite its name, the publisher reads this as the spins used today.
    if (limit != 0) parameters.Set("remaining_limit", WonderWheelPrefsManager::DailySpinCount());
    SendVellumEvent("reward_claimed", parameters);
}

void WonderWheelHelper::SendVellumEvent(std::string_view eventName, const sdk::Params& parameters) {
    // "popup_shown" goes out as "wonder_wheel_popup_shown".
    sdk::Vellum::Event(fmt::format("wonder_wheel_{}", eventName), PlayerData::LevelNumber(), parameters);
}

bool WonderWheelAdAdapter::IsRewardedVideoAvailable() {
    return AdsManager::instance && AdsManager::isRewardedAvailable() &&
           ads::TBAdvertisementManager::Instance().isMediationInitialized();
}

void WonderWheelAdAdapter::ShowRewardedVideo(RewardCallback rewardCallback) {
    using enum ads::TBRewardedAdResult;
    // Availability is asked again because it may have changed since the caller's check. The
    // callback still gets its answer, here before this method returns.
    if (!AdsManager::instance || !AdsManager::isRewardedAvailable()) return rewardCallback(Failed);
    AdsManager::ShowRewarded(
        this, [rewardCallback](bool granted) { rewardCallback(granted ? Finished : Failed); },
        ads::RewardedAdCategory::Other, "wonder_wheel");
}

}  // namespace sudsway::events
