#pragma once

#include "ads/mediation/display_rules.h"
#include "platform/scene/object.h"
#include "platform/scene/sequence.h"
#include "sdk/params.h"

namespace sudsway::ads {

/// Asks for a review in the store, by levels or by the clock. It is off unless the AdSettings switch it on.
class RateUsPrompt final : public Object {
public:
    RateUsPrompt();

    void InitRateUs();
    void ShowRateUs();
    void ShowRateUsLevelBased();
    void ShowRateUsIncremental();
    bool IsRateUsTimerReady(double realTimeSinceStartup);

private:
    bool IsLevelReady() const;
    Sequence AskRepeatedly(int firstAfter);
    void RequestReview();
    void ReportLocked(sdk::Params parameters) const;
    sdk::Params& AddTimes(sdk::Params& parameters) const;

    int rateUsDisplayInterval_ = 0;
    int firstRateUsLevelToDisplay_ = 0;
    int rateUsLevelFrequency_ = 0;
    std::string rateUsShowLogic_;
    FirstDelay firstRateUsDelay_;
    SequenceHandle repeating_;

    /// Seconds since the app started; 0 for never.
    double lastTimeRateUsDisplayed_ = 0;
    double timeSinceLastRateUsDisplayed_ = 0;
    int lastLevelRateUsDisplayed_ = 0;
};

}  // namespace sudsway::ads
