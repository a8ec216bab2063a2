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
    /// A dialog that goes with its scene still pays.
    void OnDestroy() override;

    void Claim();

    std::vector<Reward> rewards_;
};

}  // namespace sudsway::meta
