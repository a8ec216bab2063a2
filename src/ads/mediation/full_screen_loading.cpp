/*
 * Keeps units loaded by letting the outcome of one load decide the next request. Request reports
 * and hands over to Load, and the SDK's answer comes back in HandleLoaded or HandleLoadFailed. A
 * success moves on along the chain, or from high to mid to normal; a failure waits in RequestAgain
 * and then tries the same unit or another. A show that is waiting for a unit is carried through
 * these steps as well, in the pending id shared with the show handlers.
 */
#include "ads/mediation/ad_log.h"
#include "ads/mediation/full_screen_ads.h"

namespace sudsway::ads {

void FullScreenAds::RequestFirst() {
    if (chain_) return Request(chain_->GetFirstUnit().Id);
    if (bidFloorEnabled_ && format_ == AdFormat::Interstitial) kBidFloorLog("First Request - high");
    Request(isBidFloorActive() ? bidFloorUnits_.high : plainUnit_);
}

void FullScreenAds::Request(const std::string& adUnitId) {
    kEventLog(wording_.request, adUnitId);
    // The number moves on before the record is made, so the request that opens a cycle already
    // carries the new one.
    if (chain_ ? chain_->IsFirstUnit(adUnitId) : adUnitId == bidFloorUnits_.high) ++cycleId_;

    Ilrd record = WithUnitFields(Ilrd::CreateIlrd(adUnitId, format_, cycleId_));
    if (chain_) chain_->AddFloorFields(record);
    context_.Report(wording_.requested, record);
    context_.TellPartner(PartnerAdStep::Load, format_, AdInfo{.adUnitId = adUnitId});
    tracker_.RefreshAd();

    // The first request alone goes through Bid, and its load waits for the callback.
    if (!std::exchange(isFirstRequest_, false)) return Load(adUnitId);
    context_.Bid(*this, format_, adUnitId, biddingSlot_, [this, adUnitId] { Load(adUnitId); });
}

void FullScreenAds::Load(const std::string& adUnitId) {
    const auto load = [this](const std::string& id) { context_.mediation.Load(format_, id); };
    if (chain_) {
        chain_->LoadWithEcpmFloor(adUnitId, load);
    } else {
        load(adUnitId);
    }
}

void FullScreenAds::HandleLoaded(const AdInfo& ad) {
    const std::string& id = ad.adUnitId;
    LogStep(wording_.loaded, ad);
    loadedEcpmByAdUnit_[id] = ad.ecpm();
    SetLoaded(wording_.loaded, id, true);
    // Ahead of the fill's step up, so that the record tells of the floor that this ad met.
    Ilrd record = RecordOf(ad, /*isUsedEcpm=*/true);

    if (chain_) {
        chain_->AddFloorFields(record);
        // An overdue show is given up before the ids are compared: with a deadline of 105, a load
        // at 106 stays in stock and is not shown.
        ExpirePendingShow();
        const bool wasAwaited = pendingShowAdUnitId_ == id;
        if (wasAwaited) {
            DropPendingShow();
            kPostBidLog(wording_.pendingShow, id);
            ShowAd(id);
        }
        if (PostBidAdUnitState* unit = chain_->GetUnit(id)) ContinueChain(*unit, ad.ecpm(), wasAwaited);
    } else if (id != plainUnit_ && id == bidFloorUnits_.high) {
        kBidFloorLog("{} high.. request mid", wording_.loaded);
        Request(bidFloorUnits_.mid);
    } else if (id != plainUnit_ && id == bidFloorUnits_.mid) {
        kBidFloorLog("{} mid.. request norm", wording_.loaded);
        Request(bidFloorUnits_.normal);
    }

    requestTimerIndex_ = 0;
    context_.Report(wording_.loaded, record);
    context_.TellPartner(PartnerAdStep::Loaded, format_, ad);
    OnLoaded(ad, record);
    context_.ResetSound();
}

void FullScreenAds::ContinueChain(PostBidAdUnitState& unit, double ecpm, bool wasShownAtOnce) {
    if (!chain_->IsEcpmValid(unit, ecpm)) {
        // This reads the previous unit, which the chain's first unit lacks, so IsEcpmValid has to
        // accept that one. A dropped eCPM is only logged, and the chain goes on.
        kPostBidLog(wording_.ecpmDropped, unit.Index, ecpm, chain_->GetPreviousUnit(unit)->LastECPM);
    }
    chain_->UpdateLastEcpm(unit, ecpm);
    // The chain rests while this ad is on screen; HandleHidden requests a missing unit when it
    // closes.
    if (wasShownAtOnce) return;

    const PostBidAdUnitState* next = chain_->GetNextUnit(unit);
    if (next && !chain_->IsUnitDisabledDueToConsecutiveFails(*next)) {
        kPostBidLog(wording_.requestingNext, unit.Index, unit.Id, next->Index, next->Id);
        return Request(next->Id);
    }
    if (next) kPostBidLog(wording_.nextDisabled, unit.Index, unit.Id, next->Index, next->Id);
    chain_->ResetCycle();
}

void FullScreenAds::HandleLoadFailed(const std::string& adUnitId, const AdError& error) {
    LogStep(wording_.loadFailed, error);
    SetLoaded(wording_.loadFailed, adUnitId, false);
    // A rewarded unit outside the chain is not requested again, whereas an interstitial one
    // restarts the chain at its first unit.
    const bool isStrayVideo = format_ == AdFormat::Rewarded && chain_ && !chain_->GetUnit(adUnitId);
    if (!isStrayVideo) StartSequence(*this, RequestAgain(adUnitId));

    Ilrd record = WithUnitFields(Ilrd::CreateError(error, adUnitId, format_, cycleId_));
    if (chain_) chain_->AddLoadFailureFields(record);
    context_.Report(wording_.loadFailed, record);
    context_.TellPartner(PartnerAdStep::LoadFailed, format_, adUnitId, error);
    OnLoadFailed(adUnitId, error);
}

// The id is taken by value because the coroutine can outlive the callback's reference. Without a
// chain, failures go round from high to mid to normal and back to high, which opens a new cycle.
Sequence FullScreenAds::RequestAgain(std::string adUnitId) {
    co_await context_.WaitToRetry(requestTimerIndex_);
    if (chain_) {
        if (PostBidAdUnitState* unit = chain_->GetUnit(adUnitId)) {
            RetryInChain(*unit);
        } else {
            Request(chain_->GetFirstUnit().Id);
        }
    } else if (adUnitId == plainUnit_) {
        Request(plainUnit_);
    } else if (adUnitId == bidFloorUnits_.high) {
        Request(bidFloorUnits_.mid);
    } else {
        Request(adUnitId == bidFloorUnits_.mid ? bidFloorUnits_.normal : bidFloorUnits_.high);
    }
}

void FullScreenAds::RetryInChain(PostBidAdUnitState& unit) {
    if (chain_->HasRetryAttemptsLeft(unit)) {
        kPostBidLog(wording_.retrying, unit.Index, unit.Id, unit.RetryAttempts);
        return Request(unit.Id);
    }
    PostBidAdUnitManager::ResetEcpm(unit);
    chain_->AddConsecutiveFailCycle(unit);
    // An expired show must not pass to the previous unit. A live one does, with its deadline
    // unchanged: when unit 2 is out of attempts, unit 1 is shown now if ready, and otherwise
    // requested and shown once it loads.
    ExpirePendingShow();

    // The chain's first unit never runs out of attempts, so there is one before this.
    const PostBidAdUnitState& previous = *chain_->GetPreviousUnit(unit);
    if (!IsReady(previous.Id)) {
        kPostBidLog(wording_.requestingPrevious, unit.Index, previous.Index);
        if (pendingShowAdUnitId_) pendingShowAdUnitId_ = previous.Id;
        Request(previous.Id);
    } else if (pendingShowAdUnitId_) {
        kPostBidLog(wording_.showingPrevious, unit.Index, previous.Index);
        DropPendingShow();
        ShowAd(previous.Id);
    } else {
        kPostBidLog(wording_.previousReady, unit.Index);
    }
    chain_->ResetCycle();
}

}  // namespace sudsway::ads
