#pragma once

#include "core/remote_value.h"
#include "events/wheel/wheel_manager.h"
#include "sdk/params.h"

namespace sudsway::events {

/// The game as the wheel's host: it starts the wheel from its level on, pays the spins and reports them.
class WonderWheelHelper final : public Component, public IWonderWheelAPI {
public:
    /// Counted in completed levels.
    static constexpr core::RemoteInt WonderWheelStartLevel{"wonder_wheel_start_level", 2};

    Ref<WonderWheelManager> wonderWheelManager;
    Ref<Node> buttonHolder;
    /// Optional.
    Ref<Text> m_CurrencyText;

    void CheckAndInitialize();
    void UpdateCurrencyText();
    void OnGameLevelStarted();
    void OnGameLevelCompleted();

    void Play(HapticPatterns hapticPattern) override;
    void TrackWonderWheelSpinPointClaimed(int claimedValue) override;
    void TrackWonderWheelButtonTapped() override { SendVellumEvent("main_button_tapped"); }
    void TrackWonderWheelSpinTapped() override { SendVellumEvent("spin_button_tapped"); }
    void TrackWonderWheelPopupShown() override { SendVellumEvent("popup_shown"); }
    void TrackWonderWheelPopupClosed() override { SendVellumEvent("popup_closed"); }
    void TrackWonderWheelPopupContinuePressed() override { SendVellumEvent("popup_continue"); }

private:
    void Awake() override;
    void Start() override { CheckAndInitialize(); }

    /// The wheel opens its introduction as it starts, so a first start waits for the level's popups to be done.
    Sequence InitializeAfterPopups();
    void Initialize();

    static void SendVellumEvent(std::string_view eventName, const sdk::Params& parameters = {});

    bool isInitialized_ = false;
};

/// The wheel's videos, through AdsManager, which may spend a ticket instead.
class WonderWheelAdAdapter final : public Object, public IAdvertisementAPI {
public:
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(RewardCallback rewardCallback) override;
};

}  // namespace sudsway::events
