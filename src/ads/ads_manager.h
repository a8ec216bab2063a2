#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/mediation/rewarded_types.h"
#include "platform/scene/component.h"

namespace sudsway::ads {

/// The game's one front to advertising: rewarded videos and the tickets that replace them, interstitials with their
/// cool-down, and the banner. Without a manager in the scene nothing shows and every request is answered false.
///
///     AdsManager::ShowRewarded(this, &VideoOfferPopup::OnVideoEnded, RewardedAdCategory::Upgrade, "hose");
class AdsManager final : public Component {
public:
    /// As the level of a request: the one being played.
    static constexpr int kThisLevel = -1;

    static inline StaticRef<AdsManager> instance;
    /// Whether the reward is granted, and the request's source. Raised once for each request without a callback.
    static inline StaticEvent<bool, const std::string&> RewardedAdCallback;

    /// The mediation SDK has started.
    static inline PerRun<bool> Initialized;
    /// The last rewarded request was paid with a skip ticket.
    static inline PerRun<bool> TicketUsed;
    /// This run's attempts to show an interstitial.
    static inline PerRun<int> InterWatchedCount;
    /// This run's interstitial impressions.
    static inline PerRun<int> SessionInterCount;

    /// Whether interstitials are allowed at all.
    bool InterActive = true;

    static bool isRewardedAvailable();
    /// Whether the cool-down, the level and the no-ads state allow one.
    static bool isInterstitialAvailable();
    /// The seconds that the next interstitial waits after the last ad.
    static int CurrentInterTimer();

    /// Asks for a video, or spends a ticket. `shouldReward`, a member function of `owner` or a callable, is told
    /// exactly once whether to pay, perhaps before this returns; never, once `owner` is gone.
    template <typename Owner, typename Callback>
    static void ShowRewarded(Owner* owner, Callback shouldReward, RewardedAdCategory adType, std::string_view source,
                             int level = kThisLevel) {
        const auto answer = [owner = Ref<Owner>(owner), shouldReward](bool granted) mutable {
            if (!owner) return;
            if constexpr (std::is_member_function_pointer_v<Callback>) {
                std::invoke(shouldReward, *owner, granted);
            } else {
                shouldReward(granted);
            }
        };
        RequestRewarded(answer, adType, source, level);
    }
    /// Likewise, answered through RewardedAdCallback.
    static void ShowRewarded(RewardedAdCategory adType, std::string_view source, int level = kThisLevel);

    /// Shows one when every rule allows it. Game time stands still while it shows.
    static void ShowInterstitial();
    static void ShowBanner();
    static void HideBanner();

private:
    static void RequestRewarded(std::function<void(bool)> answer, RewardedAdCategory adType, std::string_view source,
                                int level);
    static void RewardedAdResultCallback(TBRewardedAdResult result);

    void Awake() override;
    void ListenToWrapper();
};

}  // namespace sudsway::ads
