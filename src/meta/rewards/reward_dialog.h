#pragma once

#include "core/popups/dialog.h"
#include "meta/rewards/reward_views.h"

namespace sudsway::meta {

/// Shows a list of rewards, and grants them when it is closed.
class RewardDialog final : public core::Dialog {
public:
    TemplateOf<GenericRewardContainer> cell;
    Ref<Node> rewardGrid;
    Ref<Text> titleText;

    void Initialize(std::vector<Reward> rewards, std::string title);
    void Hide() override;

private:
    void Claim();

    std::vector<Reward> rewards_;
};

}  // namespace sudsway::meta
