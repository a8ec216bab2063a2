/*
 * Ties the publisher's consent, blocking and privacy texts to their JSON names. The terms and CCPA
 * records extend a common base of title, content and policy links, and Compliance gathers them
 * with the blocked notice. SettingsAction and PinResponse stand outside Compliance.
 */
#include "sdk/records/compliance.h"

namespace sudsway::sdk {

void ComplianceBaseResponse::Fields(FieldVisitor& v) {
    v("required", required);
    v("title", title);
    v("content", content);
    v("privacy_policy_text", privacy_policy_text);
    v("privacy_policy_url", privacy_policy_url);
    v("terms_of_service_text", terms_of_service_text);
    v("terms_of_service_url", terms_of_service_url);
}

// Hides the base's Fields, which is not virtual, so without the explicit call the shared texts
// would be neither read nor written.
void ComplianceTosResponse::Fields(FieldVisitor& v) {
    ComplianceBaseResponse::Fields(v);
    v("consent_text_action_button", consent_text_action_button);
}

void ComplianceCcpaResponse::Fields(FieldVisitor& v) {
    ComplianceBaseResponse::Fields(v);
    v("agree_text_action_button", agree_text_action_button);
    v("decline_text_action_button", decline_text_action_button);
    v("back_to_game_text_action_button", back_to_game_text_action_button);
}

// Shares no base with the others: it has its own flag and no policy links.
void ComplianceBlockedResponse::Fields(FieldVisitor& v) {
    v("is_blocked", is_blocked);
    v("title", title);
    v("content", content);
    v("warning_text", warning_text);
    v("button_text", button_text);
}

// gdpr_ad_consent reuses the CCPA layout, and vppa that of the terms of service.
void Compliance::Fields(FieldVisitor& v) {
    v("tos", tos);
    v("ccpa", ccpa);
    v("gdpr_ad_consent", gdpr_ad_consent);
    v("blocked", blocked);
    v("vppa", vppa);
}

void SettingsAction::Fields(FieldVisitor& v) {
    v("title", title);
    v("action", action);
    v("payload", payload);
}

void PinResponse::Fields(FieldVisitor& v) {
    v("content", content);
    v("pin", pin);
}

}  // namespace sudsway::sdk
