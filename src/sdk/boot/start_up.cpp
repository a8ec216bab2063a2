/*
 * Runs the SDK's start as one coroutine: it restores what an earlier run saved, sends the open
 * request, adopts the outcome, goes through the compliance checks and then starts the partner SDK
 * and reports ready. The steps share core_, above all its openResponse and userId, which
 * LoadSavedState fills first and later steps replace. LoadSavedState must come before Open,
 * because savedConfig_ is what AdoptReply falls back on when a reply brings no usable
 * configuration. The steps after Open read RemoteConfig, so they depend on AdoptReply having run.
 */
#include "sdk/boot/start_up.h"

#include "platform/scene/time.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/compliance/network_offline.h"
#include "sdk/compliance/popups.h"
#include "sdk/compliance/vellum_compliance_manager.h"
#include "sdk/player_storage.h"
#include "sdk/publisher_settings.h"
#include "sdk/records/config_response.h"
#include "sdk/remote_config.h"
#include "sdk/tamber_event_utils.h"
#include "sdk/transport/transport.h"
#include "sdk/utils.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kLogsKey = "vellum_logs_enabled";
constexpr double kOpenWaitSeconds = 10;

// A missing file and an empty one look alike to the callers. LoadSavedState calls
// Utils::ReadFromFile itself where the difference matters.
std::string ReadText(std::string_view file) {
    return Utils::ReadFromFile(file).value_or("");
}

// Takes the flag as it stood before this start and clears the file only if it still holds that
// value. If "1700" was read and this start then went offline and wrote "1800", the event carries
// "1700" and "1800" stays for the next start.
void ReportOfflineSession(const std::string& sessionId) {
    if (sessionId.empty()) return;
    Vellum::Event("previous_offline_session", Vellum::kNoLevel, Params::New().Set("sessionId", sessionId));
    if (ReadText(files::kOfflineFlag) == sessionId) Utils::SaveToFile(files::kOfflineFlag, "");
}

}  // namespace

void StartUp::ApplySavedLogLevel() {
    const std::string text = ReadText(files::kRemoteConfig);
    if (text.empty()) return;
    std::string error;
    // The parsed record is dropped; this step is here for its error text, and to keep a broken
    // file away from Init.
    if (!FromJsonText<ConfigResponse>(text, &error)) {
        VellumLog::Log("CONFIG", "Could not parse saved config for logging: " + error);
        return;
    }
    // A local instance, so the shared RemoteConfig stays untouched until LoadSavedState or
    // AdoptReply fills it.
    RemoteConfig saved;
    saved.Init(text);
    VellumLog::UpdateLogLevel(saved.GetBool(kLogsKey));
}

Sequence StartUp::Run() {
    LoadSavedState();
    // Read now, since this start may write the flag anew, and that is for the next one to report.
    const std::string lastOfflineSession = ReadText(files::kOfflineFlag);
    co_await Open();
    // The switch is part of the open response, so it can be read only after Open. The wait has no
    // time limit and holds back everything below.
    if (core_.openResponse.internal_config.reachability_check_enabled) co_await NetworkOffline::WaitForNetwork();

    const VellumComplianceManager& compliance = VellumComplianceManager::GetInstance(core_.openResponse);
    const bool isBlocked = core_.openResponse.compliance.blocked.is_blocked;
    // Comes before the checks so that storage and support chat are started even if a forced update
    // ends the run; that dialog can offer a contact button.
    co_await StartServices();

    // An early return here or below leaves sdkIsReady unset and onRemoteConfigLoaded unraised.
    if (compliance.CheckForceUpdate()) co_return;
    compliance.ShowBlockedPopUp();
    if (isBlocked) co_return;
    if (VellumCore::onOpen.hasListeners()) {
        // The answer to the terms is not awaited: the steps below go on while the listener may
        // still be showing its dialog.
        compliance.ShowTosAndPp([](bool required, const auto& tos) { VellumCore::onOpen.Raise(required, tos); });
    } else {
        VellumLog::Log("VELLUM INIT", "VellumSDK onOpen event is not handled");
    }

    StartPublishingPartner();
    ReportOfflineSession(lastOfflineSession);
    if (core_.openResponse.internal_config.dynamic_events_enabled) {
        TamberEventUtils::GetInstance().FetchDynamicEvents().Forget();
    }
    // Set before the event, so that listeners already find the SDK ready.
    core_.sdkIsReady = true;
    VellumCore::onRemoteConfigLoaded.Raise();
}

void StartUp::LoadSavedState() {
    savedConfig_ = Utils::ReadFromFile(files::kRemoteConfig);
    core_.userId = ReadText(files::kUserId);
    // The saved values go into openResponse too, since AdoptReply takes the user id and the
    // configuration from there and writes them back to the files.
    core_.openResponse.user_id = core_.userId;
    VellumLog::Log("Init", "Remote Config From File --> " + savedConfig_.value_or(""));

    // Whether the read gave a value decides what counts as a first start. AdoptReply writes this
    // file later in the same run.
    RemoteConfig::GetInstance().SetFirstOpen(!savedConfig_);
    if (!savedConfig_) {
        RecordFirstStart();
        return;
    }
    RemoteConfig::GetInstance().Init(*savedConfig_);
    core_.openResponse.remote_config_json = *savedConfig_;
    // A time that is missing or cannot be parsed becomes 0, or a default DateTime below, and is
    // not replaced by the present.
    core_.installTime = TryParseInt64(ReadText(files::kInstallTime)).value_or(0);
    core_.firstOpenTimeStamp = TryParseInt64(ReadText(files::kFirstOpenTime)).value_or(0);
    core_.installTimeForCv = TryParseUtc(ReadText(files::kInstallTimeForCv)).value_or(DateTime());
}

// One reading of the clock gives the three times, so they agree with each other. The texts written
// here are the forms that LoadSavedState parses on the next start.
void StartUp::RecordFirstStart() {
    core_.installTimeForCv = DateTime::UtcNow();
    core_.installTime = core_.installTimeForCv.ToUnixMilliseconds();
    core_.firstOpenTimeStamp = core_.installTime;
    Utils::SaveToFile(files::kFirstOpenTime, std::to_string(core_.firstOpenTimeStamp));
    Utils::SaveToFile(files::kInstallTimeForCv, FormatRoundTripUtc(core_.installTimeForCv));
    Utils::SaveToFile(files::kInstallTime, std::to_string(core_.installTime));
}

// Checks once a frame until the request is settled or ten seconds of Time::Now() have passed, then
// goes on either way. A failed request therefore delays the start but does not stop it.
Sequence StartUp::Open() {
    const double gameStart = Time::Now();
    const double realStart = Time::SinceStartup();
    const std::int64_t clockStart = Utils::Timestamp();

    core_.StartSequence(open_.Send());
    while (open_.isWaiting() && Time::Now() - gameStart < kOpenWaitSeconds) co_await NextFrame();
    open_.GiveUp();
    // Not awaited: the start goes on with what openResponse holds, and the new id reaches
    // core_.userId when its reply arrives.
    if (!open_.hasSucceeded()) RequestNewUser().Forget();
    AdoptReply();

    // Time::Now() counts seconds, so its difference is multiplied by 1000: a wait of 2.5 is sent
    // as 2500.
    Vellum::Event("open_request", Vellum::kNoLevel,
                  Params::New()
                      .Set("real_duration", static_cast<double>(Utils::Timestamp() - clockStart))
                      .Set("game_duration", (Time::Now() - gameStart) * 1000)
                      .Set("real_time_since_startup", (Time::SinceStartup() - realStart) * 1000)
                      .Set("is_using_remote_config", open_.hasSucceeded() ? 1 : -1)
                      .CustomString(ToJsonText(core_.openResponse)));
}

void StartUp::AdoptReply() {
    // A copy, so the fallback below changes what is written to the files but not
    // core_.openResponse.
    OpenResponse reply = core_.openResponse;
    VellumLog::Log("OPEN REQUEST", ToJsonText(reply));

    RemoteConfig& config = RemoteConfig::GetInstance();
    if (!config.Init(reply.remote_config_json)) {
        // The last good configuration stays in both files. Without its hash, the next start is sent a whole reply.
        reply.remote_config_json = savedConfig_.value_or("");
        reply.hash.reset();
    }
    // Saved after the fallback, so a configuration that Init rejected does not replace the one on
    // disk.
    Utils::SaveToFile(files::kRemoteConfig, reply.remote_config_json);
    Utils::SaveToFile(files::kUserId, reply.user_id);
    // Overrides what ApplySavedLogLevel took from the older file.
    VellumLog::UpdateLogLevel(config.GetBool(kLogsKey));
    Utils::SaveToFile(files::kCachedOpenResponse, ToJsonText(reply));

    core_.userId = reply.user_id;
    core_.mirrorData = reply.mirror_data;
    core_.GetCurrentSession().user_tag = config.GetTag();
}

// Gives true once core_.userId holds the new id. The old id is dropped from memory and disk before
// the exchange, so a failure does not bring it back.
Task<bool> StartUp::RequestNewUser() {
    core_.userId.clear();
    Utils::SaveToFile(files::kUserId, "");
    NewUserRequest request;
    request.tc_string = core_.adapters.ConsentString();
    const std::string body = core_.Fill(request);
    const Task<HttpResponse> exchange = PostDirect(core_, "/v4/user", body);
    const HttpResponse response = co_await exchange;

    const auto reply = GenericResponse<OpenResponse>::From(response);
    if (!reply.isOk()) {
        VellumLog::LogError("COMPLIANCE", "Error on new user creation: " + reply.errorMessage);
        co_return false;
    }
    core_.userId = reply.data->user_id;
    // The reply may come after StartPublishingPartner has handed over an id, so the partner's copy
    // is updated as well.
    if (const auto& partner = core_.adapters.kestrowPublishing) partner->TamberUserId = core_.userId;
    co_return true;
}

// Run has already ended for a blocked player and is not started again from here, which is why
// success asks for a restart.
Sequence StartUp::StartOver() {
    const Task<bool> request = RequestNewUser();
    const bool created = co_await request;
    if (created) {
        ShowPopup(PopupType::Alert, {"All set", "Restart the game to play.", "", {{"OK"}}});
    } else {
        ShowPopup(PopupType::Error, {"Sorry", "The request could not be made. Please try again later.", "", {{"OK"}}});
    }
}

Sequence StartUp::StartServices() {
    core_.isSoundFixEnabled = RemoteConfig::GetInstance().GetBool("sound_fix_enabled");
    // VellumUI::LoadGameSceneWithCmp reads this flag, so it must be set before Run raises onOpen.
    core_.isUcEnabled = RemoteConfig::GetInstance().GetBool("usercentrics_enabled", true);
    if (core_.adapters.liveOps) core_.adapters.liveOps->RequestOfferAssetAddresses();

    // Awaited, so the checks and the partner start in Run come after the storage has loaded.
    co_await core_.storage().Load();

    if (core_.openResponse.internal_config.helpshift_enabled && core_.adapters.supportChat) {
        const VellumThirdPartyIds& ids = PublisherSettings::Current().ids;
        core_.adapters.supportChat->Init(ids.supportDomain, ids.supportAppId);
    }
}

// The status event goes out with or without the partner; without it the ids are empty and
// has_pubsdk is 0.
void StartUp::StartPublishingPartner() {
    Params status;
    const auto& partner = core_.adapters.kestrowPublishing;
    if (partner) {
        partner->KestrowGameId = core_.openResponse.player_data.app_id;
        // Set before Init. The open response stands in when core_.userId is blank, as it is after
        // RequestNewUser has cleared it.
        partner->TamberUserId = IsBlank(core_.userId) ? core_.openResponse.user_id : core_.userId;
        partner->Init();
    }
    const bool isEnabled = RemoteConfig::GetInstance().GetBool("tamber_kestrow_publishing_sdk_enabled", true);
    status.Set("kestrow_game_id", partner ? partner->KestrowGameId : "")
        .Set("tamber_user_id", partner ? partner->TamberUserId : "")
        .Set("has_pubsdk", partner ? 1 : 0)
        .Set("init_status", isEnabled ? 1 : 0);
    Vellum::Event("pubsdk_status", Vellum::kNoLevel, status);
}

}  // namespace sudsway::sdk
