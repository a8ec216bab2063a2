/*
 * Ties the publisher's open reply to its JSON names. OpenResponse::Fields is the root and passes
 * on nested records, such as the ads, compliance and internal sections, that have a Fields of
 * their own. The names are the wire format, so renaming a member is free while changing a string
 * breaks the exchange.
 */
#include "sdk/records/open_response.h"

namespace sudsway::sdk {

// The defaults in the header are not all off: monitoring and remote storage start on, for example.
// A new switch needs a member with a sensible default there and a line here, or it stays at that
// default whatever the publisher sends.
void InternalConfig::Fields(FieldVisitor& v) {
    v("monitoring_enabled", monitoring_enabled);
    v("crash_log_enabled", crash_log_enabled);
    v("low_memory_logging_enabled", low_memory_logging_enabled);
    v("idfa_consent_enabled", idfa_consent_enabled);
    v("idfa_consent_type", idfa_consent_type);
    v("idfa_consent_delay", idfa_consent_delay);
    v("idfa_consent_position", idfa_consent_position);
    v("consent_text_body", consent_text_body);
    v("consent_text_action_body", consent_text_action_body);
    v("consent_text_action_button", consent_text_action_button);
    v("terms_of_service_text", terms_of_service_text);
    v("terms_of_service_url", terms_of_service_url);
    v("privacy_policy_text", privacy_policy_text);
    v("privacy_policy_url", privacy_policy_url);
    v("min_app_version", min_app_version);
    v("focus_interval", focus_interval);
    v("request_logic_enabled", request_logic_enabled);
    v("reachability_check_enabled", reachability_check_enabled);
    v("memory_usage_enabled", memory_usage_enabled);
    // PlayerStorage looks at this in both Load and Save; when it is off, the device's file is the
    // only copy it uses.
    v("storage_remote_enabled", storage_remote_enabled);
    v("helpshift_enabled", helpshift_enabled);
    v("ads_disabled", ads_disabled);
    v("check_internet_connection", check_internet_connection);
    v("dynamic_events_enabled", dynamic_events_enabled);
}

void PartnerPlayerData::Fields(FieldVisitor& v) {
    v("app_id", app_id);
    v("player_id", player_id);
}

void ConsentOption::Fields(FieldVisitor& v) {
    v("action", action);
    v("data", data);
}

void OpenResponse::Fields(FieldVisitor& v) {
    v("user_id", user_id);
    v("campaign_name", campaign_name);
    v("segment_name", segment_name);
    // Distinct from the player_id inside player_data: this one is raw JSON, that one a text.
    v("player_id", player_id);
    v("player_data", player_data);
    v("consent_required", consent_required);
    v("consent_status", consent_status);
    v("remote_config_version", remote_config_version);
    // JSON inside a JSON string: this visit yields just the text, and its tag and data take a
    // second parse.
    v("remote_config_json", remote_config_json);
    v("gdpr_body_text", gdpr_body_text);
    v("gdpr_option_1", gdpr_option_1);
    v("gdpr_option_2", gdpr_option_2);
    // Each option is split in two, its text here and its action and data in the member of the same
    // number below, so the numbers must stay paired.
    v("gdpr_option_3", gdpr_option_3);
    v("gdpr_option_1_data", gdpr_option_1_data);
    v("gdpr_option_2_data", gdpr_option_2_data);
    v("gdpr_option_3_data", gdpr_option_3_data);
    v("user_country", user_country);
    v("country", country);
    v("ad_config", ad_config);
    v("internal_config", internal_config);
    v("mirror_data", mirror_data);
    v("compliance", compliance);
    // Optional, so that a reply without a hash differs from one with an empty text.
    v("hash", hash);
    v("server_time", server_time);
    v("age_gate", age_gate);
    v("segment_config", segment_config);
    v("age_range_blocked", age_range_blocked);
}

}  // namespace sudsway::sdk
