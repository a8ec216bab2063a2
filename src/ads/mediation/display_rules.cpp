/*
 * Decides whether an interstitial or a banner may be shown now, and reports each answer as an
 * event with the values behind it. Initialize copies the remote settings once and starts the first
 * delay; until then both kinds count as disabled. The checks only read the rules' state, so asking
 * twice changes nothing in them. The host moves that state on through OnInterstitialShown and
 * OnRewardedClosed, which set the time and level that later checks measure from.
 */
#include "ads/mediation/display_rules.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/sdk_readings.h"
#include "platform/scene/time.h"
#include "sdk/sessions.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"

namespace sudsway::ads {
namespace {

using sdk::Params;

constexpr AdLog kInterstitialLog{"INTERSTITIAL-RULES"};
constexpr AdLog kBannerLog{"BANNER-RULES"};

Params ResultParams(AdShowResult result) {
    // The enum's numeric value is the index here, so the names have to stay in the order of
    // AdShowResult, and a new result needs its name in the same place.
    constexpr std::string_view kNames[] = {"Allowed",         "AdFreePeriod",         "TimerCooldown",
                                           "LevelNotReached", "LevelFrequency",       "FirstDelayLock",
                                           "BannerDelayLock", "InterstitialDisabled", "BannerDisabled"};
    Params parameters = Params::New().Set("result", kNames[static_cast<int>(result)]);
    if (result == AdShowResult::AdFreePeriod) {
        const DateTime installed = DateTime::FromUnixMilliseconds(sdk::VellumCore::Instance->firstInstallTime);
        parameters.Set("days_since_install", (DateTime::UtcNow() - installed).days());
        parameters.Set("ad_free_days", Remote().GetInt("ad_free_days", 1));
    }
    return parameters;
}

int SecondsSince(double time) {
    // A time of 0 means never. It gives -1, to tell it from the 0 of an ad less than a second old.
    return time > 0 ? TruncateToInt(Time::SinceStartup() - time) : -1;
}

}  // namespace

void FirstDelay::Start(int seconds) {
    // The session total is in milliseconds. With a delay of 1200 and 500 seconds already spent,
    // 700 are left; with 1300 spent the count is clamped to 0 and the lock never holds.
    const std::int64_t spent = sdk::VellumCore::Instance->sessions().TotalTimeSpent() / 1000;
    secondsAtStart_ = static_cast<int>(std::max<std::int64_t>(seconds - spent, 0));
    startedAt_ = Time::SinceStartup();
}

int FirstDelay::ticks() const {
    return FloorToInt(Time::SinceStartup() - startedAt_);
}

// The tick after the count has reached 0 lifts the lock.
bool FirstDelay::isLocked() const {
    // From 700, ticks 0 to 700 are locked and 701 is not, so remainingSeconds can give 0 while the
    // lock still holds. The test for 0 is needed because tick 0 would otherwise count as locked.
    return secondsAtStart_ > 0 && ticks() <= secondsAtStart_;
}

int FirstDelay::remainingSeconds() const {
    return std::max(secondsAtStart_ - ticks(), 0);
}

void InterstitialRules::Initialize() {
    // Later calls leave before anything is read, so they neither pick up changed remote values nor
    // start the delay again.
    if (std::exchange(rulesInitialized_, true)) return;
    kInterstitialLog("Initializing Interstitial Rules");
    const sdk::RemoteConfig& remote = Remote();
    interstitialDisplayInterval_ = remote.GetInt("corvex_ads_interstitial_display_interval", 60);
    firstLevelToDisplay_ = remote.GetInt("corvex_ads_interstitial_first_level_to_display", 15);
    levelFrequency_ = remote.GetInt("corvex_ads_interstitial_level_frequency", 2);
    interShowLogic_ = remote.Get("corvex_ads_display_logic", "level_based");
    firstInterDisplayTimeAfterStart_ = remote.GetInt("corvex_ads_interstitial_first_int_display_after_start", 90);
    isInterstitialEnabled_ = remote.GetBool("corvex_interstitial_enabled", true);
    rewardedResetsInterTimer_ = remote.GetBool("corvex_ads_rewarded_resets_interstitial_timer", true);
    rewardedResetsInterLevelFrequency_ =
        remote.GetBool("corvex_ads_rewarded_resets_interstitial_level_frequency", true);
    firstInterstitialDelay_.Start(remote.GetInt("corvex_ads_first_interstitial_delay", 0));
}

// The first rule to refuse gives the reported reason. IsTimerReady also refuses during the first
// delay, so the delay has to be tested before it, or the result would be TimerCooldown.
AdShowResult InterstitialRules::Decide(bool isAdFreeDay) const {
    if (!isInterstitialEnabled_) return AdShowResult::InterstitialDisabled;
    if (isAdFreeDay) return AdShowResult::AdFreePeriod;
    if (firstInterstitialDelay_.isLocked()) return AdShowResult::FirstDelayLock;
    if (!IsTimerReady(Time::SinceStartup())) return AdShowResult::TimerCooldown;
    if (interShowLogic_ != "level_based" && interShowLogic_ != "all") return AdShowResult::Allowed;

    const int level = MonitoredLevel();
    // With 15, level 15 is still refused and 16 is the first to pass. A negative setting turns the
    // rule off, as it does for the frequency.
    if (firstLevelToDisplay_ >= 0 && level <= firstLevelToDisplay_) return AdShowResult::LevelNotReached;
    // With a frequency of 2 and the last ad at level 16, level 17 gives 1 and is refused, while
    // level 18 gives 2 and passes.
    if (levelFrequency_ >= 0 && level - lastLevelAdDisplayed_ < levelFrequency_) return AdShowResult::LevelFrequency;
    return AdShowResult::Allowed;
}

AdShowResult InterstitialRules::ShouldShowInterstitial(bool isAdFreeDay) const {
    const AdShowResult result = Decide(isAdFreeDay);
    const int level = MonitoredLevel();
    Params parameters = ResultParams(result);
    parameters.Set("display_logic", interShowLogic_).Set("level", level);
    parameters.Set("time_since_start", TruncateToInt(Time::SinceStartup()));
    switch (result) {
        case AdShowResult::TimerCooldown:
            parameters.Set("time_since_last_ad", SecondsSince(lastTimeAdDisplayed_));
            parameters.Set("time_since_last_rewarded", SecondsSince(lastTimeRewardedDisplayed_));
            parameters.Set("display_interval", interstitialDisplayInterval_);
            break;
        case AdShowResult::LevelNotReached: parameters.Set("first_level_to_display", firstLevelToDisplay_); break;
        case AdShowResult::LevelFrequency:
            parameters.Set("level_frequency", levelFrequency_)
                .Set("levels_since_last_ad", level - lastLevelAdDisplayed_);
            break;
        case AdShowResult::FirstDelayLock:
            parameters.Set("first_delay_remaining", firstInterstitialDelay_.remainingSeconds());
            break;
        case AdShowResult::InterstitialDisabled: parameters.Set("corvex_interstitial_enabled", 0); break;
        default: break;
    }
    sdk::Vellum::Event("ads_interstitial_rule_check", level, parameters);
    return result;
}

bool InterstitialRules::IsTimerReady(double realTimeSinceStartup) const {
    if (firstInterstitialDelay_.isLocked()) return false;
    if (interstitialDisplayInterval_ == 0) return true;

    const auto isOver = [&](double lastTime, std::string_view complaint) {
        // Truncation forgives the last part of a second: with an ad at 100, an interval of 60 and
        // the time at 159.5, the remaining 0.5 becomes 0 and the interval is over.
        const int remaining = TruncateToInt(lastTime + interstitialDisplayInterval_ - realTimeSinceStartup);
        if (remaining > 0) kInterstitialLog(complaint, remaining);
        return remaining <= 0;
    };
    if (rewardedResetsInterTimer_ && lastTimeRewardedDisplayed_ > 0 &&
        !isOver(lastTimeRewardedDisplayed_, "TimerLock: Rewarded cooldown still in interval: {}")) {
        return false;
    }
    if (lastTimeAdDisplayed_ > 0) return isOver(lastTimeAdDisplayed_, "TimerLock: Still in interval: {}");
    // This wait matters only until the first interstitial has been shown; after that the interval
    // alone counts. An interval of 0 skips it as well.
    const bool waitsAfterStart = interShowLogic_ == "incremental" || interShowLogic_ == "all";
    return !waitsAfterStart || realTimeSinceStartup >= firstInterDisplayTimeAfterStart_;
}

void InterstitialRules::OnInterstitialShown() {
    lastTimeAdDisplayed_ = Time::SinceStartup();
    lastLevelAdDisplayed_ = MonitoredLevel();
}

void InterstitialRules::OnRewardedClosed() {
    // The time is stored whatever the settings say, because the rule check reports it too, and
    // IsTimerReady tests the setting when it reads it. The level has no such later test, so its
    // setting is applied here.
    lastTimeRewardedDisplayed_ = Time::SinceStartup();
    if (rewardedResetsInterLevelFrequency_) lastLevelAdDisplayed_ = MonitoredLevel();
}

void BannerRules::Initialize() {
    if (std::exchange(bannerRulesInitialized_, true)) return;
    kBannerLog("Initializing Banner Rules");
    isBannerEnabled_ = Remote().GetBool("corvex_banner_enabled", false);
    firstBannerDelay_.Start(Remote().GetInt("corvex_ads_first_banner_delay", 1200));
}

AdShowResult BannerRules::ShouldShowBanner(bool isAdFreeDay) const {
    AdShowResult result = AdShowResult::Allowed;
    if (!isBannerEnabled_) {
        result = AdShowResult::BannerDisabled;
    } else if (isAdFreeDay) {
        result = AdShowResult::AdFreePeriod;
    } else if (firstBannerDelay_.isLocked()) {
        result = AdShowResult::BannerDelayLock;
    }

    Params parameters = ResultParams(result);
    if (result == AdShowResult::BannerDisabled) parameters.Set("corvex_banner_enabled", 0);
    if (result == AdShowResult::BannerDelayLock) {
        parameters.Set("banner_delay_remaining", firstBannerDelay_.remainingSeconds());
    }
    sdk::Vellum::Event("ads_banner_rule_check", sdk::Vellum::kNoLevel, parameters);
    return result;
}

}  // namespace sudsway::ads
