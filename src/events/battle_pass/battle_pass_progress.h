#pragma once

#include "events/battle_pass/battle_pass.h"
#include "platform/scene/node.h"

// The readouts of a pass's experience.

namespace sudsway::events {

/// The tier that the player is working on, and how far along it is.
class BattlePassInfoContainer final : public Component {
public:
    Ref<Image> fillBar;
    Ref<Text> tierCount, xpProgressCount;

    void Initialize(IBattlePass& pass);
    void UpdateProgress();

private:
    Ref<IBattlePass> activeBattlePass_;
};

/// One tier's stretch of the progress column.
class BattlePassTierProgressItem final : public Component {
public:
    Ref<Image> fillBar;
    Ref<Text> tierCount, expCount;

    /// `tier` is the number that players see.
    void Initialize(int tier, float requiredExp, float totalRequiredExp, float currentExp);
    /// Returns whether the row was redrawn.
    bool UpdateProgress(float currentExp, bool forceUpdate);

private:
    /// The experience beyond the tiers before this one.
    float localCurrentExp() const;

    float requiredExp_ = 0, totalRequiredExp_ = 0, currentExp_ = 0;
};

/// The column that runs between the cards, with a row for each tier.
class BattlePassProgressContainer final : public Component {
public:
    TemplateOf<BattlePassTierProgressItem> row;

    void Initialize(IBattlePass& pass);
    void UpdateProgress();
    /// Fills the rows one after the other.
    Sequence UpdateProgressAnim();

private:
    Ref<IBattlePass> activeBattlePass_;
    std::vector<Ref<BattlePassTierProgressItem>> tierProgressItemList_;
};

}  // namespace sudsway::events
