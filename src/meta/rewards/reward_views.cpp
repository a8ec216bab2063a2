/*
 * Fills the small views of a reward: a cell with its icon and either amount or title, and the
 * badge of a video button, which follows the ticket count.
 */
#include "meta/rewards/reward_views.h"

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/text/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::meta {

void RewardComponent::Initialize(Sprite sprite, int amount, const meta::Reward& reward) {
    if (text) text->text = std::to_string(amount);
    icon->sprite = std::move(sprite);
    reward_ = reward;
}

void RewardComponent::IsTextShow(bool show) {
    if (text) text->node().SetActive(show);
}

void GenericRewardContainer::Initialize(const Reward& reward) {
    const bool titled = !IsBlank(reward.Title);
    rewardComponent->Initialize(reward.GetIcon(), reward.Amount, reward);
    rewardComponent->IsTextShow(!titled);
    title->node().SetActive(titled);
    title->text = reward.Title;
}

void RewardedImage::Start() {
    // With the shop off the badge is pinned to the rewarded sprite, whatever was set before. This
    // has to precede SetIcon, which reads both fields.
    if (!core::RemoteVariables::shop_enabled()) {
        ForceIconType = true;
        forcedIconType = RewardIconType::rewarded;
    }
    SetIcon();
    // The subscription covers only later changes, hence the direct call above.
    core::PlayerData::SkipTickets().OnChanged.Subscribe(this, &RewardedImage::SetIcon);
}

void RewardedImage::SetIcon() {
    // A forced type wins over the ticket count, so a change of the count then leaves the sprite as
    // it is.
    const bool ticket =
        ForceIconType ? forcedIconType == RewardIconType::skipTicket : core::PlayerData::SkipTickets().Value() > 0;
    imgRewarded->sprite = ticket ? skipTicketSprite : rewardedSprite;
}

}  // namespace sudsway::meta
