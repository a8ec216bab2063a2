/*
 * Keeps the running total of ad revenue in memory and in the preferences store, and reads the
 * purchase figures from that store.
 */
#include "ads/mediation/ltv_manager.h"

#include "platform/scene/per_run.h"
#include "platform/storage/prefs_store.h"
#include "sdk/tamber_event_utils.h"

namespace sudsway::ads {
namespace {

constexpr std::string_view kRevenueKey = "LtvManagerltv_storage_key";

}  // namespace

LtvManager& LtvManager::GetInstance() {
    static const PerRun<LtvManager> instance;
    return *instance;
}

// isBuyer_ is fixed here, while IapLifetimeRevenue reads the store at each call, so the two can
// differ after a first purchase.
LtvManager::LtvManager() : lifeTimeRevenue_(PrefsStore::GetFloat(kRevenueKey)), isBuyer_(IapLifetimeRevenue() > 0) {}

int LtvManager::ConversionValue() const {
    // Gives -1 when nothing is stored.
    return PrefsStore::GetInt("LtvManagercv_history", -1);
}

float LtvManager::IapLifetimeRevenue() const {
    return PrefsStore::GetFloat("LtvManageriap_ltv_storage_key");
}

void LtvManager::UpdateRevenue(float revenue) {
    lifeTimeRevenue_ += revenue;
    PrefsStore::SetFloat(kRevenueKey, lifeTimeRevenue_);
    // Saved before the events go out.
    PrefsStore::Flush();
    sdk::TamberEventUtils::GetInstance().SendRevenueEvents(revenue);
    sdk::TamberEventUtils::GetInstance().CheckDynamicEvents();
}

}  // namespace sudsway::ads
