/*
 * Declares the two interfaces through which the wheel reaches its surroundings: one for haptics,
 * payment and reports, the other for rewarded videos.
 */
#pragma once

#include <functional>

#include "ads/mediation/rewarded_types.h"
#include "platform/fwd.h"

namespace sudsway::events {

// All that the wheel knows of the game around it.

enum class HapticPatterns { SoftImpact, LightImpact, MediumImpact };

class IWonderWheelAPI {
public:
    virtual ~IWonderWheelAPI() = default;

    virtual void Play(HapticPatterns hapticPattern) = 0;
    /// The host pays here.
    virtual void TrackWonderWheelSpinPointClaimed(int claimedValue) = 0;
    // These reports do nothing by default, so a host overrides just those it sends on; Play and
    // the claim above are mandatory.
    virtual void TrackWonderWheelButtonTapped() {}
    virtual void TrackWonderWheelInfoPressed() {}
    virtual void TrackWonderWheelStarted() {}
    virtual void TrackWonderWheelSpinTapped() {}
    virtual void TrackWonderWheelClosed() {}
    virtual void TrackWonderWheelTutorialShown() {}
    virtual void TrackWonderWheelPopupShown() {}
    virtual void TrackWonderWheelPopupClosed() {}
    virtual void TrackWonderWheelPopupContinuePressed() {}
};

class IAdvertisementAPI {
public:
    using RewardCallback = std::function<void(ads::TBRewardedAdResult)>;

    virtual ~IAdvertisementAPI() = default;

    virtual bool IsRewardedVideoAvailable() = 0;
    // The wheel spins when the callback receives Finished and ignores other results.
    virtual void ShowRewardedVideo(RewardCallback rewardCallback) = 0;
};

}  // namespace sudsway::events
