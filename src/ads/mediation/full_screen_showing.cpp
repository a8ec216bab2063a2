/*
 * Shows an ad and deals with what follows: its display, a failure, a click or its closing. ShowAd
 * starts a show, and the SDK's callbacks arrive in the handlers, which mark the unit as used,
 * request a replacement and pass the event on to the format. If a show fails on a chain, another
 * unit takes over at once or the show waits for one to load. That wait is held in the pending id
 * and its deadline, which MarkShowRequested clears for each new show.
 */
#include "ads/mediation/ad_log.h"
#include "ads/mediation/full_screen_ads.h"
#include "platform/scene/time.h"

namespace sudsway::ads {

void FullScreenAds::MarkShowRequested() {
    showRequestedAt_ = DateTime::UtcNow();
    // A new show must not inherit the deadline or the awaited unit of an earlier one.
    pendingShowDeadline_.reset();
    DropPendingShow();
}

std::optional<double> FullScreenAds::TakeDisplayDuration() {
    const std::optional<DateTime> requestedAt = std::exchange(showRequestedAt_, std::nullopt);
    if (!requestedAt) return std::nullopt;
    return (DateTime::UtcNow() - *requestedAt).totalMilliseconds();
}

void FullScreenAds::LogShowCall(const std::string& adUnitId) {
    if (chain_) {
        // The id has to belong to the chain, since the result of GetUnit is used without a test.
        kPostBidLog(wording_.showCall, fmt::format("unit[{}]", chain_->GetUnit(adUnitId)->Index));
    } else if (adUnitId == bidFloorUnits_.high) {
        kBidFloorLog(wording_.showCall, "high");
    } else if (isBidFloorActive()) {
        kBidFloorLog(wording_.showCall, adUnitId == bidFloorUnits_.mid ? "mid" : "normal");
    }
}

void FullScreenAds::ShowAd(const std::string& adUnitId) {
    // Prepared before Show, so that the parameters are in place when the show's callbacks come.
    // HandleDisplayFailed drops them again.
    context_.impressions.Prepare(adUnitId, CreateAdRevenueParameters(adUnitId));
    context_.mediation.Show(format_, adUnitId);
}

void FullScreenAds::SetCycleStart(const std::string& adUnitId) {
    if (chain_) chain_->SetCycleStartUnit(adUnitId);
}

void FullScreenAds::HandleDisplayed(const AdInfo& ad) {
    LogStep(wording_.shown, ad);
    SetLoaded(wording_.shown, ad.adUnitId, false);
    SetCycleStart(ad.adUnitId);
    context_.recentEcpms.TrackShownEcpm(format_, ad.ecpm());

    Ilrd record = RecordOf(ad, /*isUsedEcpm=*/true);
    if (chain_) chain_->AddShownFields(record);
    Annotate(record);
    context_.Report(wording_.shown, record);
    OnDisplayed(ad, record);
}

void FullScreenAds::HandleDisplayFailed(const AdInfo& ad, const AdError& error) {
    const std::string& id = ad.adUnitId;
    // The ad that is showing may be this unit's, with its revenue still to come.
    if (error.code != AdErrorCode::FullscreenAdAlreadyShowing) context_.impressions.Drop(id);
    LogStep(wording_.showFailed, error);
    SetLoaded(wording_.showFailed, id, false);

    Recovery recovery = Recovery::None;
    if (chain_) {
        recovery = RecoverInChain(id);
        // The show lives on with another unit, so the format is not told of a failure.
        if (recovery == Recovery::ShowingFallback) return;
    } else if (id == plainUnit_) {
        Request(plainUnit_);
    } else {
        Request(id == bidFloorUnits_.high ? bidFloorUnits_.mid : bidFloorUnits_.high);
    }
    OnDisplayFailed(error, WithUnitFields(Ilrd::CreateError(error, id, format_, cycleId_)), recovery);
}

FullScreenAds::Recovery FullScreenAds::RecoverInChain(const std::string& adUnitId) {
    const PostBidAdUnitState* failed = chain_->GetUnit(adUnitId);
    if (!failed) return Recovery::None;

    // Steps back from the failed unit to the nearest ready one: if unit 2 fails, unit 1 is not
    // ready and unit 0 is, unit 0 gets the show.
    const PostBidAdUnitState* fallback = chain_->GetPreviousUnit(*failed);
    while (fallback && !IsReady(fallback->Id)) fallback = chain_->GetPreviousUnit(*fallback);
    if (fallback && AllowFallback(adUnitId, *fallback)) {
        kPostBidLog(wording_.fallback, failed->Index, fallback->Index);
        ShowAd(fallback->Id);
        return Recovery::ShowingFallback;
    }

    const PostBidAdUnitState* missing = FirstUnreadyFrom(chain_->GetChainFirstUnit());
    if (!missing) {
        StartSequence(*this, RequestAgain(adUnitId));
        return Recovery::None;
    }
    // A first failure at 100 sets the deadline to 105, and a second one at 103 leaves it there.
    if (!pendingShowDeadline_) pendingShowDeadline_ = Time::SinceStartup() + kPendingShowSeconds;
    pendingShowAdUnitId_ = missing->Id;
    kPostBidLog(wording_.noFallback, missing->Index);
    Request(missing->Id);
    return Recovery::WaitingForLoad;
}

void FullScreenAds::ExpirePendingShow() {
    // Comparing with an empty deadline gives false, so a pending show without one would be dropped
    // at once. RecoverInChain therefore sets the deadline along with the id.
    if (!pendingShowAdUnitId_ || Time::SinceStartup() < pendingShowDeadline_) return;
    kPostBidLog("Gave up the pending show of unit {}", *pendingShowAdUnitId_);
    DropPendingShow();
    OnPendingShowExpired();
}

void FullScreenAds::HandleClicked(const AdInfo& ad) {
    Ilrd record = RecordOf(ad);
    Annotate(record);
    context_.Report(wording_.clicked, record);
    context_.TellPartner(PartnerAdStep::Clicked, format_, ad);
    OnClicked(ad);
}

void FullScreenAds::HandleHidden(const AdInfo& ad) {
    const std::string& id = ad.adUnitId;
    LogStep(wording_.hidden, ad);
    SetLoaded(wording_.hidden, id, false);
    SetCycleStart(id);
    if (!chain_) {
        // Starting again at the high unit lets the loads that follow refill mid and normal too.
        Request(id == plainUnit_ ? plainUnit_ : bidFloorUnits_.high);
    } else if (const PostBidAdUnitState* missing = FirstUnreadyFrom(chain_->GetFirstUnit())) {
        kPostBidLog(wording_.refill, missing->Index);
        Request(missing->Id);
    }
    OnHidden(ad, RecordOf(ad));
    context_.ResetSound();
}

}  // namespace sudsway::ads
