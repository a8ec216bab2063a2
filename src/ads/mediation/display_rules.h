#pragma once

#include <string>

namespace sudsway::ads {

enum class AdShowResult {
    Allowed,
    AdFreePeriod,
    TimerCooldown,
    LevelNotReached,
    LevelFrequency,
    FirstDelayLock,
    BannerDelayLock,
    InterstitialDisabled,
    BannerDisabled,
};

/// Holds something back until the player has spent a while in the app, over all runs. It counts in whole seconds.
class FirstDelay {
public:
    void Start(int seconds);

    bool isLocked() const;
    int remainingSeconds() const;

private:
    int ticks() const;

    int secondsAtStart_ = 0;
    double startedAt_ = 0;
};

/// The publisher's own rules for interstitials. They advise a host that asks; showing one does not consult them.
class InterstitialRules {
public:
    /// Only the first call counts.
    void Initialize();

    AdShowResult ShouldShowInterstitial(bool isAdFreeDay) const;
    bool IsTimerReady(double realTimeSinceStartup) const;

    void OnInterstitialShown();
    void OnRewardedClosed();

private:
    AdShowResult Decide(bool isAdFreeDay) const;

    bool rulesInitialized_ = false;
    bool isInterstitialEnabled_ = false;
    int interstitialDisplayInterval_ = 0;
    int firstLevelToDisplay_ = 0;
    int levelFrequency_ = 0;
    std::string interShowLogic_ = "unknown";
    int firstInterDisplayTimeAfterStart_ = 0;
    bool rewardedResetsInterTimer_ = false;
    bool rewardedResetsInterLevelFrequency_ = false;
    FirstDelay firstInterstitialDelay_;

    // Seconds since the app started; 0 for never.
    double lastTimeAdDisplayed_ = 0;
    double lastTimeRewardedDisplayed_ = 0;
    int lastLevelAdDisplayed_ = 0;
};

/// Likewise for the banner.
class BannerRules {
public:
    void Initialize();
    AdShowResult ShouldShowBanner(bool isAdFreeDay) const;

private:
    bool bannerRulesInitialized_ = false;
    bool isBannerEnabled_ = false;
    FirstDelay firstBannerDelay_;
};

}  // namespace sudsway::ads
