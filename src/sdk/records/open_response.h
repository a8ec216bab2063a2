#pragma once

#include "sdk/records/ad_config.h"
#include "sdk/records/compliance.h"

namespace sudsway::sdk {

/// The publisher's switches for the SDK itself.
struct InternalConfig {
    bool monitoring_enabled = true;
    bool crash_log_enabled = false;
    bool low_memory_logging_enabled = false;
    bool idfa_consent_enabled = false;
    int idfa_consent_type = 3;
    int idfa_consent_delay = 0;
    int idfa_consent_position = 0;
    std::string consent_text_body =
        "To play \"{{name}}\" you must agree to the {{terms}} and {{privacy}} from the developer of this app.";
    std::string consent_text_action_body = "Press \"{{button}}\" to start playing!";
    std::string consent_text_action_button = "Agree to Terms";
    std::string terms_of_service_text = "Terms and Conditions";
    /// Empty stands for the page in the PublisherSettings, as for the privacy policy.
    std::string terms_of_service_url;
    std::string privacy_policy_text = "Privacy Policy";
    std::string privacy_policy_url;
    std::string min_app_version;
    /// Seconds away from the app after which a new real session is counted.
    float focus_interval = 300;
    bool request_logic_enabled = true;
    bool reachability_check_enabled = false;
    bool memory_usage_enabled = false;
    bool storage_remote_enabled = true;
    bool helpshift_enabled = false;
    bool ads_disabled = false;
    bool check_internet_connection = true;
    bool dynamic_events_enabled = true;

    void Fields(FieldVisitor& v);
};

/// The player as the publisher's group knows them.
struct PartnerPlayerData {
    std::string app_id;
    std::string player_id;

    void Fields(FieldVisitor& v);
};

struct ConsentOption {
    std::string action;
    std::string data;

    void Fields(FieldVisitor& v);
};

/// The publisher's answer to the request that opens a run. A RawJson member is only kept and reported back.
struct OpenResponse {
    std::string user_id;
    std::string campaign_name;
    std::string segment_name;
    RawJson player_id;
    PartnerPlayerData player_data;
    bool consent_required = false;
    RawJson consent_status;
    RawJson remote_config_version;
    /// The text of a ConfigResponse.
    std::string remote_config_json;
    std::string gdpr_body_text;
    std::string gdpr_option_1;
    std::string gdpr_option_2;
    std::string gdpr_option_3;
    ConsentOption gdpr_option_1_data;
    ConsentOption gdpr_option_2_data;
    ConsentOption gdpr_option_3_data;
    std::string user_country;
    std::string country;
    AdConfig ad_config;
    InternalConfig internal_config;
    std::vector<KeyValue> mirror_data;
    Compliance compliance;
    /// Sent with the next open request, which is answered 204 when nothing has changed.
    std::optional<std::string> hash;
    RawJson server_time;
    RawJson age_gate;
    SegmentConfig segment_config;
    RawJson age_range_blocked;

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::sdk
