/*
 * Plays the part of an ad network: a load runs a timed auction whose price comes from the seeded
 * market, a won ad waits in loaded_ under its unit, and Show takes it out and opens a card.
 * Results reach listeners through the callbacks of the ad's format, after the call that caused
 * them has returned. Banners share the auction but have one strip that follows the wish to show
 * it. The script is asked at each step, so a change of behaviour also affects ads that are already
 * loaded.
 */
#include "platform/services/local/local_ad_mediation.h"

#include <fmt/format.h>

#include "platform/text/numbers.h"

namespace sudsway::platform {
namespace {

using Behaviour = AdScript::Behaviour;

constexpr float kStartUpSeconds = 0.1f;
constexpr float kQuickestLoad = 0.2f, kSlowestLoad = 0.5f;
constexpr float kScriptedSkipSeconds = 0.75f;
/// Leaves a script a moment to see the card's end.
constexpr float kScriptedWatchSeconds = AdCard::kSeconds + 0.25f;

struct PriceRange {
    float least, most;
};
/// eCPMs, by format.
constexpr PriceRange kPrices[] = {{4, 20}, {8, 30}, {0.3f, 1}};

}  // namespace

void LocalAdMediation::InitializeSdk() {
    Record("InitializeSdk");
    StartSequence(*this, StartUp());
}

Sequence LocalAdMediation::StartUp() {
    co_await RealSeconds(kStartUpSeconds);
    OnSdkInitialized.Raise();
}

void LocalAdMediation::SetUnitExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                             std::string_view value) {
    RecordingAdMediation::SetUnitExtraParameter(format, adUnitId, key, value);
    // Text that is no number becomes a floor of 0, which refuses nothing, since the prices are all
    // above 0.
    if (key == floorParameterKey) floors_[adUnitId] = TryParseDouble(value).value_or(0);
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    Record(fmt::format("Load {}", adUnitId));
    // A unit has one auction at a time. A second Load while it runs is recorded but adds no second
    // answer.
    if (!auctions_[adUnitId].isRunning()) auctions_[adUnitId] = StartSequence(*this, Auction(format, adUnitId));
}

// The unit's id is taken by value because the sequence outlives the call that started it.
Sequence LocalAdMediation::Auction(AdFormat format, std::string adUnitId) {
    const float latency = market_.Range(kQuickestLoad, kSlowestLoad);
    co_await RealSeconds(latency);
    // Done before the callbacks, so that a listener which loads the unit again starts a new
    // auction instead of finding this one still running.
    auctions_.erase(adUnitId);

    // The format's number picks the row, so kPrices must keep the order of AdFormat.
    const PriceRange prices = kPrices[static_cast<int>(format)];
    // Drawn before the script is asked, so an auction uses two draws whatever the behaviour, and
    // later prices do not shift.
    const double ecpm = market_.Range(prices.least, prices.most);
    const int latencyMillis = RoundToInt(latency * 1000);
    // A unit without a floor gets 0 here. With a floor of 10, a draw of 9.5 is refused and one of
    // 10 is sold. A refusal also drops an ad that an earlier load had left.
    if (Scripted(Behaviour::None) || ecpm < floors_[adUnitId]) {
        loaded_.erase(adUnitId);
        const AdError noFill{.code = AdErrorCode::NoFill, .message = "No fill", .latencyMillis = latencyMillis};
        callbacks(format).OnLoadFailed.Raise(adUnitId, noFill);
        co_return;
    }

    // An eCPM is the price of a thousand impressions, so a draw of 12 earns 0.012 for this one.
    const AdInfo ad{.adUnitId = adUnitId,
                    .adFormat = std::string(NameOf(format)),
                    .networkName = "Local",
                    .networkPlacement = "local",
                    .creativeId = format == AdFormat::Banner ? "strip" : "card",
                    .revenue = ecpm / 1000,
                    .revenuePrecision = "exact",
                    .latencyMillis = latencyMillis};
    // Stored ahead of the callback, so that IsReady already holds when a listener asks.
    loaded_[adUnitId] = ad;
    callbacks(format).OnLoaded.Raise(ad);
    if (format == AdFormat::Banner) RefreshBanner(adUnitId);
}

bool LocalAdMediation::IsReady(AdFormat /*format*/, const std::string& adUnitId) const {
    return loaded_.contains(adUnitId) && !Scripted(Behaviour::None);
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    Record(fmt::format("Show {}", adUnitId));
    const auto fail = [&](AdErrorCode code, std::string message) {
        StartSequence(*this, FailToDisplay(format, {.adUnitId = adUnitId}, {code, std::move(message)}));
    };
    if (isShowing_) return fail(AdErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing");
    if (!IsReady(format, adUnitId)) return fail(AdErrorCode::FullscreenAdNotReady, "The ad is not ready");

    // An ad is used up by one attempt, even one that the script makes fail. IsReady has just shown
    // that the entry exists, which mapped() needs.
    const AdInfo ad = loaded_.extract(adUnitId).mapped();
    if (Scripted(Behaviour::Fail)) return fail(AdErrorCode::Unspecified, "The ad could not be displayed");
    OpenCard(format, ad);
    StartSequence(*this, AnnounceDisplay(format, ad));
}

Sequence LocalAdMediation::FailToDisplay(AdFormat format, AdInfo ad, AdError error) {
    // Waits a frame so that Show has returned before its caller hears of the failure.
    co_await NextFrame();
    callbacks(format).OnDisplayFailed.Raise(ad, error);
}

// Ahead of the next frame's pointer, which may already close the card.
Sequence LocalAdMediation::AnnounceDisplay(AdFormat format, AdInfo ad) {
    co_await EndOfFrame();
    callbacks(format).OnDisplayed.Raise(ad);
    PayRevenue(format, ad);
}

void LocalAdMediation::OpenCard(AdFormat format, const AdInfo& ad) {
    isShowing_ = true;
    AdCard& card = (format == AdFormat::Rewarded ? rewardedCard : interstitialCard).Instantiate();
    card.node().KeepAcrossScenes();
    // A skip at 0.75 s falls short of the card's 3 s and counts as unwatched; 3.25 s passes them
    // and earns the reward.
    if (script) card.closesAfter = Scripted(Behaviour::Skip) ? kScriptedSkipSeconds : kScriptedWatchSeconds;
    card.OnClosed.Subscribe(this, [this, format, ad](bool watched) {
        // Cleared first, so that a listener may show the next ad from either callback. The reward
        // comes before the hiding.
        isShowing_ = false;
        if (watched && format == AdFormat::Rewarded) callbacks(format).OnRewardReceived.Raise(ad);
        callbacks(format).OnHidden.Raise(ad);
    });
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId) {
    Load(AdFormat::Banner, adUnitId);
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    isBannerWanted_ = true;
    RefreshBanner(adUnitId);
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    isBannerWanted_ = false;
    RefreshBanner(adUnitId);
}

void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
    // Stops a load under way, which would otherwise store an ad for the destroyed banner.
    auctions_[adUnitId].Stop();
    auctions_.erase(adUnitId);
    loaded_.erase(adUnitId);
    HideBanner(adUnitId);
    if (banner_) std::exchange(banner_, nullptr)->Destroy();
}

void LocalAdMediation::RefreshBanner(const std::string& adUnitId) {
    if (banner_) {
        banner_->SetActive(isBannerWanted_);
    } else if (isBannerWanted_ && loaded_.contains(adUnitId)) {
        banner_ = Instantiate(bannerStrip);
        banner_->KeepAcrossScenes();
        // Paid once, when the strip is made. Hiding it and showing it again earns nothing more.
        PayRevenue(AdFormat::Banner, loaded_[adUnitId]);
    }
}

void LocalAdMediation::PayRevenue(AdFormat format, const AdInfo& ad) {
    // Assigning to a jthread joins the one before it, so payments never overlap. Listeners run off
    // the main thread.
    revenueThread_ = std::jthread([this, format, ad] { OnRevenuePaid.Raise(format, ad); });
    // The caller waits here, so with a script a listener must not wait for the calling thread.
    if (script) revenueThread_.join();
}

}  // namespace sudsway::platform
