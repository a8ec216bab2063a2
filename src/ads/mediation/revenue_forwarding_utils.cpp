/*
 * Adds up ad revenue across runs and passes it on as a purchase once it reaches a threshold.
 * UpdateRevenue grows both totals, calls Forward if the amount is due, and then saves the state.
 * The first forward needs the full threshold within the first-open window; later ones need only
 * the frequency_ amount and no window.
 */
#include "ads/mediation/revenue_forwarding_utils.h"

#include "ads/mediation/sdk_readings.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/numbers.h"
#include "sdk/utils.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"

namespace sudsway::ads {
namespace {

constexpr std::string_view kLifeTimeKey = "ltv_storage_key";
constexpr std::string_view kToSendKey = "revenue_to_send_key";
constexpr std::string_view kUnlockedKey = "revenue_forwarding_lock_key";
constexpr std::string_view kFirstForwardKey = "first_forward_key";
constexpr std::int64_t kFirstOpenWindowMilliseconds = 86'400;

bool IsInFirstOpenWindow() {
    const std::int64_t firstOpen = sdk::Utils::ReadLongFromFile(sdk::files::kFirstOpenTime, 0);
    return firstOpen > sdk::Utils::Timestamp() - kFirstOpenWindowMilliseconds;
}

}  // namespace

RevenueForwardingUtils& RevenueForwardingUtils::GetInstance(double threshold, int frequencyPercentage) {
    static const PerRun<std::optional<RevenueForwardingUtils>> instance;
    if (!*instance) instance->emplace(threshold, frequencyPercentage);
    return **instance;
}

// Initialisers run in the order the members are declared, so frequency_ and firstForwarding_ are
// ready when threshold_ reads them. A threshold of 10 at 20 percent gives a frequency_ of 2.
RevenueForwardingUtils::RevenueForwardingUtils(double threshold, int frequencyPercentage)
    : frequency_(threshold * frequencyPercentage / 100),
      firstForwarding_(TryParseBool(PrefsStore::GetString(kFirstForwardKey)).value_or(false)),
      threshold_(firstForwarding_ ? frequency_ : threshold),
      lifeTimeRevenue_(PrefsStore::GetFloat(kLifeTimeKey)),
      revenueToSend_(PrefsStore::GetFloat(kToSendKey)) {}

void RevenueForwardingUtils::UpdateRevenue(const AdInfo& ad) {
    revenueToSend_ += ad.revenue;
    lifeTimeRevenue_ += ad.revenue;
    bool isUnlocked = revenueToSend_ >= threshold_ && (firstForwarding_ || IsInFirstOpenWindow());
    // Without a VellumCore the sum stays and grows until a later call can forward it.
    if (isUnlocked && sdk::VellumCore::Instance) {
        Forward();
        isUnlocked = false;
    }
    // Saving after Forward stores the zeroed sum, so a restart doesn't send the same revenue
    // twice.
    PrefsStore::SetFloat(kLifeTimeKey, static_cast<float>(lifeTimeRevenue_));
    PrefsStore::SetFloat(kToSendKey, static_cast<float>(revenueToSend_));
    PrefsStore::SetString(kUnlockedKey, isUnlocked ? "True" : "False");
    PrefsStore::Flush();
}

void RevenueForwardingUtils::Forward() {
    if (const auto& appEvents = sdk::VellumCore::Instance->adapters.appEvents) {
        appEvents->LogPurchase(revenueToSend_, "USD");
    }
    sdk::Params parameters;
    parameters.Set("lifetime_revenue", lifeTimeRevenue_).Set("revenue_to_send", revenueToSend_);
    parameters.Set("frequency", frequency_).Set("threshold", threshold_);
    sdk::Vellum::Event("fb_revenue_forwarding", MonitoredLevel(), parameters);

    // The reset comes after the event, which reports the amount and the threshold it reached. The
    // whole sum goes out: 2.3 against a threshold of 2 sends 2.3 and carries nothing over.
    revenueToSend_ = 0;
    threshold_ = frequency_;
    firstForwarding_ = true;
    PrefsStore::SetString(kFirstForwardKey, "True");
}

}  // namespace sudsway::ads
