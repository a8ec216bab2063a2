/*
 * Turns the game's calls into records and queues them on the VellumCore. Game events are built by
 * MakeEvent and ad events by MakeAdEvent; both go through SendEvent, which logs them, adds the
 * lifetime revenue and queues them, while transactions are queued directly. LevelStarted stores
 * the current level in MonitoringUtils, where later events find a missing level id and
 * LevelCompleted finds the start time, so it has to come first. Crash keys and level counters are
 * written even without a core.
 */
#include "sdk/vellum.h"

#include <fmt/format.h>

#include "platform/services/device.h"
#include "sdk/compliance/network_offline.h"
#include "sdk/compliance/privacy_view.h"
#include "sdk/meta_data_utils.h"
#include "sdk/monitoring_utils.h"
#include "sdk/remote_config.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"
#include "sdk/vellum_store_review.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kEventPath = "/v3/event";
constexpr double kSoundResetDelay = 3;

EventData MakeEvent(std::string_view type, int level, const Params& parameters, std::string_view levelId) {
    EventData event;
    event.type = type;
    event.level = level;
    // The level number stays as given when the id falls back: after LevelStarted(7, "a7"), an
    // event for level 3 without an id goes out as level 3 with the id "a7".
    event.level_id = levelId.empty() ? MonitoringUtils::GetInstance().GetCurrentLevel().original_level : levelId;
    event.parameters = parameters;
    return event;
}

/// An ad event belongs to no level, whichever is being played.
EventData MakeAdEvent(std::string_view type, std::string_view json) {
    EventData event;
    event.type = fmt::format("AdEvent_{}", type);
    event.level = Vellum::kNoLevel;
    event.parameters.CustomString(std::string(json));
    return event;
}

void SendEvent(EventData event, std::string_view path = kEventPath) {
    // Logged ahead of the check for a core, so an event that cannot be sent still leaves a line.
    VellumLog::Log("EVENT", fmt::format("Event: {}, Level: {}, Parameters: {}", event.type, event.level,
                                        event.parameters.ToString()));
    VellumCore* core = VellumCore::InstanceOrWarn();
    if (!core) return;
    event.ltv = core->adapters.LifeTimeRevenue();
    core->Queue(path, std::move(event));
}

void TrackLevel(std::string_view event, int level) {
    // No warning is needed here: both callers have gone through SendEvent first, which gives it
    // when there is no core.
    const VellumCore* core = VellumCore::Instance.get();
    if (core && core->adapters.ads) core->adapters.ads->TrackEvent(event, {{"value", std::to_string(level)}});
}

void SetLevelCrashKeys(const std::string& key, int level, std::string_view levelId) {
    VellumLog::LogCustomKey(key, std::to_string(level));
    VellumLog::LogCustomKey(key + "_id", levelId);
    VellumLog::LogCustomKey("total_level_completes",
                            std::to_string(MetaDataUtils::GetInstance().GetLevelCompleteCount()));
}

}  // namespace

void Vellum::Init() {
    VellumLog::Log("VELLUM", "Initializing SDK...");
    if (VellumCore* core = VellumCore::InstanceOrWarn()) core->Init();
}

void Vellum::Event(std::string_view type, int level, const Params& parameters, std::string_view originalLevelId) {
    SendEvent(MakeEvent(type, level, parameters, originalLevelId));
}

void Vellum::LevelStarted(int level, std::string_view originalLevelId, const Params& parameters) {
    SetLevelCrashKeys("started_level", level, originalLevelId);
    // Stored before the event is built, since an empty id would otherwise pick up the previous
    // level's. LevelCompleted measures from this timestamp.
    MonitoringUtils::GetInstance().SetCurrentLevel({level, std::string(originalLevelId), Utils::Timestamp()});
    MetaDataUtils::GetInstance().CountLevelStart(level, originalLevelId);
    Event("level_started", level, parameters, originalLevelId);
    TrackLevel("level_start", level);
}

void Vellum::LevelCompleted(int level, std::string_view originalLevelId, const Params& parameters) {
    SetLevelCrashKeys("last_completed_level", level, originalLevelId);
    MetaDataUtils::GetInstance().CountLevelComplete(level, originalLevelId);

    EventData event = MakeEvent("level_completed", level, parameters, originalLevelId);
    const std::int64_t startTime = MonitoringUtils::GetInstance().GetCurrentLevel().level_time;
    // A start of 0 counts as unknown and gives 0 instead of the time since 1970. A start at
    // 1,000,000 and a completion at 1,045,000 give 45,000 ms.
    event.level_time = startTime == 0 ? 0 : Utils::Timestamp() - startTime;
    SendEvent(std::move(event));
    TrackLevel("level_complete", level);
    OnLevelCompleted.Raise();

    // The default of -1 keeps the prompt away from levels numbered from 0 up until a remote value
    // names one.
    if (RemoteConfig::GetInstance().GetInt("corvex_rate_us_show_on_level_completed", -1) == level) {
        RequestRateUs(level, "level_completed");
    }
}

void Vellum::Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                         std::string_view source) {
    VellumCore* core = VellumCore::InstanceOrWarn();
    if (!core) return;
    TransactionData transaction;
    transaction.type = type;
    transaction.amount = amount;
    transaction.final_amount = finalAmount;
    transaction.source = source;
    transaction.level = level;
    core->Queue("/v3/transaction", std::move(transaction));
}

void Vellum::AdEventV2(std::string_view type, std::string_view json) {
    VellumLog::Log("AD", fmt::format("Event: {} JSON: {}", type, json));
    const VellumCore* core = VellumCore::Instance.get();
    if (!core) return;
    if (core->openResponse.ad_config.ad_callback_logs ||
        RemoteConfig::GetInstance().GetBool("corvex_ad_callback_logs_enabled")) {
        SendEvent(MakeAdEvent(type, json), "/v3/ad_event");
    }
}

void Vellum::RequestRateUs(int level, std::string_view source) {
    const Params parameters = Params::New().Set("source", source);
    // Sent before the store is asked, so a request ignored because another is running still counts
    // as a call, with no Shown or NotShown event after it.
    Event("RateUs_ShowCalled", level, parameters);
    VellumStoreReview::RequestReview(
        [level, parameters](bool shown) { Event(shown ? "RateUs_Shown" : "RateUs_NotShown", level, parameters); });
}

Sequence Vellum::ResetSoundWithDelay() {
    // Tested once, before the wait: switching the fix off during the three seconds does not stop
    // the reset.
    if (!VellumCore::Instance || !VellumCore::Instance->isSoundFixEnabled) co_return;
    co_await Seconds(kSoundResetDelay);
    IDevice::Current().ResetAudioOutput();
}

void Vellum::ShowSettingsView() {
    if (VellumCore::InstanceOrWarn()) PrivacyView::GetInstance().Open();
}

void Vellum::ShowNetworkOfflineDialog() {
    NetworkOffline::ShowDialog();
}

}  // namespace sudsway::sdk
