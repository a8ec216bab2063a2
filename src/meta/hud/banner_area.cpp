/*
 * Decides whether the banner's strip is shown and how high it is. The remote switch is read at the
 * start, and the player's no-ads state a second later. The strip then stays until a no-ads reward
 * is claimed.
 */
#include "meta/hud/banner_area.h"

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/rewards/reward.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace sudsway::meta {
namespace {

constexpr float kAppearDelay = 1;
// Pixels in a point, where 160 dots an inch make them equal. At 320 the factor is 2, and 62 points
// become 124 pixels.
constexpr float kPixelsPerPoint = Screen::kDpi / 160;
constexpr float kAndroidPoints = 62, kIosPoints = 54;

}  // namespace

float BannerArea::CalculateBannerHeightAndroid() {
    return static_cast<float>(RoundToInt(kPixelsPerPoint * kAndroidPoints));
}

int BannerArea::CalculateBannerHeightIos() {
    return RoundToInt(kPixelsPerPoint * kIosPoints);
}

void BannerArea::Start() {
    if (core::RemoteVariables::banner_active()) {
        StartSequence(Appear());
    } else {
        node().SetActive(false);
    }
}

Sequence BannerArea::Appear() {
    co_await Seconds(kAppearDelay);
    if (core::PlayerData::IsAnyNoAdsActive()) {
        node().SetActive(false);
        co_return;
    }
    // Nothing waits between the check above and this, so a claim cannot slip through unnoticed.
    Reward::OnRewardClaimed.Subscribe(this, [this](const Reward& reward) {
        if (reward.Type == RewardType::NoAds) node().SetActive(false);
    });
    auto& strip = node().Require<Image>();
    strip.rect().SetSizeDelta({strip.rect().sizeDelta().x, CalculateBannerHeightAndroid()});
    strip.SetEnabled(true);
}

}  // namespace sudsway::meta
