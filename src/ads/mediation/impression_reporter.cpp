/*
 * Passes the revenue of an impression on to those who count it. Prepare stores a show's parameters
 * under its ad unit id, and the revenue callback, on whatever thread it comes, takes them out and
 * gives them to the attribution adapter. It then posts a copy of the ad to the main thread, where
 * LogRevenue updates trackers, totals, analytics and the partner. The mutex guards the parameter
 * map, which both sides use.
 */
#include "ads/mediation/impression_reporter.h"

#include "ads/mediation/ad_context.h"
#include "ads/mediation/ltv_manager.h"
#include "ads/mediation/revenue_forwarding_utils.h"
#include "ads/mediation/sdk_readings.h"
#include "platform/text/numbers.h"

namespace sudsway::ads {
namespace {

constexpr const char* kCurrency = "USD";

}  // namespace

void ImpressionReporter::Configure() {
    revenueForwardingUtils_ = &RevenueForwardingUtils::GetInstance(Remote().GetDouble("rev_fw_threshold", 1000),
                                                                   Remote().GetInt("rev_fw_frequency_percentage", 10));
}

void ImpressionReporter::Listen() {
    // Both members are set before subscribing, because the callback reads them and may come on
    // another thread at once.
    listening_ = this;
    revenueSource_ = context_.mediation.name();
    subscription_ = context_.mediation.OnRevenuePaid.Subscribe(
        [this](AdFormat format, const AdInfo& ad) { OnImpressionTrackedEvent(format, ad); });
}

void ImpressionReporter::Prepare(const std::string& adUnitId, EventParameters parameters) {
    // A second Prepare for the same unit replaces the first, so a unit holds the parameters of one
    // show at a time.
    const std::scoped_lock lock(mutex_);
    adRevenueParameters_[adUnitId] = std::move(parameters);
}

void ImpressionReporter::Drop(const std::string& adUnitId) {
    const std::scoped_lock lock(mutex_);
    adRevenueParameters_.erase(adUnitId);
}

EventParameters ImpressionReporter::TakeParameters(AdFormat format, const std::string& adUnitId) {
    const std::scoped_lock lock(mutex_);
    // Finding and removing are one step under the lock, so prepared parameters serve one
    // impression. A second impression on the same unit falls through to the defaults below.
    if (auto prepared = adRevenueParameters_.extract(adUnitId)) return std::move(prepared.mapped());
    if (format == AdFormat::Banner) return {{"ad_format", TBAdFormat::Of(format)}};
    // A full-screen ad with nothing prepared still gets an id of its own, and is marked as one
    // whose show was not requested.
    return {{"ad_format", TBAdFormat::Of(format)}, {"ad_uuid", NewUlid()}, {"show_requested", "false"}};
}

void ImpressionReporter::OnImpressionTrackedEvent(AdFormat format, const AdInfo& ad) {
    if (!context_.adapters.attribution) return;
    EventParameters parameters = TakeParameters(format, ad.adUnitId);
    // Must be worked out before the parameters are moved into the call below. The key is the one
    // that InterstitialAds::CreateAdRevenueParameters writes, so the two must change together.
    const bool isReplacement = std::ranges::any_of(
        parameters, [](const auto& parameter) { return parameter.first == "is_rewarded_replacement"; });
    parameters.emplace_back("network_placement", ad.networkPlacement);
    parameters.emplace_back("creative_id", ad.creativeId);
    context_.adapters.attribution->TrackAdRevenue({.source = revenueSource_,
                                                   .revenue = ad.revenue,
                                                   .currency = kCurrency,
                                                   .network = ad.networkName,
                                                   .unit = ad.adUnitId,
                                                   .placement = ad.placement,
                                                   .format = ad.adFormat,
                                                   .parameters = std::move(parameters)});
    // The ad is captured by value, as the reference may not outlive the callback. The reporter is
    // looked up again when the task runs, and the task does nothing if it is gone.
    mainThread_.Post([format, ad, isReplacement] {
        if (listening_) listening_->LogRevenue(format, ad, isReplacement);
    });
}

void ImpressionReporter::LogRevenue(AdFormat format, const AdInfo& ad, bool isReplacement) {
    if (format == AdFormat::Rewarded) context_.rewardedTracker.Impression();
    // An interstitial that stands in for a rewarded video is not noted as an impression of the
    // interstitial slot.
    if (format == AdFormat::Interstitial && !isReplacement) context_.interstitialTracker.Impression();
    // Stays null until Configure has run, and forwarding is skipped until then.
    if (revenueForwardingUtils_) revenueForwardingUtils_->UpdateRevenue(ad);
    LtvManager::GetInstance().UpdateRevenue(static_cast<float>(ad.revenue));

    const sdk::AdapterSet& adapters = context_.adapters;
    if (adapters.analytics) {
        const EventParameters parameters{{"ad_platform", revenueSource_},     {"ad_source", ad.networkName},
                                         {"ad_unit_name", ad.adUnitId},       {"ad_format", TBAdFormat::Of(format)},
                                         {"value", FormatNumber(ad.revenue)}, {"currency", kCurrency}};
        adapters.analytics->LogEvent("ad_impression", parameters);
        adapters.analytics->LogEvent("custom_ad_impression", parameters);
    }
    if (adapters.appEvents) adapters.appEvents->LogAdImpression(ad.revenue, kCurrency);
    context_.TellPartner(PartnerAdStep::Impression, format, ad);
}

}  // namespace sudsway::ads
