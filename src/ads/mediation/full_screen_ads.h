#pragma once

#include <map>

#include "ads/mediation/ad_context.h"
#include "ads/mediation/ad_settings.h"
#include "ads/mediation/full_screen_wording.h"
#include "ads/mediation/post_bid_ad_unit_manager.h"
#include "platform/text/date_time.h"

namespace sudsway::ads {

/// The publisher's choices for one full-screen format.
struct FullScreenMode {
    /// The bid-floor flow as a whole, and for this format.
    bool bidFloorEnabled = false;
    bool formatBidFloorEnabled = false;
    bool usesTestUnits = false;
    std::optional<sdk::AdConfig::PostbidAdunitsConfig> postBid;
};

/// What interstitials and rewarded videos share: keeping units loaded, picking one, and recovering when it fails.
/// A format runs on a post-bid chain if it has one, else on three bid-floor units if those are on, else on one unit.
class FullScreenAds : public Object {
public:
    /// How long a show that failed may wait for another unit to load.
    static constexpr double kPendingShowSeconds = 5;

    void Configure(const FullScreenUnits& ids, const FullScreenMode& mode);
    /// Ahead of the mediation SDK's start.
    void Listen();
    /// After it: takes the retries of the waterfall's units out of the SDK's hands.
    void RegisterUnits();
    void RequestFirst();
    /// Every frame.
    void ExpirePendingShow();
    void DropPendingShow() { pendingShowAdUnitId_.reset(); }

    /// The best unit that is ready.
    std::optional<std::string> SelectUnitToShow();
    /// Of the unit's last load; 0 before the first.
    double LoadedEcpm(const std::string& adUnitId) const;
    void ShowAd(const std::string& adUnitId);
    /// Milliseconds since the show was asked for, once.
    std::optional<double> TakeDisplayDuration();

protected:
    /// What became of a show that failed to display.
    enum class Recovery { None, ShowingFallback, WaitingForLoad };

    FullScreenAds(AdContext& context, AdFormat format, const FullScreenWording& wording, PlacementTracker& tracker)
        : context_(context), format_(format), wording_(wording), tracker_(tracker) {}

    bool isPostBidActive() const { return chain_.has_value(); }
    bool isBidFloorActive() const { return !chain_ && bidFloorEnabled_ && formatBidFloorEnabled_; }
    const std::string& plainUnit() const { return plainUnit_; }
    const BidFloorUnits& bidFloorUnits() const { return bidFloorUnits_; }
    int cycleId() const { return cycleId_; }

    bool IsReady(const std::string& adUnitId) const { return context_.mediation.IsReady(format_, adUnitId); }
    /// By the callbacks so far.
    bool IsLoaded(const std::string& adUnitId) const;
    /// The high unit if it passes `test`, else the mid unit if it does, else the normal one.
    const std::string& BestBidFloorUnit(const std::function<bool(const std::string&)>& test) const;

    /// Begins a show that the game has asked for.
    void MarkShowRequested();
    void LogShowCall(const std::string& adUnitId);
    void SetCycleStart(const std::string& adUnitId);
    Ilrd RecordOf(const AdInfo& ad, bool isUsedEcpm = false);

    AdContext& context_;

private:
    virtual EventParameters CreateAdRevenueParameters(const std::string& adUnitId) const = 0;
    /// Whether a unit that failed to display may hand its show over to `fallback`.
    virtual bool AllowFallback(const std::string& /*failedUnitId*/, const PostBidAdUnitState& /*fallback*/) {
        return true;
    }
    /// Adds to the record of a show what only the format knows.
    virtual void Annotate(Ilrd& /*record*/) const {}

    // A format's own part of each callback, after the shared part.
    virtual void OnLoaded(const AdInfo& ad, const Ilrd& record) = 0;
    virtual void OnLoadFailed(const std::string& adUnitId, const AdError& error) = 0;
    virtual void OnDisplayed(const AdInfo& ad, const Ilrd& record) = 0;
    virtual void OnClicked(const AdInfo& ad) = 0;
    /// These two report for themselves.
    virtual void OnDisplayFailed(const AdError& error, Ilrd record, Recovery recovery) = 0;
    virtual void OnHidden(const AdInfo& ad, Ilrd record) = 0;
    virtual void OnPendingShowExpired() {}

    // full_screen_loading.cpp
    void Request(const std::string& adUnitId);
    void Load(const std::string& adUnitId);
    void HandleLoaded(const AdInfo& ad);
    void ContinueChain(PostBidAdUnitState& unit, double ecpm, bool wasShownAtOnce);
    void HandleLoadFailed(const std::string& adUnitId, const AdError& error);
    Sequence RequestAgain(std::string adUnitId);
    void RetryInChain(PostBidAdUnitState& unit);

    // full_screen_showing.cpp
    void HandleDisplayed(const AdInfo& ad);
    void HandleDisplayFailed(const AdInfo& ad, const AdError& error);
    Recovery RecoverInChain(const std::string& adUnitId);
    void HandleClicked(const AdInfo& ad);
    void HandleHidden(const AdInfo& ad);

    void SetLoaded(std::string_view step, const std::string& adUnitId, bool isLoaded);
    PostBidAdUnitState* FirstUnreadyFrom(PostBidAdUnitState& start);
    Ilrd WithUnitFields(Ilrd record);

    const AdFormat format_;
    const FullScreenWording& wording_;
    PlacementTracker& tracker_;

    std::string plainUnit_;
    BidFloorUnits bidFloorUnits_;
    std::string biddingSlot_;
    bool bidFloorEnabled_ = false;
    bool formatBidFloorEnabled_ = false;
    std::optional<PostBidAdUnitManager> chain_;

    std::map<std::string, bool> adUnitIdStatus_;
    std::map<std::string, double> loadedEcpmByAdUnit_;
    bool isFirstRequest_ = true;
    int cycleId_ = 0;
    std::size_t requestTimerIndex_ = 0;

    std::optional<DateTime> showRequestedAt_;
    /// The unit to show as soon as it loads.
    std::optional<std::string> pendingShowAdUnitId_;
    /// Set by a show's first failure, so that failing again does not prolong the wait.
    std::optional<double> pendingShowDeadline_;
};

}  // namespace sudsway::ads
