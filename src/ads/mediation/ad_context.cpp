/*
 * Gives the ad units their shared services: reports to the publisher and the partner adapter,
 * header bidding before a load, and waits between retries. A unit calls Bid and continues with its
 * load in the callback, then sends the outcome through Report and TellPartner. After a failure it
 * awaits WaitToRetry, which needs the periods from SetRetryPeriods.
 */
#include "ads/mediation/ad_context.h"

#include "ads/mediation/ad_log.h"
#include "platform/scene/app.h"
#include "platform/services/header_bidding.h"
#include "platform/text/numbers.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"

namespace sudsway::ads {
namespace {

// Seconds, used when the given list of periods is empty.
const std::vector<int> defaultTimerList{2, 4, 8, 16};
constexpr AdLog kBiddingLog{"HEADER-BIDDING"};
constexpr int kBidWidth = 320, kVideoBidHeight = 480, kBannerBidHeight = 50;

// By format.
constexpr std::string_view kBiddingNames[] = {"Inter", "Rewarded", "Banner"};
// Indexed by the numeric value of AdFormat, like the names above. Both arrays must keep the enum's
// order and need an entry for each format.
constexpr KPAdFormat kPartnerFormats[] = {KPAdFormat::Interstitial, KPAdFormat::Rewarded, KPAdFormat::Banner};

}  // namespace

// Without a core the adapter set is empty, which is why an adapter is tested before it is used.
AdContext::AdContext()
    : mediation(Service<IAdMediation>()),
      adapters(sdk::VellumCore::Instance ? sdk::VellumCore::Instance->adapters : sdk::AdapterSet()) {}

void AdContext::Report(std::string_view step, Ilrd record) const {
    // The record was taken by value, so the added eCPMs do not reach the caller's copy.
    recentEcpms.ApplyRecentEcpms(record);
    sdk::Vellum::AdEventV2(step, record.ConvertToJson());
}

// Only the two full-screen formats have a tracker to take an ad's UUID from; a banner's event
// keeps the default.
PartnerAdEvent AdContext::PartnerEvent(PartnerAdStep step, AdFormat format, const std::string& adUnitId) const {
    PartnerAdEvent event{.step = step, .format = kPartnerFormats[static_cast<int>(format)], .adUnitId = adUnitId};
    if (format == AdFormat::Interstitial) event.adUuid = interstitialTracker.adUuid();
    if (format == AdFormat::Rewarded) event.adUuid = rewardedTracker.adUuid();
    return event;
}

void AdContext::TellPartner(PartnerAdStep step, AdFormat format, const AdInfo& ad) const {
    if (!adapters.kestrowPublishing) return;
    PartnerAdEvent event = PartnerEvent(step, format, ad.adUnitId);
    event.creativeId = ad.creativeId;
    event.latencyMillis = ad.latencyMillis;
    event.networkName = ad.networkName;
    event.networkPlacement = ad.networkPlacement;
    event.revenue = ad.revenue;
    event.revenuePrecision = ad.revenuePrecision;
    adapters.kestrowPublishing->LogAdEvent(event);
}

void AdContext::TellPartner(PartnerAdStep step, AdFormat format, const std::string& adUnitId,
                            const AdError& error) const {
    if (!adapters.kestrowPublishing) return;
    PartnerAdEvent event = PartnerEvent(step, format, adUnitId);
    event.latencyMillis = error.latencyMillis;
    event.errorName = NameOf(error.code);
    event.errorMessage = error.message;
    adapters.kestrowPublishing->LogAdEvent(event);
}

void AdContext::Bid(Object& owner, AdFormat format, const std::string& adUnitId, const std::string& slotId,
                    std::function<void()> then) {
    IHeaderBidding* bidder = FindService<IHeaderBidding>();
    // Here `then` runs before Bid returns. With a bidder it may run later, so callers must cope
    // with both.
    if (!bidder || slotId.empty()) return then();

    const bool isVideo = format != AdFormat::Banner;
    const BidRequest request{isVideo, kBidWidth, isVideo ? kVideoBidHeight : kBannerBidHeight, slotId};
    // The owner is held by a Ref and checked, but the context itself is captured bare and must
    // outlive the bid.
    bidder->RequestBid(request, [this, owner = Ref<Object>(owner), format, adUnitId, then](const BidResult& result) {
        if (!owner) return;
        kBiddingLog(result.succeeded ? "{} success: {}" : "{} failed: {}", kBiddingNames[static_cast<int>(format)],
                    result.text);
        // A failed bid is passed on too, and the load goes ahead. Bidding can delay an ad but not
        // prevent it.
        mediation.SetLocalExtraParameter(format, adUnitId, result.parameterKey(), result.text);
        then();
    });
}

void AdContext::SetRetryPeriods(const std::vector<std::string>& periods) {
    timers_.clear();
    // Entries keep their places: "3", "x" and "-5" become 3, 0 and 0.
    for (const std::string& period : periods) timers_.push_back(std::max(TryParseInt(period).value_or(0), 0));
    if (timers_.empty()) timers_ = defaultTimerList;
}

Sequence AdContext::WaitToRetry(std::size_t& index) const {
    // Call SetRetryPeriods first. It never leaves the list empty, and an empty one would mean a
    // division by zero below.
    if (timers_.empty()) throw std::logic_error("TBAdvertisementManager has not been initialized!");
    // With the default list the waits are 2, 4, 8 and 16 seconds, then 2 again. The remainder is
    // taken here too because a new list may be shorter than the old index. The index moves on only
    // after the wait, so a wait that is stopped does not use up its step.
    co_await RealSeconds(timers_[index % timers_.size()]);
    index = (index + 1) % timers_.size();
}

void AdContext::ResetSound() {
    StartSequence(*this, sdk::Vellum::ResetSoundWithDelay());
}

}  // namespace sudsway::ads
