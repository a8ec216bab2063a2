/*
 * Sets up one full-screen format and picks the unit to show. Configure stores the unit ids and, if
 * the settings describe one, builds the post-bid chain, whose presence then selects the path in
 * the other methods. Listen and RegisterUnits go by what Configure stored, so it has to run before
 * them. The load and show handlers record in adUnitIdStatus_ which units hold an ad, and
 * SelectUnitToShow weighs that against the SDK's own readiness.
 */
#include "ads/mediation/full_screen_ads.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/sdk_readings.h"

namespace sudsway::ads {

void FullScreenAds::Configure(const FullScreenUnits& ids, const FullScreenMode& mode) {
    plainUnit_ = Remote().Get(wording_.customUnitKey);
    // A remote id takes the place of the configured one; an empty value leaves the configured one
    // in use.
    if (plainUnit_.empty()) plainUnit_ = ids.plain;
    bidFloorUnits_ = mode.usesTestUnits ? ids.testBidFloor : ids.bidFloor;
    biddingSlot_ = ids.biddingSlot;
    bidFloorEnabled_ = mode.bidFloorEnabled;
    formatBidFloorEnabled_ = mode.formatBidFloorEnabled;

    // The old chain goes first, so that a new configuration without one falls back to the
    // bid-floor units or the plain unit.
    chain_.reset();
    if (auto resolved = PostbidResolvedChain::TryFromAdChain(mode.postBid, ids, wording_.chainKey)) {
        chain_.emplace(PostBidConfig::From(std::move(*resolved)));
        chain_->OnApplyFloorPrice = [this](const std::string& adUnitId, std::string_view key,
                                           const std::string& floor) {
            context_.mediation.SetUnitExtraParameter(format_, adUnitId, key, floor);
            kPostBidLog(wording_.floorApplied, adUnitId, floor);
        };
    }
}

void FullScreenAds::Listen() {
    if (bidFloorEnabled_ && bidFloorUnits_.any()) {
        const auto& [high, mid, normal] = bidFloorUnits_;
        context_.mediation.SetExtraParameter("disable_b2b_ad_unit_ids", fmt::format("{},{},{}", high, mid, normal));
    }
    AdCallbacks& callbacks = context_.mediation.callbacks(format_);
    callbacks.OnLoaded.Subscribe(this, &FullScreenAds::HandleLoaded);
    callbacks.OnLoadFailed.Subscribe(this, &FullScreenAds::HandleLoadFailed);
    callbacks.OnDisplayed.Subscribe(this, &FullScreenAds::HandleDisplayed);
    callbacks.OnDisplayFailed.Subscribe(this, &FullScreenAds::HandleDisplayFailed);
    callbacks.OnClicked.Subscribe(this, &FullScreenAds::HandleClicked);
    callbacks.OnHidden.Subscribe(this, &FullScreenAds::HandleHidden);
}

void FullScreenAds::RegisterUnits() {
    std::vector<std::string> ids;
    if (chain_) {
        for (const PostBidAdUnitState& unit : chain_->Config().Units) ids.push_back(unit.Id);
    } else if (bidFloorEnabled_ && bidFloorUnits_.any()) {
        ids = {bidFloorUnits_.high, bidFloorUnits_.mid, bidFloorUnits_.normal};
    }
    for (const std::string& id : ids) {
        context_.mediation.SetUnitExtraParameter(format_, id, "disable_auto_retries", "true");
        // emplace leaves an existing entry as it is, so a repeated id is logged and its status is
        // not reset to false.
        if (!adUnitIdStatus_.emplace(id, false).second)
            (chain_ ? kPostBidLog : kEventLog).Error(wording_.duplicateUnit, id);
    }
}

std::optional<std::string> FullScreenAds::SelectUnitToShow() {
    const auto isReady = [this](const std::string& id) { return IsReady(id); };
    if (chain_) {
        const PostBidAdUnitState* unit = chain_->GetHighestPriorityReadyUnit(isReady);
        if (!unit) unit = chain_->GetAnyReadyUnit(isReady);
        return unit ? std::optional(unit->Id) : std::nullopt;
    }
    // Only interstitials go by the callbacks too.
    const auto isUsable = [this](const std::string& id) {
        return IsReady(id) && (format_ == AdFormat::Rewarded || IsLoaded(id));
    };
    // BestBidFloorUnit returns the normal unit untested when the other two fail, so the choice
    // still has to be checked for readiness. With high not usable but mid usable, mid is taken
    // even if normal is ready too.
    const std::string& id = isBidFloorActive() ? BestBidFloorUnit(isUsable) : plainUnit_;
    return IsReady(id) ? std::optional(id) : std::nullopt;
}

const std::string& FullScreenAds::BestBidFloorUnit(const std::function<bool(const std::string&)>& test) const {
    if (test(bidFloorUnits_.high)) return bidFloorUnits_.high;
    return test(bidFloorUnits_.mid) ? bidFloorUnits_.mid : bidFloorUnits_.normal;
}

PostBidAdUnitState* FullScreenAds::FirstUnreadyFrom(PostBidAdUnitState& start) {
    // Null means that every unit from `start` to the end of the chain is ready. With units 0 and 1
    // ready and 2 not, a start at 0 gives 2.
    PostBidAdUnitState* unit = &start;
    while (unit && IsReady(unit->Id)) unit = chain_->GetNextUnit(*unit);
    return unit;
}

bool FullScreenAds::IsLoaded(const std::string& adUnitId) const {
    const auto status = adUnitIdStatus_.find(adUnitId);
    // A unit without an entry counts as not loaded.
    return status != adUnitIdStatus_.end() && status->second;
}

void FullScreenAds::SetLoaded(std::string_view step, const std::string& adUnitId, bool isLoaded) {
    if (!chain_ && adUnitId != plainUnit_) kBidFloorLog("{} ad unit id : {}", step, adUnitId);
    adUnitIdStatus_[adUnitId] = isLoaded;
}

double FullScreenAds::LoadedEcpm(const std::string& adUnitId) const {
    const auto ecpm = loadedEcpmByAdUnit_.find(adUnitId);
    return ecpm == loadedEcpmByAdUnit_.end() ? 0 : ecpm->second;
}

Ilrd FullScreenAds::RecordOf(const AdInfo& ad, bool isUsedEcpm) {
    return WithUnitFields(Ilrd::CreateIlrd(ad, format_, cycleId_, isUsedEcpm));
}

Ilrd FullScreenAds::WithUnitFields(Ilrd record) {
    if (chain_) chain_->AddUnitFields(record);
    return record;
}

}  // namespace sudsway::ads
