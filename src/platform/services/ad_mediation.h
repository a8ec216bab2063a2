#pragma once

#include <array>
#include <list>
#include <mutex>

#include "platform/math.h"
#include "platform/scene/event.h"
#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// One loaded ad.
struct AdInfo {
    std::string adUnitId;
    /// The mediation SDK's own word for it.
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    /// US dollars for one impression.
    double revenue = 0;
    std::string revenuePrecision;
    int latencyMillis = 0;

    double ecpm() const { return revenue * 1000; }
};

enum class AdErrorCode { Unspecified = -1, FullscreenAdAlreadyShowing = -23, FullscreenAdNotReady = -24, NoFill = 204 };

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string adLoadFailureInfo;
    int latencyMillis = 0;
};

std::string_view NameOf(AdFormat format);
std::string_view NameOf(AdErrorCode code);

/// What happens to the ads of one format. All are raised on the main thread.
struct AdCallbacks {
    Event<const AdInfo&> OnLoaded, OnClicked;
    Event<const std::string& /*adUnitId*/, const AdError&> OnLoadFailed;
    // Full-screen formats. A show ends in either a failure, or a display and then a hiding.
    Event<const AdInfo&> OnDisplayed, OnRewardReceived, OnHidden;
    Event<const AdInfo&, const AdError&> OnDisplayFailed;
    // The banner.
    Event<const AdInfo&> OnExpanded, OnCollapsed;
};

/// Tells of paid impressions, from any thread.
class RevenueEvent {
public:
    using Listener = std::function<void(AdFormat, const AdInfo&)>;
    /// Dropping it unsubscribes, after waiting for a call that is under way.
    using Subscription = std::shared_ptr<void>;

    /// `listener` must not subscribe or unsubscribe.
    [[nodiscard]] Subscription Subscribe(Listener listener);
    void Raise(AdFormat format, const AdInfo& ad) const;

private:
    struct State {
        std::mutex mutex;
        std::list<Listener> listeners;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A group of users, and the categories within it that this user belongs to.
struct AdSegment {
    int key = 0;
    std::vector<int> values;
};

/// The SDK that auctions ad units among the ad networks and shows the winners.
class IAdMediation : public IOutsideSdk {
public:
    Event<> OnSdkInitialized;
    RevenueEvent OnRevenuePaid;

    AdCallbacks& callbacks(AdFormat format) { return callbacks_[static_cast<std::size_t>(format)]; }

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetSegmentCollection(const std::vector<AdSegment>& segments) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    /// OnSdkInitialized follows in a later frame.
    virtual void InitializeSdk() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual std::string CountryCode() const = 0;
    virtual void TrackEvent(std::string_view event, const EventParameters& parameters) = 0;

    /// For the auction of one unit.
    virtual void SetUnitExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                       std::string_view value) = 0;
    /// For the networks on this device.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                        std::string_view value) = 0;

    // Full-screen formats
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// Creates it at the bottom centre, hidden, and loads it.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, std::string_view placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    /// In density-independent units. A width of -1 is the screen's.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;

private:
    std::array<AdCallbacks, 3> callbacks_;
};

}  // namespace sudsway::platform
