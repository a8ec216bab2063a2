/*
 * Keeps the SDK's counters in PrefsStore, where the getters read them back; the class itself holds
 * no data. A level start, a level complete and a watched ad each raise a lifetime count and its
 * per-session twin. CountSession opens a new session: it raises the session counts and sets the
 * per-session ones to 0, so it must run before the new session's first event.
 */
#include "sdk/meta_data_utils.h"

#include <limits>

#include "platform/scene/per_run.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"

namespace sudsway::sdk {
namespace {

// The counts are stored under these names, so changing one starts its count afresh.
constexpr std::string_view kCurrentLevel = "vellum_current_level";
constexpr std::string_view kLevelCompletes = "vellum_level_complete_count";
constexpr std::string_view kInterstitials = "vellum_TB_Interstitial_watch_Counter";
constexpr std::string_view kRewardeds = "vellum_TB_rewarded_watch_Counter";
constexpr std::string_view kSessions = "vellum_total_session_count";
constexpr std::string_view kSessionLevelStarts = "vellum_session_level_start_count";
constexpr std::string_view kSessionLevelCompletes = "vellum_session_level_complete_count";
constexpr std::string_view kSessionInterstitials = "vellum_session_TB_Interstitial_watch_Counter";
constexpr std::string_view kSessionRewardeds = "vellum_session_TB_rewarded_watch_Counter";
constexpr std::string_view kDailySessions = "vellum_daily_session_count";
constexpr std::string_view kDailySessionsDate = "vellum_daily_session_date";
constexpr std::string_view kRecentOutcomes = "vellum_recent_level_outcomes";
constexpr std::size_t kRecentOutcomeCount = 10;

// Keeps the newest outcomes as comma-separated text, oldest first. An outcome must therefore
// contain no comma.
void RememberOutcome(std::string_view outcome) {
    std::vector<std::string> outcomes = Split(PrefsStore::GetString(kRecentOutcomes), ',');
    // Drops the empty piece that an empty text can give, which would otherwise take up a place.
    std::erase(outcomes, "");
    outcomes.emplace_back(outcome);
    // last() must not ask for more than there is, hence the min: 3 outcomes keep 3, while 11 keep
    // 10 and lose the oldest.
    const auto recent = std::span(outcomes).last(std::min(outcomes.size(), kRecentOutcomeCount));
    PrefsStore::SetString(kRecentOutcomes, Join(recent, ","));
}

}  // namespace

MetaDataUtils& MetaDataUtils::GetInstance() {
    static const PerRun<MetaDataUtils> instance;
    return *instance;
}

int MetaDataUtils::GetCurrentLevel() const {
    return PrefsStore::GetInt(kCurrentLevel);
}

int MetaDataUtils::GetTotalInterstitialCount() const {
    return PrefsStore::GetInt(kInterstitials);
}

int MetaDataUtils::GetTotalRewardedCount() const {
    return PrefsStore::GetInt(kRewardeds);
}

int MetaDataUtils::GetLevelCompleteCount() const {
    return PrefsStore::GetInt(kLevelCompletes);
}

int MetaDataUtils::GetTotalSessionCount() const {
    return PrefsStore::GetInt(kSessions);
}

void MetaDataUtils::IncrementByOne(std::string_view key) {
    const int count = PrefsStore::GetInt(key);
    // Stays at the largest int, since adding 1 there would overflow, which is undefined for a
    // signed int.
    if (count < std::numeric_limits<int>::max()) PrefsStore::SetInt(key, count + 1);
}

void MetaDataUtils::CountLevelStart(int level, std::string_view levelId) {
    PrefsStore::SetInt(kCurrentLevel, level);
    IncrementByOne("vellum_level_start_count");
    IncrementByOne(kSessionLevelStarts);
    PrefsStore::SetString("vellum_current_level_id", levelId);
}

void MetaDataUtils::CountLevelComplete(int level, std::string_view levelId) {
    constexpr std::string_view kOutcome = "SUCCESS";
    PrefsStore::SetInt("vellum_last_level", level);
    PrefsStore::SetString("vellum_last_level_state", kOutcome);
    PrefsStore::SetString("vellum_last_level_id", levelId);
    IncrementByOne(kLevelCompletes);
    IncrementByOne(kSessionLevelCompletes);
    RememberOutcome(kOutcome);
}

void MetaDataUtils::CountInterstitial() {
    IncrementByOne(kInterstitials);
    IncrementByOne(kSessionInterstitials);
}

void MetaDataUtils::CountRewarded() {
    IncrementByOne(kRewardeds);
    IncrementByOne(kSessionRewardeds);
}

void MetaDataUtils::CountSession() {
    IncrementByOne(kSessions);

    const std::string today = FormatDate(DateTime::Now());
    // A date other than the saved one, earlier or later, restarts the daily count. A third session
    // today takes it from 2 to 3; the first one tomorrow sets it to 0 and then 1.
    if (PrefsStore::GetString(kDailySessionsDate) != today) {
        PrefsStore::SetString(kDailySessionsDate, today);
        PrefsStore::SetInt(kDailySessions, 0);
    }
    IncrementByOne(kDailySessions);

    for (const auto key : {kSessionLevelStarts, kSessionLevelCompletes, kSessionInterstitials, kSessionRewardeds}) {
        PrefsStore::SetInt(key, 0);
    }
}

}  // namespace sudsway::sdk
