/*
 * Tells the mediation SDK about the player: matching segments, a user id and privacy choices.
 * Segments are worked out once per call from a snapshot of the player's counters, which each
 * category's condition is evaluated against. The user id has to wait for attribution, and consent
 * is passed on whenever it changes.
 */
#include "ads/mediation/user_targeting.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/ltv_manager.h"
#include "sdk/compliance/vellum_compliance_manager.h"
#include "sdk/expression_parser.h"
#include "sdk/meta_data_utils.h"
#include "sdk/tamber_event_utils.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"

namespace sudsway::ads {
namespace {

using sdk::VellumCore;

sdk::ExpressionContext PlayerVariables() {
    const LtvManager& ltv = LtvManager::GetInstance();
    const sdk::MetaDataUtils& counters = sdk::MetaDataUtils::GetInstance();
    return {
        {"isBuyer", ltv.IsBuyer()},
        {"level", counters.GetCurrentLevel()},
        {"totalInterstitialCount", counters.GetTotalInterstitialCount()},
        {"totalRewardedCount", counters.GetTotalRewardedCount()},
        {"timespend", sdk::Utils::ReadLongFromFile(sdk::files::kTimeSpend, 0) / sdk::kMillisecondsPerMinute},
        {"ltv", ltv.LifeTimeRevenue()},
    };
}

std::vector<int> MatchedCategories(const sdk::SegmentGroup& group, const sdk::ExpressionContext& variables) {
    std::vector<int> ids;
    for (const auto& [name, id, condition] : group.categories) {
        // A category without a condition matches every player. One group can yield several ids, as
        // matching doesn't stop at the first.
        if (!condition.empty() && !sdk::ExpressionParser::EvaluateExpression(variables, condition)) continue;
        kMediationLog("User matched category '{0}' (ID: {1}) in segment '{2}'", name, id, group.name);
        ids.push_back(id);
    }
    return ids;
}

bool HasAttributionId() {
    return !VellumCore::Instance->attribution.deviceId.empty();
}

}  // namespace

void SetSegmentTargeting(IAdMediation& mediation) {
    const std::vector<sdk::SegmentGroup>& groups = VellumCore::Instance->openResponse.segment_config.segments;
    if (groups.empty()) return kMediationLog("Invalid segment configuration");

    const sdk::ExpressionContext variables = PlayerVariables();
    std::vector<AdSegment> segments;
    for (const sdk::SegmentGroup& group : groups) {
        const std::vector<int> ids = MatchedCategories(group, variables);
        // Groups without a match are left out. If none remain, SetSegmentCollection is not called
        // at all.
        if (ids.empty()) continue;
        kMediationLog("Added segment '{0}' (ID: {1}) with categories: {2}", group.name, group.segmentId,
                      fmt::to_string(fmt::join(ids, ", ")));
        segments.push_back({group.segmentId, ids});
    }
    if (segments.empty()) return kMediationLog("No matching categories found for user in any segment group");
    mediation.SetSegmentCollection(segments);
    kMediationLog("Successfully set segment collection");
}

Sequence SetUserIdWhenAttributed(IAdMediation& mediation) {
    // Without an attribution adapter the sequence ends at once and no user id is set. Otherwise
    // the mediation reference is used after the wait, so the service must live that long.
    if (!VellumCore::Instance->adapters.attribution) co_return;
    co_await Until(HasAttributionId);
    mediation.SetUserId(VellumCore::Instance->userId + "|" + VellumCore::Instance->attribution.deviceId);
}

void ForwardConsent(Object& owner, IAdMediation& mediation) {
    auto& compliance = sdk::VellumComplianceManager::GetInstance();
    // The two answers have opposite senses: accepting under CCPA turns do-not-sell off, while
    // accepting under GDPR turns consent on. Both handlers hold mediation by reference, so it must
    // outlive the owner's subscriptions.
    compliance.OnCCPAStateChangeEvent.Subscribe(&owner,
                                                [&mediation](bool accepted) { mediation.SetDoNotSell(!accepted); });
    compliance.OnGDPRStateChangeEvent.Subscribe(&owner,
                                                [&mediation](bool accepted) { mediation.SetHasUserConsent(accepted); });
}

}  // namespace sudsway::ads
