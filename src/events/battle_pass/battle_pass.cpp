/*
 * Keeps one pass's progress in a record saved under its id, and carries the tiers' states between
 * that record and the ladder. Initialize loads the record and sets the tiers before it subscribes
 * to them; from then on a collected tier triggers a save, which copies the states back. Changes of
 * experience, activation or product stay in memory until the next SaveProgress. Clear ends the
 * subscriptions that Initialize made.
 */
#include "events/battle_pass/battle_pass.h"

#include <algorithm>

#include "core/analytics/analytics_extension.h"
#include "core/save/player_data.h"
#include "core/save/save_load_system.h"
#include "platform/log.h"

namespace sudsway::events {

using core::PlayerData;
using core::SaveLoadSystem;

void BattlePassTierData::Fields(FieldVisitor& v) {
    v("state", state);
}

void BattlePassData::Fields(FieldVisitor& v) {
    // These names are the keys of the saved record, so renaming one would lose its value in
    // existing saves.
    v("Type", Type);
    v("ProductId", ProductId);
    v("IsActive", IsActive);
    v("DidPurchase", DidPurchase);
    v("tierDataList", tierDataList);
    v("lastDisplayedExperience", lastDisplayedExperience);
    v("currentExperience", currentExperience);
    v("unlockedTierCount", unlockedTierCount);
}

void BattlePass::Initialize(std::string battlePassId, BattlePassTierList& tiers) {
    battlePassId_ = std::move(battlePassId);
    tiers_ = tiers;
    // Needs the id for the record and the tiers for their states, so both are set first.
    LoadProgress();
    for (BattlePassTier& tier : tiers.Datas()) {
        tier.OnTierRewardCollected.Subscribe(this, &BattlePass::TierRewardCollected);
    }
}

void BattlePass::Clear() {
    for (BattlePassTier& tier : tiers_->Datas()) tier.OnTierRewardCollected.Unsubscribe(this);
}

core::ICurrency& BattlePass::Currency() const {
    return PlayerData::Chests();
}

void BattlePass::UnlockTier(int) {
    throw std::logic_error("UnlockTier is not implemented for a battle pass.");
}

void BattlePass::SetProductId(std::string productId) {
    battlePassData_.ProductId = productId.empty() ? std::nullopt : std::optional(std::move(productId));
}

void BattlePass::Activate() {
    const bool wasActive = battlePassData_.IsActive;
    // Only ever turns the pass on: one that is neither free nor purchased keeps the state it had.
    if (battlePassData_.Type == BattlePassType::Free || battlePassData_.DidPurchase) battlePassData_.IsActive = true;
    Log::Info("Activating Battle Pass: {}, IsActive: {} -> {}", battlePassId_, wasActive, battlePassData_.IsActive);
}

void BattlePass::UpdateProgress(float xp) {
    if (!battlePassData_.IsActive) return;
    battlePassData_.lastDisplayedExperience = battlePassData_.currentExperience = xp;
    // A tier counts only once its threshold is exceeded. With thresholds of 10, 20 and 30, an `xp`
    // of 20 gives 1 and 21 gives 2.
    const auto isPassed = [xp](const BattlePassTier& tier) { return tier.TotalRequiredXp() < xp; };
    battlePassData_.unlockedTierCount = static_cast<int>(std::ranges::count_if(tiers_->Datas(), isPassed));
}

void BattlePass::LoadProgress() {
    // A missing or unreadable record starts the pass afresh, as a free one that is not yet active.
    battlePassData_ = SaveLoadSystem::Load<BattlePassData>(battlePassId_).value_or(BattlePassData{});
    Log::Info("Loading Battle Pass: {0}, Type: {1}, DidPurchase: {2}", battlePassId_, NameOf(battlePassData_.Type),
              battlePassData_.DidPurchase);
    if (!battlePassData_.tierDataList) return;

    // The ladder may have grown since the save.
    std::vector<BattlePassTier>& tiers = tiers_->Datas();
    std::vector<BattlePassTierData>& saved = *battlePassData_.tierDataList;
    // Added tiers get the default state, `active`, and states beyond the end of a shorter ladder
    // are dropped.
    saved.resize(tiers.size());
    for (std::size_t i = 0; i < tiers.size(); ++i) tiers[i].SetState(saved[i].state);
}

void BattlePass::SaveProgress() {
    // Replaces the old list with an empty one, so the states are not appended to those of the last
    // save.
    std::vector<BattlePassTierData>& states = battlePassData_.tierDataList.emplace();
    for (const BattlePassTier& tier : tiers_->Datas()) states.push_back({tier.State()});
    SaveLoadSystem::Save(battlePassId_, battlePassData_);
}

void BattlePass::TierRewardCollected(int tierLevel) {
    core::AnalyticsExtension::LogBattlePassRewardCollected(tierLevel, battlePassData_.Type);
    SaveProgress();
}

void BattlePass::ResetSubscriptionProgress() {
    for (BattlePassTier& tier : tiers_->Datas()) tier.SetState(BattlePassTierState::active);
    battlePassData_.lastDisplayedExperience = battlePassData_.currentExperience = 0;
    battlePassData_.unlockedTierCount = 0;
    battlePassData_.DidPurchase = false;
    // A free pass keeps its IsActive, while any other must be purchased and activated again.
    if (battlePassData_.Type != BattlePassType::Free) {
        battlePassData_.IsActive = false;
        ForgetPurchasedProduct();
    }
    SaveProgress();
    Log::Info("Subscription Battle Pass {} has been reset!", battlePassId_);
}

void BattlePass::ForgetPurchasedProduct() const {
    std::vector<std::string> products = PlayerData::PurchasedBattlePassProducts();
    // A pass without a ProductId matches no entry, since an empty optional equals no string, and
    // the list is then written back unchanged.
    const auto product = std::find(products.begin(), products.end(), battlePassData_.ProductId);
    if (product != products.end()) products.erase(product);
    PlayerData::SetPurchasedBattlePassProducts(products);
}

void BattlePass::ResetBattlePass(std::string_view id) {
    if (battlePassData_.ProductId != id) return;
    battlePassData_.IsActive = battlePassData_.DidPurchase = false;
    SaveLoadSystem::Save(id, BattlePassData{});
}

}  // namespace sudsway::events
