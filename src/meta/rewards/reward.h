#pragma once

#include <string>

#include "meta/rewards/reward_type.h"
#include "platform/scene/event.h"
#include "platform/ui/sprite.h"

namespace sudsway::platform {
class FieldVisitor;
}

namespace sudsway::meta {

/// One grant to the player.
struct Reward {
    /// Raised at the end of every Execute.
    static inline StaticEvent<const Reward&> OnRewardClaimed;

    RewardType Type = RewardType::Money;
    /// For a booster, minutes.
    int Amount = 0;
    /// When it is not blank, a reward cell shows it in place of the amount.
    std::string Title;
    /// Where its icon flies to.
    Ref<Node> End;

    Sprite GetIcon() const;
    /// Grants it, again with every call. It raises no event of an upgrade track.
    void Execute() const;

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::meta
