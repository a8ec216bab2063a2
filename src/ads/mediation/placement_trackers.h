#pragma once

#include <string>

#include "ads/mediation/rewarded_types.h"
#include "sdk/params.h"

namespace sudsway::ads {

struct Ilrd;

/// 26 letters and digits that sort by the time they were made. Any thread may call it.
std::string NewUlid();

/// Follows the ad in one slot and tells the publisher where in the game it was asked for and how it ended.
class PlacementTracker {
public:
    const std::string& adUuid() const { return adUuid_; }
    const std::string& source() const { return source_; }

    /// Gives the slot's next ad an id of its own. The placement stays, as the last ad may still be on screen.
    void RefreshAd();

protected:
    static constexpr int kSucceeded = 0, kFailed = 2;

    explicit PlacementTracker(std::string_view name) : name_(name) {}

    void Note(std::string_view step, int result);
    void NoteMediation(const Ilrd& record);
    void Send(std::string_view eventType, int result, sdk::Params parameters = {});

    std::string source_;
    int result_ = kSucceeded;

private:
    std::string_view name_;
    std::string adUuid_ = NewUlid();
    std::string mediationInfo_;
};

class TamberInterstitialAd final : public PlacementTracker {
public:
    enum class InterstitialAdSource { LevelComplete };

    TamberInterstitialAd() : PlacementTracker("TamberInterstitialAd") {}

    void ShowCalled(InterstitialAdSource source);
    void VideoAdReady(const Ilrd& record);
    void VideoFailedToLoad() { Note("VideoFailedToLoad", result_); }
    void VideoFailedToPlay() { Send("ad_placement_interstitial_ad_show_failed", kFailed); }
    void VideoShown() { Note("VideoShown", kSucceeded); }
    void VideoClosed() { Send("ad_placement_interstitial_ad_closed", kSucceeded); }
    void Impression() { Note("ad_placement_interstitial_ad_impression", kSucceeded); }
};

class TamberRewardedAd final : public PlacementTracker {
public:
    using RewardedAdCategory = ads::RewardedAdCategory;
    enum class RewardedAdSource { NormalLevel, Other };

    TamberRewardedAd() : PlacementTracker("TamberRewardedAd") {}

    const std::string& category() const { return category_; }
    const std::string& item() const { return item_; }

    void ShowTapped(RewardedAdCategory category, RewardedAdSource source, std::string_view item);
    void VideoFailedToPlay() { Send("ad_placement_rewarded_ad_show_failed", kFailed, Placement()); }
    void VideoSkipped() { Send("ad_placement_rewarded_ad_skipped", kSucceeded, Placement()); }
    void VideoShown(const Ilrd& record);
    void Impression() { Note("ad_placement_rewarded_ad_impression", kSucceeded); }

private:
    sdk::Params Placement() const;

    std::string category_;
    std::string item_;
};

}  // namespace sudsway::ads
