#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/rewards/reward_type.h"
#include "platform/scene/event.h"
#include "platform/ui/sprite.h"

namespace sudsway::platform {
class FieldVisitor;
}

namespace sudsway::meta {

/// One grant to the player.
struct Reward {
    using Callback = std::function<void(const Reward&)>;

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

    /// Flies its icon from a screen point to End and then calls `callback`, once, with a copy of this reward:
    ///
    ///     reward.Move(start, 1.5f, &Reward::Execute);
    ///
    /// The callback also runs when a scene change or quitting cuts the flight short, so it must capture only Refs.
    void Move(Vec3 start, float scale, Callback callback) const;
    /// Likewise with another kind of collectable than RewardCollectable.
    template <typename T>
    void Move(Vec3 start, float scale, Callback callback) const {
        OnMove(T::kTypeName, start, scale, std::move(callback));
    }
    void OnMove(std::string_view typeName, Vec3 start, float scale, Callback callback) const;

    void Fields(FieldVisitor& v);
};

/// Rewards that are granted together.
struct ChestReward {
    std::vector<Reward> rewards;

    const std::vector<Reward>& GetRewards() const { return rewards; }

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::meta
