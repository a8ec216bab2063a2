#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/text/date_time.h"

namespace sudsway::events {

/// The seven-day calendar. Each server day on which the game is opened adds to a streak, and a missed one ends it.
class DailyLoginRewardManager final : public Component {
public:
    static constexpr std::string_view LastLoginDateKey = "LastLoginDate";
    static constexpr std::string_view CurrentDayKey = "CurrentRewardDay";
    static constexpr std::string_view RewardKeyFormat = "Day_{0}_reward";
    static constexpr int MaxDays = 7;
    /// What the slots and the buttons open to, and what the money does.
    static constexpr float kPartScale = 0.85f, kMoneyScale = 0.9f;

    static inline StaticRef<DailyLoginRewardManager> Instance;

    Ref<Node> mainPanel;
    float animationDuration = 0.3f;
    Ref<Node> header, rewardSlots, claimButton, closeButton, currentMoneyAmountObj;
    Ref<Image> baseBackgroundImage, backgroundIconImage, componentObj;
    Ref<Text> currentMoneyAmountText;

    Event<> OnRewardsReset, OnUIUpdateRequired;
    /// With today's day of the streak. Every day up to it pays, unless it has.
    Event<int> OnRewardCollected;

    // These two are read once per app run.
    static bool IsDailyLoginActive();
    /// The levels to complete before the calendar begins.
    static int DailyLoginLevelCooldown();
    /// From this many completed levels on, the calendar waits for the wheel to have been introduced.
    static int WonderWheelActiveLevel();

    static std::string GetRewardKey(int day);
    static bool IsRewardCollected(int day);

    /// Today's day of the streak, from 1; 0 until the server's date is known.
    int CurrentDay() const { return currentDay_; }
    bool HasClaimableReward() const;

    /// Counts today's login as soon as the server's date is known, and opens the panel if a reward waits.
    void InitDailyLoginReward();
    void CollectCurrentDayReward();
    void ClosePanel();
    void UpdateCurrentMoney();

private:
    /// Ahead of the wheel, which counts its introduction as shown while that is still on the screen.
    int executionOrder() const override { return -1; }
    void Awake() override;

    Sequence WaitForServerTime();
    void ProcessDailyLogin();
    void Save(DateTime today) const;
    void ResetToFirstDay(DateTime today);
    void ShowPanelIfClaimable();
    void NotifyUIUpdate() const { OnUIUpdateRequired.Raise(); }
    void NotifyReset() const { OnRewardsReset.Raise(); }

    void OpenPanel();
    void OpenPanelAnimation();
    void ClosePanelAnimation();
    void SetReceivesInput(bool receives);

    int currentDay_ = 0;
    /// Before this scene.
    bool wheelWasIntroduced_ = false;
};

}  // namespace sudsway::events
