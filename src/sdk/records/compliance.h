#pragma once

#include "platform/text/json_record.h"

// What the publisher wants asked of this player, and in which words.

namespace sudsway::sdk {

struct ComplianceBaseResponse {
    bool required = false;
    std::string title;
    std::string content;
    std::string privacy_policy_text;
    std::string privacy_policy_url;
    std::string terms_of_service_text;
    std::string terms_of_service_url;

    void Fields(FieldVisitor& v);
};

struct ComplianceTosResponse : ComplianceBaseResponse {
    std::string consent_text_action_button;

    void Fields(FieldVisitor& v);
};

struct ComplianceCcpaResponse : ComplianceBaseResponse {
    std::string agree_text_action_button;
    std::string decline_text_action_button;
    std::string back_to_game_text_action_button;

    void Fields(FieldVisitor& v);
};

struct ComplianceBlockedResponse {
    bool is_blocked = false;
    std::string title;
    std::string content;
    std::string warning_text;
    std::string button_text;

    void Fields(FieldVisitor& v);
};

struct Compliance {
    ComplianceTosResponse tos;
    ComplianceCcpaResponse ccpa;
    ComplianceCcpaResponse gdpr_ad_consent;
    ComplianceBlockedResponse blocked;
    ComplianceTosResponse vppa;

    void Fields(FieldVisitor& v);
};

/// One choice in the privacy view.
struct SettingsAction {
    std::string title;
    /// "URL", "CCPA", "GDPR_AD_CONSENT" or "DATA_REQUEST".
    std::string action;
    /// The address of a "URL".
    std::string payload;

    void Fields(FieldVisitor& v);
};

struct SettingsResponse {
    std::vector<SettingsAction> actions;

    void Fields(FieldVisitor& v) { v("actions", actions); }
};

/// The code by which a player asks the publisher for their personal data.
struct PinResponse {
    std::string content;
    std::string pin;

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::sdk
