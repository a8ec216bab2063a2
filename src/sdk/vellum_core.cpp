/*
 * Carries the SDK's core through its life. Awake claims the Instance, Start rebuilds the request
 * queue and lets it run, and LateUpdate processes it frame by frame. Init, which the game reaches
 * through Vellum::Init, fills in the game's ids and the device's data, starts the adapters and
 * then launches the start-up sequence, so that sequence finds those fields set.
 */
#include "sdk/vellum_core.h"

#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "platform/text/strings.h"
#include "sdk/boot/start_up.h"
#include "sdk/monitoring_utils.h"
#include "sdk/player_storage.h"
#include "sdk/publisher_settings.h"
#include "sdk/remote_config.h"
#include "sdk/sessions.h"
#include "sdk/transport/request_queue.h"
#include "sdk/utils.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {

VellumCore::VellumCore()
    : queue_(std::make_unique<RequestQueue>(*this)),
      sessions_(std::make_unique<Sessions>(*this)),
      storage_(std::make_unique<PlayerStorage>(*this)),
      startUp_(std::make_unique<StartUp>(*this)) {}

// Defined here because the header only declares the owned units, and unique_ptr needs their full
// types to delete them.
VellumCore::~VellumCore() = default;

VellumCore* VellumCore::InstanceOrWarn() {
    if (!Instance) Log::Warning("The Vellum SDK is not working: its boot objects are missing from the first scene.");
    return Instance.get();
}

void VellumCore::Awake() {
    if (Instance) {
        // A second core, as when the boot scene is loaded again, removes its own node and leaves
        // the first in charge.
        node().Destroy();
        return;
    }
    Instance = this;
    node().KeepAcrossScenes();
    StartUp::ApplySavedLogLevel();
}

void VellumCore::Start() {
    queue_->RebuildQueue();
    queue_->processQueues = true;
}

void VellumCore::LateUpdate() {
    MonitoringUtils::GetInstance().CountFrame(Time::UnscaledDelta());
    queue_->ProcessQueues(false);
}

void VellumCore::OnApplicationFocus(bool focused) {
    // A core turned away by Awake is not the Instance and must not touch the sessions.
    if (Instance.get() != this) return;
    if (focused) {
        sessions_->OnFocusGained();
    } else {
        sessions_->OnFocusLost();
    }
}

void VellumCore::Init() {
    queue_->StartHealthChecks();

    const VellumThirdPartyIds& ids = PublisherSettings::Current().ids;
    gameID = ids.gameId;
    gameSecret = ids.gameSecret;
    // Missing ids are reported, but the rest of Init still runs.
    if (IsBlank(gameID) || IsBlank(gameSecret)) {
        VellumLog::LogError("VELLUM INIT",
                            "Game ID and Game Secret are not present, make sure you replace them with yours using "
                            "Window -> Vellum -> Edit Settings");
    }

    adapters.InitAdapters();

    IDevice& device = IDevice::Current();
    buildNumber = device.info().buildNumber;
    firstInstallTime = device.info().firstInstallTime;
    MonitoringUtils::GetInstance().sessionStartBatteryLevel = device.BatteryLevel();

    StartAnalyticsTools();
    StartSequence(startUp_->Run());
}

void VellumCore::StartAnalyticsTools() {
    const VellumThirdPartyIds& ids = PublisherSettings::Current().ids;
    if (adapters.appEvents) adapters.appEvents->Activate(ids.appEventsAppId, ids.appEventsClientToken);
    if (!adapters.attribution) return;

    // The answers may come after the core is gone, so the callbacks hold a Ref and test it before
    // use.
    const Ref<VellumCore> self = this;
    const bool conversionValues = RemoteConfig::GetInstance().GetBool("conversion_value_service_enabled");
    adapters.attribution->Start(ids.attributionAppKey, conversionValues, [self](const std::string& url) {
        if (self) self->OnDeepLink(url);
    });
    adapters.attribution->RequestAttribution([self](const AttributionInfo& info) {
        if (self) self->attribution = info;
    });
}

void VellumCore::OnDeepLink(const std::string& url) {
    VellumLog::Log("DEEPLINK", url);
}

SessionData& VellumCore::GetCurrentSession() {
    return sessions_->Current();
}

bool VellumCore::CheckAdFreePeriod() const {
    // With the default of 1 day, an install 5 hours old is in the period and one 30 hours old is
    // not. Until Init sets firstInstallTime it is 0, which counts from 1970 and so falls outside.
    const TimeSpan age = DateTime::UtcNow() - DateTime::FromUnixMilliseconds(firstInstallTime);
    return age.days() < RemoteConfig::GetInstance().GetInt("ad_free_days", 1);
}

void VellumCore::AddToQueue(VellumRequest request) {
    queue_->Add(std::move(request));
}

}  // namespace sudsway::sdk
