/*
 * Follows the ad in an interstitial or rewarded slot and sends its steps as events. Note logs a
 * step and remembers its result, and Send does the same and then passes the event to Vellum with
 * the placement and mediation details. Both rely on what earlier calls left behind: the id from
 * RefreshAd, the source from the show call, and the network details from NoteMediation.
 */
#include "ads/mediation/placement_trackers.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/ilrd.h"
#include "ads/mediation/sdk_readings.h"
#include "platform/text/date_time.h"
#include "platform/text/hashes.h"
#include "sdk/vellum.h"

namespace sudsway::ads {
namespace {

// These tables are indexed by enum value, so a new enumerator needs its name at the same position.
constexpr std::string_view kInterstitialSources[] = {"LevelComplete"};
constexpr std::string_view kRewardedSources[] = {"NormalLevel", "Other"};
constexpr std::string_view kCategories[] = {"Upgrade", "Cosmetic", "Booster", "Income", "Gatcha", "Level", "Other"};

}  // namespace

std::string NewUlid() {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    constexpr int kBitsPerDigit = 5, kTimeDigits = 10, kRandomDigits = 16;

    std::string id;
    const auto time = static_cast<std::uint64_t>(DateTime::UtcNow().ToUnixMilliseconds());
    for (int digit = kTimeDigits - 1; digit >= 0; --digit) {
        // The highest digit comes first and the alphabet ascends, so comparing text compares
        // times. A time of 33 gives eight zeros and then "11", as 33 is 1 * 32 + 1. Ids made in
        // the same millisecond have no set order.
        id += kDigits[(time >> (digit * kBitsPerDigit)) % kDigits.size()];
    }
    for (const unsigned char byte : Sha256(NewUuid()).substr(0, kRandomDigits)) id += kDigits[byte % kDigits.size()];
    return id;
}

void PlacementTracker::RefreshAd() {
    adUuid_ = NewUlid();
    // The old network details belong to the last ad and would otherwise be sent with the new id.
    mediationInfo_.clear();
    Note("RefreshAd", kSucceeded);
}

void PlacementTracker::Note(std::string_view step, int result) {
    result_ = result;
    AdLog{name_}("{} {}", step, adUuid_);
}

void PlacementTracker::NoteMediation(const Ilrd& record) {
    mediationInfo_ = fmt::format("{}|{}|{}", record.creativeId, record.networkName, record.placement);
}

void PlacementTracker::Send(std::string_view eventType, int result, sdk::Params parameters) {
    Note(eventType, result);
    parameters.Set("ad_placement_source", source_).Set("mediation_info", adUuid_ + "|" + mediationInfo_);
    sdk::Vellum::Event(eventType, MonitoredLevel(), parameters.Set("result", result));
}

void TamberInterstitialAd::ShowCalled(InterstitialAdSource source) {
    source_ = kInterstitialSources[static_cast<int>(source)];
    // Passes on the result of the last step, as asking for a show has no outcome yet.
    Send("ad_placement_interstitial_ad_show_called", result_);
}

void TamberInterstitialAd::VideoAdReady(const Ilrd& record) {
    NoteMediation(record);
    Note("VideoAdReady", result_);
}

void TamberRewardedAd::ShowTapped(RewardedAdCategory category, RewardedAdSource source, std::string_view item) {
    category_ = kCategories[static_cast<int>(category)];
    source_ = kRewardedSources[static_cast<int>(source)];
    item_ = item;
    // Placement reads category_ and item_, so they must be set first.
    Send("ad_placement_rewarded_ad_tapped", result_, Placement());
}

void TamberRewardedAd::VideoShown(const Ilrd& record) {
    NoteMediation(record);
    Note("VideoShown", kSucceeded);
}

sdk::Params TamberRewardedAd::Placement() const {
    return sdk::Params::New().Set("ad_placement_category", category_).Set("ad_placement_item", item_);
}

}  // namespace sudsway::ads
