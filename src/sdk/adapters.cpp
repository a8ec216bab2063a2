/*
 * Hands the app's outside services to the core and sorts adapters into typed slots.
 * RegisterServiceAdapters collects the services that the App has and passes them to the core;
 * AdapterSet keeps what Add receives, and InitAdapters later casts each one to find its slot.
 * Until that second step the slots stay null, even for adapters already added.
 */
#include "sdk/adapters.h"

#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/services/crash_reporter.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

template <typename Kind>
bool Fill(std::shared_ptr<Kind>& slot, const std::shared_ptr<IVellumAdapter>& adapter, std::string_view tag,
          std::string_view name) {
    // The cast yields null for an adapter of another kind, which leaves the slot untouched. When
    // two adapters are of one kind, the later one replaces the earlier.
    auto match = std::dynamic_pointer_cast<Kind>(adapter);
    if (!match) return false;
    slot = std::move(match);
    VellumLog::Log(tag, fmt::format("{} is Initialized", name));
    return true;
}

template <typename... Kinds>
void Register(VellumCore& core) {
    // The services are taken in the order of the template arguments, and empty slots are skipped.
    for (const auto& service : {std::shared_ptr<IVellumAdapter>(App::ServiceSlot<Kinds>())...}) {
        if (service) core.AddAdapters(service);
    }
}

}  // namespace

void AdapterSet::Add(std::shared_ptr<IVellumAdapter> adapter) {
    // The name is read before the move, which leaves the parameter null.
    VellumLog::Log("Adapters", adapter->name());
    registered_.push_back(std::move(adapter));
}

void AdapterSet::InitAdapters() {
    for (const auto& adapter : registered_) {
        // The chain stops at the first match, so an adapter that is both attribution and analytics
        // fills only the attribution slot.
        const bool known =
            Fill(attribution, adapter, "ATTRIBUTION-VELLUM", "ATTRIBUTION") ||
            Fill(appEvents, adapter, "APPEVENTS-VELLUM", "APPEVENTS") ||
            Fill(tamberAds, adapter, "TAMBERADS-VELLUM", "TAMBERADS") ||
            Fill(liveOps, adapter, "LIVEOPS-VELLUM", "LIVEOPS") || Fill(push, adapter, "PUSH-VELLUM", "PUSH") ||
            Fill(consentPlatform, adapter, "CONSENT-VELLUM", "CONSENT") ||
            Fill(supportChat, adapter, "SUPPORT-VELLUM", "SUPPORT") ||
            Fill(kestrowPublishing, adapter, "KestrowPublishing-VELLUM", "KestrowPublishingVellumAdapter") ||
            Fill(analytics, adapter, "ANALYTICS-VELLUM", "ANALYTICS") || Fill(ads, adapter, "VELLUM-ADS", "VELLUM ADS");
        if (!known) VellumLog::LogError("VELLUM", "UNKNOWN ADAPTER");
    }
}

void RegisterServiceAdapters() {
    if (FindService<ICrashReporter>()) {
        VellumLog::OnCrashReporterReady();
    } else {
        VellumLog::OnCrashReporterUnavailable("the app has none");
    }
    if (VellumCore* core = VellumCore::InstanceOrWarn()) {
        // The two ads kinds are not among these, so their slots are not filled from here.
        Register<IAttribution, IAppEvents, ILiveOps, IPushNotifications, IConsentPlatform, ISupportChat,
                 IPublishingPartner, IMobileAnalytics>(*core);
    }
}

}  // namespace sudsway::sdk
