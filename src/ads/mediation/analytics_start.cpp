/*
 * Starts the analytics SDK and passes on what depends on it, and adds the ad networks' adapter
 * versions to the crash reporter's keys. StartAnalyticsSdk only triggers the start; the rest
 * happens in OnAnalyticsInitialized, which switches collection on, asks for the instance id and
 * passes on the user, the tag and the consent. The version report is independent of this and reads
 * a bundled JSON file.
 */
#include "ads/mediation/analytics_start.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/sdk_readings.h"
#include "ads/mediation/tb_ad_events.h"
#include "platform/scene/app.h"
#include "platform/services/crash_reporter.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"

namespace sudsway::ads {
namespace {

using sdk::VellumCore;
using sdk::VellumLog;

constexpr AdLog kAnalyticsLog{"ANALYTICS"};

struct NetworkVersionInfo {
    std::string Android;

    void Fields(FieldVisitor& v) { v("Android", Android); }
};

// The file's outer object: each network's name leads to a record with its Android adapter version.
struct NetworkVersionsData {
    std::map<std::string, NetworkVersionInfo> Networks;

    void Fields(FieldVisitor& v) { v("Networks", Networks); }
};

void ReportInstanceId(const std::string& id) {
    // Without an id, neither the event nor the log line is written.
    if (id.empty()) return;
    sdk::Vellum::Event("vellum_firebase_user_id", sdk::Vellum::kNoLevel, sdk::Params::New().Set("firebaseId", id));
    kAnalyticsLog("Instance id: {}", id);
}

void PassConsentOn(const sdk::AdapterSet& adapters) {
    if (!adapters.consentPlatform) return kAnalyticsLog.Error("The consent adapter is missing");
    const std::optional<bool> forAnalytics = adapters.consentPlatform->AnalyticsConsent();
    // An optional without a value means that no choice is known, so the SDK's setting is left
    // untouched. Analytics consent also needs the remote flag, which is off by default; consent
    // for crash reports below does not.
    if (forAnalytics && Remote().GetBool("consent_mode_v2_enabled", false))
        adapters.analytics->SetConsent(*forAnalytics);

    const std::optional<bool> forCrashes = adapters.consentPlatform->CrashReportingConsent();
    ICrashReporter* crashes = FindService<ICrashReporter>();
    if (forCrashes && crashes) crashes->SetCollectionEnabled(*forCrashes);
}

void OnAnalyticsInitialized() {
    const VellumCore* core = VellumCore::Instance.get();
    // The core is looked up again because this runs as a callback, and the core may have gone
    // since the start.
    if (!core) return;
    kAnalyticsLog("The analytics SDK is initialized");
    TBAdEvents::OnAnalyticsSdkInitialized.Raise();
    core->adapters.analytics->SetCollectionEnabled(true);
    // The id arrives through ReportInstanceId, so nothing below may rely on it.
    core->adapters.analytics->RequestInstanceId(ReportInstanceId);

    ICrashReporter* crashes = FindService<ICrashReporter>();
    if (crashes && !core->userId.empty()) crashes->SetUserId(core->userId);
    if (!Remote().GetTag().empty()) VellumLog::LogCustomKey("user_tag", Remote().GetTag());
    PassConsentOn(core->adapters);
}

}  // namespace

void StartAnalyticsSdk() {
    const VellumCore* core = VellumCore::Instance.get();
    // The callback uses the analytics adapter without a test, which holds because the SDK is
    // started only when the adapter exists.
    if (core && core->adapters.analytics) {
        core->adapters.analytics->Initialize(OnAnalyticsInitialized);
    } else {
        VellumLog::OnCrashReporterUnavailable("the analytics adapter is missing, so its initialization was skipped");
    }
}

void MediationVersionReporter::ReportVersionsToCrashReporter() {
    constexpr AdLog kLog{"MediationVersionReporter"};
    const std::optional<std::string> text = ReadFile(AssetPath("data/MaxNetworkVersions.json"));
    // A missing file is merely logged, while one that cannot be parsed is an error. In both cases
    // no keys are written.
    if (!text) return kLog("MaxNetworkVersions was not found");

    std::string error;
    const auto versions = FromJsonText<NetworkVersionsData>(*text, &error);
    if (!versions) return kLog.Error("MaxNetworkVersions cannot be read: {}", error);
    for (const auto& [network, version] : versions->Networks) {
        // The name is lowered to keep the keys uniform: a network "Foo" gives
        // "max_network_foo_android_adapter".
        VellumLog::LogCustomKey(fmt::format("max_network_{}_android_adapter", ToLower(network)), version.Android);
    }
}

}  // namespace sudsway::ads
