/*
 * Grants a reward by its type, and flies its icon to a widget. Execute changes the player's data
 * first and raises OnRewardClaimed last, so listeners find the new totals. Move only hands a
 * flight to the collectable service; nothing is granted unless the callback does it, as
 * Reward::Execute does when it is passed. The icon comes from the currency table, which must be
 * filled before GetIcon or Move is called.
 */
#include "meta/rewards/reward.h"

#include "core/save/player_data.h"
#include "core/service_locator.h"
#include "meta/rewards/currency_visual_data.h"
#include "meta/rewards/reward_collectable.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/text/json_record.h"

namespace sudsway::meta {

using core::PlayerData;

Sprite Reward::GetIcon() const {
    return CurrencyVisualDataManager::GetData(Type).sprite;
}

void Reward::Execute() const {
    const auto amount = static_cast<float>(Amount);
    switch (Type) {
        case RewardType::Money: PlayerData::Money().Add(amount); break;
        case RewardType::Ticket: PlayerData::SkipTickets().Add(amount); break;
        case RewardType::Chest: PlayerData::Chests().Add(amount); break;
        case RewardType::CleanPoint: PlayerData::CleanPoints().Add(amount); break;
        case RewardType::Power: PlayerData::BattlePassPower().Collect(amount); break;
        case RewardType::Speed: PlayerData::BattlePassSpeed().Collect(amount); break;
        case RewardType::Range: PlayerData::BattlePassRange().Collect(amount); break;
        case RewardType::BucketCapacity: PlayerData::BonusBucketCapacity.Add(Amount); break;
        // The level is raised before NotifyUpgraded, so whatever reacts to that call already finds
        // the new level.
        case RewardType::PressureLevel:
            PlayerData::PressureWasherUpgradeLevel.Add(Amount);
            PressureWasherUpgrade::NotifyUpgraded();
            break;
        case RewardType::HoseLevel:
            PlayerData::HoseSkinLevel.Add(Amount);
            HoseUpgrade::NotifyUpgraded();
            break;
        case RewardType::NoAds: PlayerData::NoAdsActive.Set(true); break;
        // The boosters listen for theirs.
        case RewardType::DoubleWater:
        case RewardType::Rainfall:
        case RewardType::DoublePower:
        case RewardType::DoubleRange:
        case RewardType::DoubleCleaningPoint: break;
        // Such a type grants nothing, but the event below is still raised for it.
        default: Log::Error("Trying to claim an unknown reward, this should not happen!");
    }
    OnRewardClaimed.Raise(*this);
}

void Reward::Move(Vec3 start, float scale, Callback callback) const {
    Move<RewardCollectable>(start, scale, std::move(callback));
}

void Reward::OnMove(std::string_view typeName, Vec3 start, float scale, Callback callback) const {
    // Without an End the icon flies to the origin.
    level::ICollectableService::Flight flight{.start = start, .end = End ? End->position() : Vec3{0}, .scale = scale};
    // The icon is looked up now and captured by value, so a type that the table lacks throws
    // before the flight is handed over.
    flight.created = [icon = GetIcon()](level::ICollectable& collectable) { collectable.SetIcon(icon); };
    // The flight owns its copy, so the reward that Move was called on may be gone by the arrival.
    if (callback) flight.completed = [reward = *this, callback](level::ICollectable&) { callback(reward); };
    core::ServiceLocator::Current().Get<level::ICollectableService>().Collect(typeName, std::move(flight));
}

// End is not among the fields, so code has to set it before Move.
void Reward::Fields(FieldVisitor& v) {
    v("Type", Type);
    v("Amount", Amount);
    v("Title", Title);
}

void ChestReward::Fields(FieldVisitor& v) {
    v("rewards", rewards);
}

}  // namespace sudsway::meta
