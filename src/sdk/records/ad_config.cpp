/*
 * Ties the ads sections of the open reply to their JSON names and reads list-valued parameters out
 * of the key and value pairs. Each Fields hands a FieldVisitor the name and the member together,
 * and the visitor decides whether to read or write. A member without a line here takes no part in
 * either.
 */
#include "sdk/records/ad_config.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace sudsway::sdk {

void AdConfig::PostbidAdunitConfig::Fields(FieldVisitor& v) {
    v("enabled", enabled);
    v("multiplier", multiplier);
    v("max_retry", max_retry);
    v("max_consecutive_fail_cycles", max_consecutive_fail_cycles);
    v("order", order);
    v("min_multiplier", min_multiplier);
    v("max_multiplier", max_multiplier);
    v("step_up", step_up);
    v("step_down", step_down);
}

void AdConfig::PostbidAdunitsConfig::Fields(FieldVisitor& v) {
    v("enabled", enabled);
    v("disable_unit_after_consecutive_fail_cycles", disable_unit_after_consecutive_fail_cycles);
    v("persist_dynamic_multiplier", persist_dynamic_multiplier);
    v("fail_apply_next_cycle", fail_apply_next_cycle);
    v("mid_mult_retries", mid_mult_retries);
    v("adunit_a", adunit_a);
    v("adunit_b", adunit_b);
    v("adunit_c", adunit_c);
}

// An empty value counts as a missing key, and both give def. "a,b" gives the two entries "a" and
// "b". When a key occurs twice the first one decides, even if it is empty and the second is not.
std::vector<std::string> AdConfig::GetList(std::string_view key, std::vector<std::string> def) const {
    const auto found = std::ranges::find(parameters, key, &KeyValue::key);
    if (found == parameters.end() || found->value.empty()) return def;
    return Split(found->value, ',');
}

void AdConfig::Fields(FieldVisitor& v) {
    v("ad_callback_logs", ad_callback_logs);
    v("bidfloor_enabled", bidfloor_enabled);
    v("bidfloor_int_enabled", bidfloor_int_enabled);
    v("bidfloor_rw_enabled", bidfloor_rw_enabled);
    v("bidfloor_test_flow_enabled", bidfloor_test_flow_enabled);
    v("postbid_interstitial", postbid_interstitial);
    v("postbid_rewarded", postbid_rewarded);
    v("parameters", parameters);
}

// The names are spelled as they travel, so categoryId keeps its capital beside the underscored
// names above.
void SegmentCategory::Fields(FieldVisitor& v) {
    v("name", name);
    v("categoryId", categoryId);
    v("condition", condition);
}

void SegmentGroup::Fields(FieldVisitor& v) {
    v("name", name);
    v("segmentId", segmentId);
    v("categories", categories);
}

}  // namespace sudsway::sdk
