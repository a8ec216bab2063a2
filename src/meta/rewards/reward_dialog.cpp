/*
 * Lists rewards in a dialog and pays them when it goes. Hide flies the icons to their widgets and
 * grants on arrival, while OnDestroy grants at once whatever Hide has not taken. Both empty
 * rewards_ as they start, so whichever comes first pays and the other finds nothing.
 */
#include "meta/rewards/reward_dialog.h"

#include "meta/hud/ui.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

constexpr float kIconScale = 1.5f;

Node* WidgetOf(RewardType type) {
    switch (type) {
        case RewardType::Money: return UI::GetMoneyBar();
        case RewardType::Ticket: return UI::GetTicketBar();
        case RewardType::DoubleWater: return UI::DoubleWaterAbilityButton();
        case RewardType::Rainfall: return UI::RainfallAbilityButton();
        default: return UI::GetProfileBar();
    }
}

}  // namespace

void RewardDialog::Initialize(std::vector<Reward> rewards, std::string title) {
    titleText->text = std::move(title);
    rewards_ = std::move(rewards);
    for (const Reward& reward : rewards_) cell.Instantiate(rewardGrid.get()).Initialize(reward);
}

void RewardDialog::Hide() {
    Claim();
    Dialog::Hide();
}

void RewardDialog::OnDestroy() {
    for (const Reward& reward : std::exchange(rewards_, {})) reward.Execute();
}

void RewardDialog::Claim() {
    for (Reward& reward : std::exchange(rewards_, {})) {
        // Has to be set before Move, which reads End when it builds the flight.
        reward.End = WidgetOf(reward.Type);
        reward.Move(UI::GetDynamicCanvas()->position(), kIconScale, &Reward::Execute);
    }
}

}  // namespace sudsway::meta
