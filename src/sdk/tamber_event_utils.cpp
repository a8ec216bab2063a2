/*
 * Turns ad, revenue, level and play time counts into attribution tokens. Fixed milestones look up
 * their token in the publisher's settings, while dynamic events bring their own token with a
 * condition over the same kind of counters. Ad, level and matching revenue reports pass through
 * SendMilestone, which also checks the dynamic events afterwards. Time milestones and dynamic
 * events go through SendTokenOnce, which remembers sent tokens in the preferences, so they do not
 * repeat in later runs.
 */
#include "sdk/tamber_event_utils.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/storage/prefs_store.h"
#include "platform/text/strings.h"
#include "sdk/expression_parser.h"
#include "sdk/meta_data_utils.h"
#include "sdk/publisher_settings.h"
#include "sdk/sessions.h"
#include "sdk/transport/transport.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kTag = "[TamberEventUtils]";
constexpr std::string_view kSentTokensKey = "TB_Sent_Tokens";
constexpr std::array kAdMilestones{10, 25, 50};
// The order matters: SendRevenueEvents stops at the first value that the revenue reaches.
constexpr std::array kRevenueMilestonesHighestFirst{10, 5, 2, 1};
constexpr std::array kLevelMilestones{20, 50, 100, 200, 300, 500, 1000};
constexpr std::array kMinuteMilestones{30, 60, 120, 210};

struct DynamicEventsResponse {
    std::vector<DynamicEvent> data;

    void Fields(FieldVisitor& v) { v("data", data); }
};

// Builds the settings key from kind and number, so "revenue" and 5 look up "sdk_revenue_5".
std::string TokenOf(std::string_view kind, int milestone) {
    return std::string(PublisherSettings::Current().TokenOf(fmt::format("sdk_{}_{}", kind, milestone)));
}

}  // namespace

TamberEventUtils& TamberEventUtils::GetInstance() {
    static const PerRun<TamberEventUtils> instance;
    return *instance;
}

void TamberEventUtils::SendInterstitialEvents() {
    MetaDataUtils& counters = MetaDataUtils::GetInstance();
    // Read before this ad is added: with ten ads already counted, the next one matches milestone
    // 10. The counter is raised before SendMilestone, so the dynamic conditions see the new total.
    const int watchedBefore = counters.GetTotalInterstitialCount();
    counters.CountInterstitial();
    SendMilestone("interstitial", watchedBefore, kAdMilestones);
}

void TamberEventUtils::SendRewardedEvents() {
    MetaDataUtils& counters = MetaDataUtils::GetInstance();
    const int watchedBefore = counters.GetTotalRewardedCount();
    counters.CountRewarded();
    SendMilestone("rewarded", watchedBefore, kAdMilestones);
}

// Reports only the highest milestone reached: 7.5 sends the token for 5, and 10 or more sends the
// one for 10. Below 1 nothing is sent, and the dynamic events are not checked either.
void TamberEventUtils::SendRevenueEvents(float revenue) {
    for (const int milestone : kRevenueMilestonesHighestFirst) {
        if (revenue >= static_cast<float>(milestone)) {
            SendMilestone("revenue", milestone, kRevenueMilestonesHighestFirst);
            return;
        }
    }
}

void TamberEventUtils::SendLevelEvents(int level) {
    SendMilestone("level", level, kLevelMilestones);
}

void TamberEventUtils::SendTimeSpendEvents(std::int64_t minutes) {
    // Every milestone passed so far is tried at each call, so none is missed when the total jumps.
    // At 65 minutes both 30 and 60 are tried, and SendTokenOnce drops those already sent.
    for (const int milestone : kMinuteMilestones) {
        if (minutes >= milestone) SendTokenOnce(TokenOf("minutes", milestone));
    }
}

void TamberEventUtils::SendMilestone(std::string_view kind, int count, std::span<const int> milestones) {
    // Only an exact match counts: level 100 has a token, level 101 does not. Without a match the
    // empty token merely leaves a log line, and the dynamic events are still checked.
    const bool reached = std::ranges::find(milestones, count) != milestones.end();
    SendToken(reached ? TokenOf(kind, count) : std::string());
    CheckDynamicEvents();
}

void TamberEventUtils::SendToken(std::string_view token) {
    if (token.empty()) {
        VellumLog::Log(kTag, "Token is not filled, no condition is matched");
    } else if (Contains(token, "TEMP_CORVEX")) {
        // A token with this marker is a placeholder, so it is reported in the log and kept from
        // the attribution adapter.
        VellumLog::LogError(kTag, "Token is not injected. Make sure you imported the corvex correctly.");
    } else if (VellumCore::Instance && VellumCore::Instance->adapters.attribution) {
        VellumCore::Instance->adapters.attribution->TrackEvent(token);
    }
}

void TamberEventUtils::SendTokenOnce(const std::string& token) {
    using Tokens = std::vector<std::string>;
    // The list is read from the preferences at each call; a missing or unreadable one counts as
    // empty.
    Tokens sent = FromJsonText<Tokens>(PrefsStore::GetString(kSentTokensKey)).value_or(Tokens());
    // Empty tokens stop here, so they never enter the stored list.
    if (token.empty() || std::ranges::find(sent, token) != sent.end()) return;
    SendToken(token);
    sent.push_back(token);
    PrefsStore::SetString(kSentTokensKey, ToJsonText(sent));
}

Task<> TamberEventUtils::FetchDynamicEvents() {
    // VellumCore::Instance must exist when this is called; unlike CheckDynamicEvents, there is no
    // null test.
    VellumCore& core = *VellumCore::Instance;
    const std::string body = core.Fill(BaseData());
    const Task<HttpResponse> exchange = PostDirect(core, "/v3/event/retrieve", body);
    const HttpResponse response = co_await exchange;

    const auto reply = GenericResponse<DynamicEventsResponse>::From(response);
    // The former events are replaced even when the request fails, which leaves the list empty
    // until a later fetch succeeds.
    dynamicEvents_ = reply.data.value_or(DynamicEventsResponse()).data;
    if (!reply.errorMessage.empty()) {
        VellumLog::LogError(kTag, "Error parsing JSON: " + reply.errorMessage);
    } else if (dynamicEvents_.empty()) {
        VellumLog::Log(kTag, "No logic received from the server");
    }
}

void TamberEventUtils::CheckDynamicEvents() {
    const VellumCore* core = VellumCore::Instance.get();
    if (!core) return;
    if (!core->openResponse.internal_config.dynamic_events_enabled) {
        // The exchange sets the flag as it reads it, so this line is logged once per instance,
        // however often milestones are reported.
        if (!std::exchange(loggedDisabled_, true)) VellumLog::Log(kTag, "Dynamic Events Disabled");
        return;
    }
    if (dynamicEvents_.empty()) {
        VellumLog::Log(kTag, "No dynamic events to check");
        return;
    }

    const MetaDataUtils& counters = MetaDataUtils::GetInstance();
    // These names are the variables a condition can use. Time is in whole minutes, so 119,999 ms
    // gives 1. For newSession the exchange stores the current real session and compares the former
    // one with it, so it is true only in the first check of each real session. The early returns
    // above leave checkedSession_ alone, so a new session is not used up while there are no events
    // to check.
    const ExpressionContext context{
        {"level", counters.GetCurrentLevel()},
        {"levelCompleteCount", counters.GetLevelCompleteCount()},
        {"totalInterstitialCount", counters.GetTotalInterstitialCount()},
        {"totalRewardedCount", counters.GetTotalRewardedCount()},
        {"timespend", core->sessions().TotalTimeSpent() / kMillisecondsPerMinute},
        {"ltv", core->adapters.LifeTimeRevenue()},
        {"newSession", std::exchange(checkedSession_, core->realSessionId) != core->realSessionId},
    };
    for (const DynamicEvent& event : dynamicEvents_) {
        if (ExpressionParser::EvaluateExpression(context, event.condition)) SendTokenOnce(event.token);
    }
}

}  // namespace sudsway::sdk
