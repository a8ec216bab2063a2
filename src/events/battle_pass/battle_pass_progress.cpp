/*
 * Three readouts draw the same experience in different ways. The info container shows the current
 * tier alone, while the progress container builds a row for each tier and passes later changes on
 * to the rows. A row remembers the experience it last drew, so it can tell its container whether
 * anything changed, and the animated update uses that answer to pace itself.
 */
#include "events/battle_pass/battle_pass_progress.h"

#include <fmt/core.h>

#include "platform/text/numbers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::events {
namespace {

constexpr float kRowPauseSeconds = 0.5f;
constexpr auto kMostLocalExp = static_cast<float>(std::numeric_limits<int>::max());

}  // namespace

void BattlePassInfoContainer::Initialize(IBattlePass& pass) {
    activeBattlePass_ = &pass;
    UpdateProgress();
}

void BattlePassInfoContainer::UpdateProgress() {
    const std::vector<BattlePassTier>& tiers = activeBattlePass_->Tiers().Datas();
    const int last = static_cast<int>(tiers.size()) - 1;
    // CurrentTier may lie outside the list, so it is held to the first or last tier.
    const BattlePassTier& tier = tiers[std::clamp(activeBattlePass_->CurrentTier(), 0, last)];
    const float xp = activeBattlePass_->CurrentXp();

    // The bar covers this tier alone, while the text counts from the start of the pass. For a tier
    // that needs 20 and ends at 30, 15 experience fills (15 - 10) / 20 = 0.25 and reads 15/30.
    fillBar->fillAmount = tier.ShareFilledBy(xp);
    tierCount->text = std::to_string(tier.TierLevel() + 1);
    xpProgressCount->text = fmt::format("{0}/{1}", RoundToInt(xp), FormatNumber(tier.TotalRequiredXp()));
}

void BattlePassTierProgressItem::Initialize(int tier, float requiredExp, float totalRequiredExp, float currentExp) {
    requiredExp_ = requiredExp;
    totalRequiredExp_ = totalRequiredExp;
    tierCount->text = std::to_string(tier);
    expCount->text = FormatNumber(totalRequiredExp);
    // Forced, because a row with no experience of its own would compare 0 with 0 and stay undrawn.
    UpdateProgress(currentExp, true);
}

float BattlePassTierProgressItem::localCurrentExp() const {
    // A row that needs 30 and ends at 60 gives 0 for 20 experience and 15 for 45.
    return std::clamp(currentExp_ - (totalRequiredExp_ - requiredExp_), 0.f, kMostLocalExp);
}

bool BattlePassTierProgressItem::UpdateProgress(float currentExp, bool forceUpdate) {
    const float before = localCurrentExp();
    currentExp_ = currentExp;
    if (!forceUpdate && localCurrentExp() == before) return false;
    fillBar->fillAmount = localCurrentExp() / requiredExp_;
    return true;
}

void BattlePassProgressContainer::Initialize(IBattlePass& pass) {
    activeBattlePass_ = &pass;
    // Summed here, so the rows do not depend on the tiers' own totals having been set.
    float total = 0;
    for (const BattlePassTier& tier : pass.Tiers().Datas()) {
        total += tier.RequiredXp();
        BattlePassTierProgressItem& item = row.Instantiate(&node());
        item.Initialize(tier.TierLevel() + 1, tier.RequiredXp(), total, pass.CurrentXp());
        tierProgressItemList_.emplace_back(item);
    }
}

void BattlePassProgressContainer::UpdateProgress() {
    for (const auto& item : tierProgressItemList_) item->UpdateProgress(activeBattlePass_->CurrentXp(), false);
}

Sequence BattlePassProgressContainer::UpdateProgressAnim() {
    for (const auto& item : tierProgressItemList_) {
        // Rows that did not change are passed without a pause.
        if (item->UpdateProgress(activeBattlePass_->CurrentXp(), false)) co_await Seconds(kRowPauseSeconds);
    }
}

}  // namespace sudsway::events
