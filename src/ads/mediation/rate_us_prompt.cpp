/*
 * Decides when to ask for a store review and reports the attempts as events. InitRateUs reads the
 * rules from the remote config; after that either completed levels or a repeating sequence trigger
 * an attempt, depending on the configured logic. An attempt has to pass the timer check, and under
 * the level logic the level check too, before RequestReview runs. Only a review that was shown
 * moves the last time and level, from which both checks measure.
 */
#include "ads/mediation/rate_us_prompt.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/ad_settings.h"
#include "ads/mediation/sdk_readings.h"
#include "platform/scene/time.h"
#include "sdk/vellum.h"
#include "sdk/vellum_store_review.h"

namespace sudsway::ads {
namespace {

using sdk::Params;

constexpr AdLog kLog{"RATE-US"};
constexpr int kRuleOff = -1;

bool IsEnabledOrLog() {
    if (!AdSettings::Current().rateUsEnabled) kLog("Rate Us disabled via remote config");
    return AdSettings::Current().rateUsEnabled;
}

std::string_view Word(bool value) {
    return value ? "True" : "False";
}

}  // namespace

RateUsPrompt::RateUsPrompt() {
    sdk::Vellum::OnLevelCompleted.Subscribe(this, [this] {
        if (AdSettings::Current().rateUsEnabled && rateUsShowLogic_ == "level_based") ShowRateUsLevelBased();
    });
}

void RateUsPrompt::InitRateUs() {
    kLog("Initializing RateUs functionality");
    if (!IsEnabledOrLog()) return;
    const sdk::RemoteConfig& remote = Remote();
    rateUsDisplayInterval_ = remote.GetInt("corvex_rate_us_display_interval", 100000);
    firstRateUsLevelToDisplay_ = remote.GetInt("corvex_rate_us_first_level_to_display", 10);
    rateUsLevelFrequency_ = remote.GetInt("corvex_rate_us_level_frequency", 100000);
    rateUsShowLogic_ = remote.Get("corvex_rate_us_display_logic", "level_based");
    firstRateUsDelay_.Start(remote.GetInt("corvex_rate_us_first_delay", 600));

    // Stops the sequence of an earlier call, so a second InitRateUs doesn't leave two running.
    repeating_.Stop();
    if (rateUsShowLogic_ == "incremental") {
        repeating_ =
            StartSequence(*this, AskRepeatedly(remote.GetInt("corvex_rate_us_first_display_after_start", 600)));
    }
}

// An interval of 0 or less never enters the loop, so it asks just once.
Sequence RateUsPrompt::AskRepeatedly(int firstAfter) {
    co_await Seconds(firstAfter);
    ShowRateUsIncremental();
    while (rateUsDisplayInterval_ > 0) {
        co_await Seconds(rateUsDisplayInterval_);
        ShowRateUsIncremental();
    }
}

// Unknown logic falls back to levels here, while the level-completed handler needs exactly
// level_based.
void RateUsPrompt::ShowRateUs() {
    if (!IsEnabledOrLog()) return;
    if (rateUsShowLogic_ == "incremental") {
        ShowRateUsIncremental();
    } else {
        ShowRateUsLevelBased();
    }
}

void RateUsPrompt::ShowRateUsLevelBased() {
    const bool isLevelReady = IsLevelReady();
    const bool isTimerReady = IsRateUsTimerReady(Time::SinceStartup());
    if (isLevelReady && isTimerReady) return RequestReview();
    ReportLocked(Params::New().Set("is_level_ready", Word(isLevelReady)).Set("is_timer_ready", Word(isTimerReady)));
}

void RateUsPrompt::ShowRateUsIncremental() {
    if (IsRateUsTimerReady(Time::SinceStartup())) return RequestReview();
    ReportLocked(Params::New().Set("is_timer_ready", Word(false)));
}

bool RateUsPrompt::IsRateUsTimerReady(double realTimeSinceStartup) {
    if (firstRateUsDelay_.isLocked()) return false;
    if (rateUsDisplayInterval_ == 0) return true;
    if (realTimeSinceStartup < rateUsDisplayInterval_ && lastTimeRateUsDisplayed_ == 0) return true;
    timeSinceLastRateUsDisplayed_ = realTimeSinceStartup - lastTimeRateUsDisplayed_;
    // Truncation lets it pass just under a second early: with an interval of 300 and a last
    // display at 700, a time of 900 leaves 100 and is refused, while 999.5 leaves 0.5, which
    // becomes 0.
    return TruncateToInt(rateUsDisplayInterval_ - timeSinceLastRateUsDisplayed_) <= 0;
}

bool RateUsPrompt::IsLevelReady() const {
    if (firstRateUsDelay_.isLocked()) return false;
    const int level = MonitoredLevel();
    const bool isDue = rateUsLevelFrequency_ == kRuleOff || level - lastLevelRateUsDisplayed_ >= rateUsLevelFrequency_;
    if (firstRateUsLevelToDisplay_ == kRuleOff) return isDue;
    // The first level is exclusive: with 10, level 11 is the earliest. With a frequency of 5 and a
    // last display at level 12, the next is due at 17; before any display the frequency doesn't
    // count.
    return level > firstRateUsLevelToDisplay_ && (isDue || lastLevelRateUsDisplayed_ <= 0);
}

void RateUsPrompt::RequestReview() {
    kLog("ShowRateUs called");
    Params parameters;
    sdk::Vellum::Event("RateUsEvent_ShowCalled", MonitoredLevel(), AddTimes(parameters));
    // The event above goes out before the outcome is known. A popup that wasn't shown leaves time
    // and level as they were, so it doesn't delay the next attempt.
    sdk::VellumStoreReview::RequestReview([self = Ref<RateUsPrompt>(this)](bool shown) {
        kLog(shown ? "Rate Us popup was shown successfully" : "Rate Us popup couldn't be shown");
        if (!shown || !self) return;
        self->lastTimeRateUsDisplayed_ = Time::SinceStartup();
        self->lastLevelRateUsDisplayed_ = MonitoredLevel();
    });
}

void RateUsPrompt::ReportLocked(Params parameters) const {
    kLog("LOCKED on ShowRateUs");
    sdk::Vellum::Event("RateUsEvent_NotShowCalled", MonitoredLevel(), AddTimes(parameters));
}

Params& RateUsPrompt::AddTimes(Params& parameters) const {
    return parameters.Set("time_since_last_time_rate_us_displayed", timeSinceLastRateUsDisplayed_)
        .Set("last_displayed_rate_us_time", lastTimeRateUsDisplayed_);
}

}  // namespace sudsway::ads
