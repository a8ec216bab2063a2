#include "ads/ads_manager.h"

#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"

// No ad network is connected, so only a skip ticket earns a reward.

namespace sudsway::ads {

bool AdsManager::isRewardedAvailable() {
    return false;
}

void AdsManager::ShowInterstitial() {}

void AdsManager::ShowRewarded(RewardedAdCategory adType, std::string_view source, int level) {
    const auto answer = [name = std::string(source)](bool granted) { RewardedAdCallback.Raise(granted, name); };
    RequestRewarded(answer, adType, source, level);
}

void AdsManager::RequestRewarded(std::function<void(bool)> answer, RewardedAdCategory, std::string_view source,
                                 int level) {
    core::ICurrency& tickets = core::PlayerData::SkipTickets();
    const bool paid = *TicketUsed = core::RemoteVariables::shop_enabled() && tickets.Value() >= 1;
    if (paid) tickets.Spend(1);
    answer(paid);
    if (paid) core::AnalyticsExtension::LogTicketUsed(source, level);
}

}  // namespace sudsway::ads
