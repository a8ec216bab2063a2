/*
 * Connects the ads layer to the publisher SDK's core by registering two adapters. One passes
 * revenue to and from LtvManager, the other forwards SDK events to the mediation service. The core
 * must exist before the hook runs; otherwise a warning is logged and neither adapter is added.
 */
#include "ads/mediation/tamber_ads_load.h"

#include "ads/mediation/ltv_manager.h"
#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/services/ad_mediation.h"
#include "sdk/vellum_core.h"

namespace sudsway::ads {
namespace {

class TamberVellumManager final : public sdk::ITamberAdsVellumAdapter {
public:
    std::string_view name() const override { return "TamberVellumManager"; }
    void UpdateRevenue(float revenue) override { LtvManager::GetInstance().UpdateRevenue(revenue); }
    float LifeTimeRevenue() const override { return LtvManager::GetInstance().LifeTimeRevenue(); }
};

class MediationEventAdapter final : public sdk::IVellumAdsAdapter {
public:
    std::string_view name() const override { return "MediationEventAdapter"; }
    void TrackEvent(std::string_view event, const EventParameters& parameters) override {
        // The service is looked up for each event, so registration doesn't depend on mediation
        // being present yet. Events sent without one are dropped.
        if (IAdMediation* mediation = FindService<IAdMediation>()) mediation->TrackEvent(event, parameters);
    }
};

}  // namespace

void TamberAdsLoad::FirstSceneLoading() {
    sdk::VellumCore* core = sdk::VellumCore::Instance.get();
    if (!core)
        return Log::Warning("TamberAds failed to load due to uninitialized VellumCore. Check scene loading order.");
    core->AddAdapters(std::make_shared<TamberVellumManager>());
    core->AddAdapters(std::make_shared<MediationEventAdapter>());
}

}  // namespace sudsway::ads
