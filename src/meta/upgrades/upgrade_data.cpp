/*
 * Works out what a track's next level costs and whether it can be bought, with remote values
 * taking the place of the built-in numbers. The price is a stored result of SetTotalPrice, while
 * the maximum is looked up on each call, so Purchaseable is only as fresh as the last pricing.
 */
#include "meta/upgrades/upgrade_data.h"

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/text/json_record.h"

namespace sudsway::meta {

using core::RemoteVariables;

int UpgradeData::BasePriceValue() const {
    return RemoteVariables::GetIntValue(BasePriceRemoteName, BasePrice);
}
int UpgradeData::PricePerLevelValue() const {
    return RemoteVariables::GetIntValue(PricePerLevelRemoteName, PricePerLevel);
}
int UpgradeData::MaxLevelValue() const {
    return RemoteVariables::GetIntValue(MaxLevelRemoteName, MaxLevel);
}

bool UpgradeData::IsLevelMax() const {
    return MaxLevelValue() != -1 && Level >= MaxLevelValue();
}

bool UpgradeData::Purchaseable() const {
    return !IsLevelMax() && core::PlayerData::Money().Value() >= static_cast<float>(totalPrice_);
}

// Base 100 and 50 per level give 250 at level 3. The sum is done in double, where a large level
// cannot overflow an int.
void UpgradeData::SetTotalPrice(int level) {
    // A price that wrapped round or fell below 0 would pay the buyer.
    totalPrice_ = std::max(TruncateToInt(BasePriceValue() + static_cast<double>(level) * PricePerLevelValue()), 0);
}

void UpgradeData::Fields(FieldVisitor& v) {
    v("Title", Title);
    v("BasePrice", BasePrice);
    v("BasePriceRemoteName", BasePriceRemoteName);
    v("PricePerLevel", PricePerLevel);
    v("PricePerLevelRemoteName", PricePerLevelRemoteName);
    v("MaxLevel", MaxLevel);
    v("MaxLevelRemoteName", MaxLevelRemoteName);
}

void UpgradeListener::Awake() {
    for (const Ref<UpgradeData>& track : upgrades) {
        // Forwards only while the listener is enabled; upgrades made in the meantime are not made
        // up for.
        track->OnUpgrade.SubscribeWhileEnabled(this, [this] { UpgradeActions.Raise(); });
    }
}

}  // namespace sudsway::meta
