/*
 * Shows one player stat as a whole number beside its icon and title. A table ties each stat to its
 * title, its reward type and the four powers that add up to it. Every frame the powers are summed,
 * and the text is rewritten when the sum has moved far enough.
 */
#include "meta/hud/player_power_display_bar.h"

#include "core/save/player_data.h"
#include "meta/rewards/currency_visual_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;

constexpr float kSmallestChange = 0.1f;

struct Stat {
    std::string_view title;
    RewardType reward;
    // Functions and not references, so that each sum asks the player's data afresh.
    std::array<runner::IPower& (*)(), 4> sources;
};

// The rows must follow the order of Stats, whose value is the index. A value without a row makes
// `at` throw.
const Stat& StatOf(Stats type) {
    static const std::array<Stat, 3> kStats{{
        {"Power:",
         RewardType::Power,
         {PlayerData::HosePower, PlayerData::GatePower, PlayerData::UpgradePower, PlayerData::BattlePassPower}},
        {"Speed:",
         RewardType::Speed,
         {PlayerData::HoseSpeed, PlayerData::GateSpeed, PlayerData::UpgradeSpeed, PlayerData::BattlePassSpeed}},
        {"Range:",
         RewardType::Range,
         {PlayerData::HoseRange, PlayerData::GateRange, PlayerData::UpgradeRange, PlayerData::BattlePassRange}},
    }};
    return kStats.at(static_cast<int>(type));
}

}  // namespace

void PlayerPowerDisplayBar::Awake() {
    SetIcon(CurrencyVisualDataManager::GetData(StatOf(type).reward).sprite);
    title->text = StatOf(type).title;
}

void PlayerPowerDisplayBar::Check() {
    float total = 0;
    for (const auto source : StatOf(type).sources) total += source().CollectedCount();
    Display(total);
}

void PlayerPowerDisplayBar::Display(float collectedCount) {
    // Compares with the last value written, not the last one seen, so slow growth still adds up.
    // After 6.9, a total of 6.95 is skipped and 7.05 is written as 7.
    if (std::abs(collectedCount - oldValue_) < kSmallestChange) return;
    value->text = std::to_string(TruncateToInt(collectedCount));
    oldValue_ = collectedCount;
}

void PlayerPowerDisplayBar::SetIcon(Sprite sprite) {
    icon->sprite = std::move(sprite);
}

}  // namespace sudsway::meta
