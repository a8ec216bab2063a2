/*
 * Starts the mediation SDK and routes the game's ad calls to the format units. Awake claims the
 * single instance, Init stores the choice of formats and configures the units, and Start
 * subscribes the listeners before it initializes the SDK. The SDK's callback then registers the
 * units, starts the staggered first requests and opens the gate that IsMediationReady checks. Long
 * waits run as sequences beside the main flow, so a slow attribution answer delays the public
 * announcement but not the ad requests.
 */
#include "ads/mediation/tb_advertisement_manager.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/analytics_start.h"
#include "ads/mediation/sdk_readings.h"
#include "ads/mediation/user_targeting.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "platform/services/header_bidding.h"
#include "platform/text/strings.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"

namespace sudsway::ads {
namespace {

using sdk::Params;
using sdk::Vellum;
using sdk::VellumCore;

/// Between the start of the mediation SDK and each format's first request.
constexpr double kFirstRequestGap = 1;

/// Whether the test flow can run.
bool ValidateBidFloorTestIds(const AdSettings& settings) {
    std::vector<std::string> missing;
    const auto check = [&](std::string_view format, const BidFloorUnits& units) {
        // Names each empty id after its setting, so a missing middle rewarded id is reported as
        // TestRewardedMidAdUnitAndroid. One missing id out of the six disables the whole test
        // flow.
        for (const auto& [tier, id] : {std::pair{"High", units.high}, {"Mid", units.mid}, {"Normal", units.normal}}) {
            if (id.empty()) missing.push_back(fmt::format("Test{}{}AdUnitAndroid", format, tier));
        }
    };
    check("Interstitial", settings.interstitial.testBidFloor);
    check("Rewarded", settings.rewarded.testBidFloor);
    if (missing.empty()) {
        Vellum::Event("bidfloor_test_flow_enabled", Vellum::kNoLevel);
        return true;
    }
    const std::string list = Join(missing, ",");
    AdLog{"BIDFLOOR"}("Bid floor test flow disabled due to missing IDs: {}", list);
    Vellum::Event("bidfloor_test_flow_disabled", Vellum::kNoLevel, Params::New().Set("missing_ids", list));
    return false;
}

void StartHeaderBidding(const IAdMediation& mediation) {
    const std::string& appId = AdSettings::Current().biddingAppId;
    IHeaderBidding* bidder = FindService<IHeaderBidding>();
    // Header bidding is optional: without the service or an app id, mediation starts without it.
    if (!bidder || appId.empty()) return;
    bidder->Initialize(appId);
    bidder->SetAdNetwork(mediation.name());
    bidder->SetRichMediaVersions({"1.0", "2.0", "3.0"});
}

}  // namespace

TBAdvertisementManager& TBAdvertisementManager::Instance() {
    if (!instance) {
        Instantiate([](Node& node) {
            node.name = "TBAdvertisementManager";
            node.Add<TBAdvertisementManager>();
        });
    }
    // Awake fills in instance while the component is being added, so the dereference relies on
    // Awake having run inside Instantiate.
    return *instance;
}

void TBAdvertisementManager::Awake() {
    // A second copy removes its own node and leaves the first in charge, before it can report
    // versions or start analytics again.
    if (instance) return node().Destroy();
    instance = this;
    node().KeepAcrossScenes();
    MediationVersionReporter::ReportVersionsToCrashReporter();
    StartAnalyticsSdk();
}

void TBAdvertisementManager::Init(const AdInitConfig& config) {
    adInitConfig_ = config;
    Params formats;
    formats.Set("load_interstitial", int{config.loadInterstitial}).Set("load_rewarded", int{config.loadRewarded});
    Vellum::Event("ads_init", Vellum::kNoLevel, formats.Set("load_banner", int{config.loadBanner}));

    const AdSettings& settings = AdSettings::Current();
    const sdk::AdConfig& ads = VellumCore::Instance->openResponse.ad_config;
    // The remote flag is tested first, so the ids are checked, and the enabled or disabled event
    // sent, just for players who are in the test.
    const bool testFlow = ads.bidfloor_test_flow_enabled && ValidateBidFloorTestIds(settings);
    banner_.Configure();
    interstitials_.Configure(settings.interstitial,
                             {ads.bidfloor_enabled, ads.bidfloor_int_enabled, testFlow, ads.postbid_interstitial});
    rewarded_.Configure(settings.rewarded,
                        {ads.bidfloor_enabled, ads.bidfloor_rw_enabled, testFlow, ads.postbid_rewarded});
    context_.SetRetryPeriods(ads.GetList("retry_periods", {}));
    context_.impressions.Configure();
    context_.recentEcpms.LoadPersistedRecentEcpms();
}

void TBAdvertisementManager::Start() {
    isAdFreeDay_ = VellumCore::Instance->CheckAdFreePeriod();
    InitMediation("consent_disabled");
}

void TBAdvertisementManager::Update() {
    interstitials_.ExpirePendingShow();
    rewarded_.ExpirePendingShow();
}

void TBAdvertisementManager::InitMediation(std::string_view consent) {
    // Leaving here means nothing is subscribed and the SDK is never started, so IsMediationReady
    // stays false and rewarded requests are refused.
    if (VellumCore::Instance->openResponse.internal_config.ads_disabled)
        return kMediationLog("Ads are disabled via config");
    kMediationLog("Starting mediation initialization with consent: {}", consent);

    IAdMediation& mediation = context_.mediation;
    // Every listener is attached before InitializeSdk below, so a callback that comes quickly is
    // not missed.
    interstitials_.Listen();
    rewarded_.Listen();
    banner_.Listen();
    context_.impressions.Listen();
    mediation.OnSdkInitialized.Subscribe(this, &TBAdvertisementManager::OnSdkInitializedEvent);
    ForwardConsent(*this, mediation);

    StartHeaderBidding(mediation);
    mediation.SetSdkKey(AdSettings::Current().sdkKey);
    mediation.SetVerboseLogging(Remote().GetBool("corvex_ads_verbose_logging_enabled", false));
    // Runs alongside the start-up. The user id may therefore reach the SDK well after it has been
    // initialized.
    StartSequence(SetUserIdWhenAttributed(mediation));
    SetSegmentTargeting(mediation);
    mediation.InitializeSdk();
}

void TBAdvertisementManager::OnSdkInitializedEvent() {
    interstitials_.RegisterUnits();
    rewarded_.RegisterUnits();
    // This sequence begins before the ready flag is set below. That works because its loadBanner
    // call, which needs the flag, comes after two timed waits.
    StartSequence(LoadAdsAfterInitialization());

    isMediationInitialized_ = true;
    // Starts the drought clock now. Otherwise the time spent before initialization would count
    // towards the no-fill timeout.
    replacement_.NoteRewardedPresence();
    banner_.OnMediationInitialized();
    StartSequence(AnnounceWhenAttributed());
    if (Remote().GetBool("max_mediation_debugger_enabled", false)) context_.mediation.ShowMediationDebugger();
}

Sequence TBAdvertisementManager::LoadAdsAfterInitialization() {
    context_.interstitialRules.Initialize();
    bannerRules_.Initialize();
    // Spaces out the first requests: interstitials go about one second after initialization, and
    // rewarded videos and the banner about two. A format that is switched off doesn't shorten the
    // wait.
    co_await RealSeconds(kFirstRequestGap);
    if (adInitConfig_.loadInterstitial) interstitials_.RequestFirst();
    co_await RealSeconds(kFirstRequestGap);
    if (adInitConfig_.loadRewarded) rewarded_.RequestFirst();
    if (adInitConfig_.loadBanner) loadBanner(false);
    SetBannerBackground("#ffffff");
}

Sequence TBAdvertisementManager::AnnounceWhenAttributed() {
    if (context_.adapters.attribution) {
        // The answer may come after this object is gone, so the callback holds a Ref and tests it
        // before writing.
        const Ref<TBAdvertisementManager> self = this;
        context_.adapters.attribution->RequestAttribution([self](const AttributionInfo& info) {
            if (self) self->hasAttributionId_ = !info.deviceId.empty();
        });
        const float timeout = Remote().GetFloat("adjust_adid_timeout", 1);
        // Polls once per frame on unscaled time, so a changed game time scale doesn't stretch the
        // wait. A timeout of 0 skips the wait, and running out of time is logged but doesn't stop
        // the announcement.
        for (float waited = 0; !hasAttributionId_ && waited < timeout; waited += Time::UnscaledDelta()) {
            co_await NextFrame();
        }
        if (!hasAttributionId_) kMediationLog.Error("ADID fetch timed out after {} seconds", timeout);
    }
    Vellum::Event("OnSdkInitializedEvent", Vellum::kNoLevel);
    OnTamberAdsSdkInitializedEvent.Raise();
}

bool TBAdvertisementManager::IsMediationReady() const {
    // The error is logged on each early call, so polling availability before initialization
    // repeats it.
    if (!isMediationInitialized_) {
        Log::Error(
            "TBAdvertisementManager is not initialized properly! Please make sure that you registered "
            "OnSdkInitializedEvent event");
    }
    return isMediationInitialized_;
}

void TBAdvertisementManager::ExecuteOnMainThread(std::function<void()> action) const {
    if (action) mainThread_.Post(std::move(action));
}

bool TBAdvertisementManager::isRewardedVideoAvailable() {
    // The replacement is consulted when no rewarded unit is ready, which also keeps its guard from
    // reporting a block while a video could be shown.
    return IsMediationReady() && (rewarded_.IsAnyRewardedUnitReady() || replacement_.IsNoFillReplacementAvailable());
}

void TBAdvertisementManager::showRewardedVideo(RewardedAdCategory category, TamberRewardedAd::RewardedAdSource source,
                                               std::string_view item) {
    // An early request is passed to Refuse instead of being dropped, because the caller is waiting
    // for a result.
    if (!IsMediationReady()) return rewarded_.Refuse();
    rewarded_.showRewardedVideo(category, source, item);
}

void TBAdvertisementManager::loadBanner(bool autoShow) {
    if (IsMediationReady()) banner_.Load(autoShow);
}

float TBAdvertisementManager::GetBannerHeight() const {
    constexpr float kScreenWidth = -1;
    return IsMediationReady() ? context_.mediation.GetAdaptiveBannerHeight(kScreenWidth) * Screen::kUnitsPerDp : -1;
}

}  // namespace sudsway::ads
