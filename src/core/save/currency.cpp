/*
 * Keeps each balance as one float in the store under the currency's own key, so the objects hold
 * no amount. Adding and spending start from Value and end in Set, which refuses an amount that is
 * not finite, stores the rest and then raises OnChanged.
 */
#include "core/save/currency.h"

#include <cmath>

#include "core/save/player_data.h"
#include "core/save/saved_value.h"
#include "meta/rewards/currency_visual_data.h"
#include "platform/log.h"
#include "platform/storage/prefs_store.h"

namespace sudsway::core {
namespace {

constexpr float kEndlessTickets = 999999;

}  // namespace

void StoredCurrency::Set(float amount) {
    if (!std::isfinite(amount)) return Log::Error("{} cannot become {}", id_, amount);
    PrefsStore::SetFloat(id_, amount);
    OnChanged.Raise();
}

float StoredCurrency::Value() const {
    return ReadSavedFloat(id_, initial_);
}

Sprite StoredCurrency::GetIcon() const {
    return meta::CurrencyVisualDataManager::GetData(type_).sprite;
}

void MoneyCurrency::Add(float amount) {
    const float balance = Value() + amount;
    // The total never ends below the balance: with 20 in hand and no total yet, adding 50 stores
    // 70 for both. It is stored before Set, so that OnChanged handlers already find it.
    if (std::isfinite(balance))
        PrefsStore::SetFloat(IdTotalMoney, std::max(ReadSavedFloat(IdTotalMoney, 0) + amount, balance));
    Set(balance);
}

void SkipTicketCurrency::Add(float amount) {
    if (amount > 0) PlayerData::SetBoughtAnySkipTickets(true);
    StoredCurrency::Add(amount);
}

void SkipTicketCurrency::Spend(float amount) {
    if (!PlayerData::EndlessTicketsActive()) StoredCurrency::Spend(amount);
}

float SkipTicketCurrency::Value() const {
    if (PlayerData::EndlessTicketsActive()) return kEndlessTickets;
    // Older saves hold an int.
    return ReadSavedFloat(Id(), 0, true);
}

}  // namespace sudsway::core
